#pragma once
// What the hideout's popups that only tell something share: OK ("pressedDecision:") and,
// where the layout has it, close ("pressedCancel:") both close the popup, as do the back key
// and a touch outside the frame; the popup's `callbackOnClose` runs once it has left its
// parent. Nothing tells the two buttons apart. The popup names its cancel cue (kCancelSound)
// and whether its layout binds the close button (kBindsCancel).
#include <functional>
#include <utility>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

template <class Derived> class HideoutNoticePopupBase : public AbstractPopupBase {
public:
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
    void onTouchedOutOfFrame() override { pressedCancel(nullptr, PartsBase::kTouchUpInside); }
    void onCompletedOpen() override {}
    void onCompletedClose() override {
        Derived& popup = static_cast<Derived&>(*this);
        std::function<void()> callback = std::move(popup.callbackOnClose);
        popup.callbackOnClose = nullptr;
        hideoutpopup::leaveThenCall(this, std::move(callback));
    }
    void onKeyBackClicked(engine::Event*) override { pressedCancel(nullptr, PartsBase::kTouchUpInside); }

    void pressedDecision(engine::Ref*, unsigned int event) {
        if (!isAllowInput(event)) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        close();
    }
    void pressedCancel(engine::Ref*, unsigned int event) {
        if (!isAllowInput(event)) return;
        PelmoraSoundManager::getInstance()->playSE(Derived::kCancelSound, false, 0.0f);
        close();
    }
};
