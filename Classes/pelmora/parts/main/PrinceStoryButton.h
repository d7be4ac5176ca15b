#pragma once
// The button beside the home screen's quest and hideout buttons that leads to the list of
// all stories; its "N" badge is decided once, when the layout is read.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class PrinceStoryButton : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static PrinceStoryButton* create();
    const char* getTypeName() const override { return "PrinceStoryButton"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    virtual std::function<void()> getCallbackPrinceStory() const { return onPrinceStory; }
    virtual void setCallbackPrinceStory(std::function<void()> callback) {
        onPrinceStory = std::move(callback);
    }
    void onClickedPrinceStoryButton(engine::Ref* sender, unsigned int event);
    // "_select_button" in world space, its position being the top-right corner; zero without it.
    engine::Rect getPrinceStoryButtonRect();

private:
    std::function<void()> onPrinceStory;
};
