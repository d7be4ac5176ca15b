#pragma once
// Holds one prince-story button and passes its owner's callback and its screen area through.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceStoryButton;

class PrinceStoryIcon : public PartsBase {
public:
    static PrinceStoryIcon* create();
    ~PrinceStoryIcon() override;
    const char* getTypeName() const override { return "PrinceStoryIcon"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setClickedPrinceStoryButton(std::function<void()> callback);
    engine::Rect getPrinceStoryButtonRect() const;

private:
    PrinceStoryButton* icon = nullptr; // retained
};
