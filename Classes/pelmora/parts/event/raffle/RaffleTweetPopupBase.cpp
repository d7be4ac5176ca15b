#include "Classes/pelmora/parts/event/raffle/RaffleTweetPopupBase.h"

#include <string>

engine::SEL_CCControlHandler RaffleTweetPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "onClickedOkButton") return cccontrol_selector(RaffleTweetPopupBase::onClickedOkButton);
        if (n == "onClickedCancelButton")
            return cccontrol_selector(RaffleTweetPopupBase::onClickedCancelButton);
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void RaffleTweetPopupBase::pressed(const Callback& callback) {
    if (!takesPresses() || !callback) return;
    Callback copy = callback; // the owner may replace it, or let the popup go
    copy();
}

void RaffleTweetPopupBase::onClickedOkButton(engine::Ref*, unsigned int) {
    pressed(_onOk);
}

void RaffleTweetPopupBase::onClickedCancelButton(engine::Ref*, unsigned int) {
    pressed(_onCancel);
}
