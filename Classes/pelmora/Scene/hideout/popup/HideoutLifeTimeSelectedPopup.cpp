/*
 * Creates the popup, bare or from its layout, and hands out its close callback once; a second
 * takeCloseCallback() gives an empty function.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectedPopup.h"

HideoutLifeTimeSelectedPopup* HideoutLifeTimeSelectedPopup::create() {
    return engine::createAutoreleased<HideoutLifeTimeSelectedPopup>();
}

HideoutLifeTimeSelectedPopup* HideoutLifeTimeSelectedPopup::createFromCcb() {
    return dynamic_cast<HideoutLifeTimeSelectedPopup*>(PartsBase::loadUI(kLayout));
}

std::function<void()> HideoutLifeTimeSelectedPopup::takeCloseCallback() {
    auto callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    // Returned without looking at which button closed the popup.
    return callback;
}
