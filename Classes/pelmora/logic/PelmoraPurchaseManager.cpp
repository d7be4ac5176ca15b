/*
 * Creates the single purchase manager on first use and never deletes it.
 */
#include "Classes/pelmora/logic/PelmoraPurchaseManager.h"

PelmoraPurchaseManager* PelmoraPurchaseManager::getInstance() {
    static PelmoraPurchaseManager* instance = new PelmoraPurchaseManager();
    return instance;
}
