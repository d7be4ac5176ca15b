/*
 * Routes the OK and cancel presses of a layout to callbacks the owner sets. The resolver matches
 * button names to the two handlers, and both handlers go through one gate that drops a press while
 * the popup takes none.
 */
#include "Classes/pelmora/parts/event/raffle/RaffleTweetPopupBase.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"

#include <string>

engine::SEL_CCControlHandler RaffleTweetPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<RaffleTweetPopupBase> kButtons[] = {
        {"onClickedOkButton", &RaffleTweetPopupBase::onClickedOkButton},
        {"onClickedCancelButton", &RaffleTweetPopupBase::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void RaffleTweetPopupBase::pressed(const Callback& callback) {
    // The empty case has to be caught here, since calling an empty std::function throws
    // std::bad_function_call.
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
