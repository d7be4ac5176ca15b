/*
 * Makes the popup either bare or from its layout; the layout route gives null when the loaded root
 * is another type.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSleepingPopup.h"

HideoutPrinceSleepingPopup* HideoutPrinceSleepingPopup::create() {
    return engine::createAutoreleased<HideoutPrinceSleepingPopup>();
}

HideoutPrinceSleepingPopup* HideoutPrinceSleepingPopup::createFromCcb() {
    return dynamic_cast<HideoutPrinceSleepingPopup*>(PartsBase::loadUI(kLayout));
}
