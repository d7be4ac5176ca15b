/*
 * Holds just the two factories; createFromCcb gives null when the loaded layout's root is another
 * type.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeNotChangePopup.h"

HideoutLifeTimeNotChangePopup* HideoutLifeTimeNotChangePopup::create() {
    return engine::createAutoreleased<HideoutLifeTimeNotChangePopup>();
}

HideoutLifeTimeNotChangePopup* HideoutLifeTimeNotChangePopup::createFromCcb() {
    return dynamic_cast<HideoutLifeTimeNotChangePopup*>(PartsBase::loadUI(kLayout));
}
