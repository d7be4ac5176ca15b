#pragma once
// The skip button the story reader lays over a story of the tutorial: a caption and a tap.
#include <functional>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}

class TutorialStorySkipButton : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/tutorial/TutorialStorySkipButton";
    using SkipCallback = std::function<void(engine::Ref* sender, unsigned int event)>;

    static TutorialStorySkipButton* create();
    ~TutorialStorySkipButton() override;
    const char* getTypeName() const override { return "TutorialStorySkipButton"; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallbackOnClickedSkip(SkipCallback callback) { _onClickedSkip = std::move(callback); }
    void onClickedSkipButton(engine::Ref* sender, unsigned int event);
    // Without its caption label (a layout that lacks it) the caption is logged and left.
    void setBtnCaption(const char* text);

private:
    SkipCallback _onClickedSkip;
    engine::Label* _skipButtonLabel = nullptr; // retained while bound
};
