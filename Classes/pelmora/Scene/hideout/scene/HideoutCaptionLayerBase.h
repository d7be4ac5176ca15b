#pragma once
// What the captioned hideout screens do with its caption: binds it from "_captionView",
// gives it a back button, a right button and a title, and leaves once its hide animation ends,
// with the screen's touch lock on meanwhile.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class HideoutCaptionLayerBase : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    static constexpr int kPopupZOrder = 2147483642;

    ~HideoutCaptionLayerBase() override;

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override = 0;
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    bool isTouchEnabledNow() const { return touchEnabled; }

    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;

protected:
    // The caption answers this screen, with a back button, that right button and the title text.
    void setupCaption(HideoutCaption::RightButtonType right, const std::string& title);
    // Hides the caption, locks the screen, and runs next once the caption is hidden (at once
    // without a caption).
    void leaveAfterCaption(std::function<void()> next);

    engine::RefPtr<HideoutCaption> _captionView;
};
