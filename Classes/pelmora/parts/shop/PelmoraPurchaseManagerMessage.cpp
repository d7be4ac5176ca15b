/*
 * Closes the purchase manager's one-button message popup and ignores null.
 */
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"

void PelmoraPurchaseManager::closeMessage(CommonSingleButtonPopup* popup) {
    if (popup) popup->close();
}
