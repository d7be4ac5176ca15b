#pragma once
// What the hideout's notice popups share: OK ("pressedDecision:") and, where the layout has
// it, close ("pressedCancel:") close the popup, as do the back key and a touch outside the
// frame; the popup's `callbackOnClose`, where it has one, runs once it has left its parent.
// The popup may name its cancel cue (kCancelSound, or cancelSound() when it depends on the
// popup), leave the close button unbound (kBindsCancel) and store its choice on OK
// (decided()). A popup that keeps which way it closed holds `_isDecided` (set by OK, cleared
// by the cancel) and gives the callback to run after the close (takeCloseCallback()). The
// base reaches them through the popup's type, not through virtuals.
#include <functional>
#include <utility>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

template <class Derived> class HideoutNoticePopupBase : public AbstractPopupBase {
public:
    static constexpr const char* kCancelSound = "11002";
    static constexpr bool kBindsCancel = true;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        static constexpr handlertable::Button<HideoutNoticePopupBase> kBoth[] = {
            {"pressedDecision:", &HideoutNoticePopupBase::pressedDecision},
            {"pressedCancel:", &HideoutNoticePopupBase::pressedCancel},
        };
        static constexpr handlertable::Button<HideoutNoticePopupBase> kDecisionOnly[] = {
            {"pressedDecision:", &HideoutNoticePopupBase::pressedDecision},
        };
        if (target != this) return nullptr;
        return Derived::kBindsCancel ? handlertable::find(kBoth, name)
                                     : handlertable::find(kDecisionOnly, name);
    }
    // The notice popups load with no step of their own.
    void onNodeLoaded() override {}
    void onTouchedOutOfFrame() override { pressedCancel(nullptr, PartsBase::kTouchUpInside); }
    void onCompletedOpen() override {}
    void onCompletedClose() override {
        std::function<void()> callback;
        if constexpr (requires(Derived & popup) { popup.takeCloseCallback(); }) {
            callback = static_cast<Derived&>(*this).takeCloseCallback();
        } else if constexpr (requires(Derived & popup) { popup.callbackOnClose; }) {
            Derived& popup = static_cast<Derived&>(*this);
            callback = std::move(popup.callbackOnClose);
            popup.callbackOnClose = nullptr;
        }
        hideoutpopup::leaveThenCall(this, std::move(callback));
    }
    void onKeyBackClicked(engine::Event*) override { pressedCancel(nullptr, PartsBase::kTouchUpInside); }

    void pressedDecision(engine::Ref*, unsigned int event) {
        if (!isAllowInput(event)) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if constexpr (requires(Derived & popup) { popup._isDecided; })
            static_cast<Derived&>(*this)._isDecided = true;
        static_cast<Derived&>(*this).decided();
        close();
    }
    void pressedCancel(engine::Ref*, unsigned int event) {
        if (!isAllowInput(event)) return;
        PelmoraSoundManager::getInstance()->playSE(static_cast<const Derived&>(*this).cancelSound(), false,
                                                   0.0f);
        if constexpr (requires(Derived & popup) { popup._isDecided; })
            static_cast<Derived&>(*this)._isDecided = false;
        close();
    }

protected:
    const char* cancelSound() const { return Derived::kCancelSound; }
    void decided() {}
};
