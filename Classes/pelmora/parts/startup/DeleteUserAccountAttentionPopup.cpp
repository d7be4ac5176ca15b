/*
 * Offers two buttons whose handlers do nothing but run the callback the opener stored for them.
 * The layout finds the handlers by name in a table, and the device's back key takes the same way
 * as the back button.
 */
#include "Classes/pelmora/parts/startup/DeleteUserAccountAttentionPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "engine/ui/Control.h"

DeleteUserAccountAttentionPopup* DeleteUserAccountAttentionPopup::createPopup() {
    return startuppopup::createFromLayout<DeleteUserAccountAttentionPopup>(kLayout);
}

void DeleteUserAccountAttentionPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    startuppopup::call(_onOk);
}
void DeleteUserAccountAttentionPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    startuppopup::call(_onBack);
}
// Goes through the click handler instead of calling _onBack directly, so whatever is added to the
// back button also applies to the key.
void DeleteUserAccountAttentionPopup::execBackKey() {
    onClickedBackButton(nullptr, static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
}

engine::SEL_CCControlHandler
DeleteUserAccountAttentionPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<DeleteUserAccountAttentionPopup> kButtons[] = {
        {"onClickedOkButton", &DeleteUserAccountAttentionPopup::onClickedOkButton},
        {"onClickedBackButton", &DeleteUserAccountAttentionPopup::onClickedBackButton},
    };
    return handlertable::find(kButtons, name);
}
