#pragma once
// What the captioned hideout screens do with its caption: binds it from "_captionView",
// gives it a back button, a right button and a title, and leaves once its hide animation ends,
// with the screen's touch lock on meanwhile. The screen (Self) holds `_captionView`,
// `touchEnabled` and `afterCaptionHideAction` itself, among its own members in its own order.
#include <cstring>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

namespace hideoutcaption {
// Logs the assertion of a layout member bound to a node of another kind.
void reportWrongMember(const char* typeName, int line);
void changeToPreviousScene();

// The leave of every hideout screen with a caption: hides it, locks the screen, and runs next
// once the caption is hidden.
template <class Screen>
void leaveAfterCaption(Screen& screen, engine::RefPtr<HideoutCaption>& caption, std::function<void()> next) {
    // Set before the hide starts, so an end reported at once still finds it.
    screen.afterCaptionHideAction = std::move(next);
    screen.setTouchEnabled(false);
    // A change the scene manager drops keeps this screen: without the record it would stay
    // with touch off, its caption hidden and the back key dead.
    screen.lockForLeave([&screen, &caption] {
        screen.setTouchEnabled(true);
        if (caption) caption->show();
    });
    if (caption)
        caption->hide();
    else
        // No caption reports the end of a hide: waiting for it would leave touch off and
        // the screen could never be left. The way out runs at once.
        screen.onCompletedAnimationHide(static_cast<HideoutCaption*>(nullptr));
}
} // namespace hideoutcaption

template <class Self>
class HideoutCaptionLayerBase : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    static constexpr int kPopupZOrder = 2147483642;

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        if (target == this && name && std::strcmp(name, "_captionView") == 0) {
            auto* caption = dynamic_cast<HideoutCaption*>(node);
            if (!caption) hideoutcaption::reportWrongMember(getTypeName(), __LINE__);
            self()._captionView = caption;
            return true;
        }
        return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
    }
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override = 0;
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override {
        (void)caption;
        std::function<void()>& kept = self().afterCaptionHideAction;
        if (!kept) return;
        std::function<void()> action = std::move(kept);
        kept = nullptr;
        action();
    }

    // The back key acts as the caption's back button while the screen takes touches.
    void keyBackClicked(engine::Event*) override {
        if (self().touchEnabled) pressedBack(static_cast<HideoutCaption*>(nullptr));
    }
    void setTouchEnabled(bool enabled) override {
        self().touchEnabled = enabled;
        if (HideoutCaption* caption = self()._captionView.get()) caption->setButtonEnable(enabled);
    }

    bool isTouchEnabledNow() const { return self().touchEnabled; }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    // Each screen's destructor calls it while its caption member is still there: a caption
    // kept alive by a running action would otherwise report its end to a screen that is gone.
    // The base holds no caption of its own, so it cannot do this itself: a new screen on it
    // must call it and join the table of HideoutCaptionLayerBaseTest.
    void forgetCaption() {
        HideoutCaption* caption = self()._captionView.get();
        if (caption && caption->getDelegate() == this) caption->setDelegate(nullptr);
    }

    // The caption answers this screen, with a back button, that right button and the title text.
    void setupCaption(HideoutCaption::RightButtonType right, const std::string& title) {
        HideoutCaption* caption = self()._captionView.get();
        if (!caption) return;
        caption->setDelegate(this);
        caption->setRightButtonType(right);
        caption->setLeftButtonType(HideoutCaption::LeftButtonType::Back);
        caption->setCaptionTitle(title);
    }

    // Hides the caption, locks the screen, and runs next once the caption is hidden.
    void leaveAfterCaption(std::function<void()> next) {
        hideoutcaption::leaveAfterCaption(self(), self()._captionView, std::move(next));
    }
};
