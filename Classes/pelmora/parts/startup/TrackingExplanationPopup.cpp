/*
 * Runs the OK callback at most once per setting and then closes the popup, whether the button or
 * the back key asked for it. Both ways meet in onClickedOk, which empties the stored callback
 * before calling it.
 */
#include "Classes/pelmora/parts/startup/TrackingExplanationPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "engine/ui/Control.h"

TrackingExplanationPopup* TrackingExplanationPopup::createPopup() {
    return startuppopup::createFromLayout<TrackingExplanationPopup>(kLayout, false);
}

void TrackingExplanationPopup::onClickedOk(engine::Ref*, unsigned int) {
    // Taken out first: a second press while closing must not run it again.
    Callback callback = std::move(_onOk);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _onOk = nullptr;
    // Called before close, with the popup itself as argument.
    if (callback) callback(this);
    close();
}

void TrackingExplanationPopup::execBackKey() {
    onClickedOk(nullptr, static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
}

bool TrackingExplanationPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    // The popup's own members go into the name map as well.
    PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // The popup base's answer is dropped: the result is that of PartsBaseObj alone.
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler TrackingExplanationPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    static constexpr handlertable::Button<TrackingExplanationPopup> kButtons[] = {
        {"onClickedOkButton", &TrackingExplanationPopup::onClickedOk},
    };
    return handlertable::find(kButtons, name);
}
