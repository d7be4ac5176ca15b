/*
 * Turns each button press of the cache menu, and the back key, into at most one callback. All
 * handlers meet in press, which uses the popup's move-page flag as a latch shared by the three
 * entries.
 */
#include "Classes/pelmora/parts/startup/CacheMenuPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "engine/ui/Control.h"

CacheMenuPopup* CacheMenuPopup::createPopup() {
    return startuppopup::createFromLayout<CacheMenuPopup>(kLayout, false);
}

void CacheMenuPopup::press(const Callback& callback) {
    // Each entry is expected to close the popup: only the first press counts.
    if (getIsMovePage()) return;
    // Raised before the call, so a press that arrives while the callback runs is already ignored.
    // Nothing here lowers it, so after a press of cache, resource and back do nothing either.
    setIsMovePage(true);
    startuppopup::call(callback, this);
}

void CacheMenuPopup::onClickedCache(engine::Ref*, unsigned int) {
    press(_onCache);
}
void CacheMenuPopup::onClickedResource(engine::Ref*, unsigned int) {
    press(_onResource);
}
void CacheMenuPopup::onClickedBack(engine::Ref*, unsigned int) {
    press(_onBack);
}

// Goes through the button's handler, so the key and the button share the same latch.
void CacheMenuPopup::execBackKey() {
    onClickedBack(nullptr, static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
}

// Names the popup base does not take are passed on to PartsBaseObj.
bool CacheMenuPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler CacheMenuPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<CacheMenuPopup> kButtons[] = {
        {"onClickedCache", &CacheMenuPopup::onClickedCache},
        {"onClickedResource", &CacheMenuPopup::onClickedResource},
        {"onClickedBack", &CacheMenuPopup::onClickedBack},
    };
    return handlertable::find(kButtons, name);
}
