/*
 * Loads the popup from its layout and connects the layout's two button names to the click handlers
 * in the header. A null result means the layout did not yield this class.
 */
#include "Classes/pelmora/parts/present/PresentUpperLimitPopup.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"

PresentUpperLimitPopup* PresentUpperLimitPopup::createFromFile() {
    auto* popup = dynamic_cast<PresentUpperLimitPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the upper limit popup", kLayout);
        return nullptr;
    }
    // Sets up the removal from the parent on closing, so the creator does not have to remove the
    // popup itself.
    popup->initRemovedOnClose();
    return popup;
}

engine::SEL_CCControlHandler PresentUpperLimitPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PresentUpperLimitPopup> kButtons[] = {
        {"onClickedOkButton", &PresentUpperLimitPopup::onClickedOkButton},
        {"onClickedCancelButton", &PresentUpperLimitPopup::onClickedCancelButton},
    };
    if (target == this) {
        // A name not in the table falls through to the base class, which may know it.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}
