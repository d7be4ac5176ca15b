/*
 * Builds the popup from its layout file, and logs and returns null when the root is missing or of
 * another type.
 */
#include "Classes/pelmora/tutorial/PrinceLockPopup.h"

#include "engine/base/Log.h"

PrinceLockPopup* PrinceLockPopup::create() {
    return engine::createAutoreleased<PrinceLockPopup>();
}

PrinceLockPopup* PrinceLockPopup::createPopup() {
    auto* popup = dynamic_cast<PrinceLockPopup*>(PelmoraSingleButtonPopupBase::createFromFile(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s cannot be read", kLayout);
    return popup;
}
