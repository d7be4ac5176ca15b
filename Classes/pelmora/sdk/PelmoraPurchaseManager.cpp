/*
 * Creates the purchase flow's single instance on first use and deletes it on request, after which
 * pointers taken from getInstance are dangling.
 */
#include "Classes/pelmora/sdk/PelmoraPurchaseManager.h"

namespace {
PelmoraPurchaseManager* s_pelmoraPurchaseManager = nullptr;
} // namespace

PelmoraPurchaseManager* PelmoraPurchaseManager::getInstance() {
    if (!s_pelmoraPurchaseManager) s_pelmoraPurchaseManager = new PelmoraPurchaseManager();
    return s_pelmoraPurchaseManager;
}

void PelmoraPurchaseManager::destroyInstance() {
    delete s_pelmoraPurchaseManager;
    s_pelmoraPurchaseManager = nullptr;
}
