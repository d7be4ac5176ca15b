/*
 * Creates the master table registry on first use and lists its teardown for the reset.
 */
#include "Classes/pelmora/data/MasterDataManager.h"

#include "Classes/zelklib/data/TableTeardown.h"

namespace {
MasterDataManager* s_masterDataManager = nullptr;
} // namespace

MasterDataManager* MasterDataManager::getInstance() {
    if (!s_masterDataManager) {
        s_masterDataManager = new MasterDataManager();
        gamedata::listForReset(&MasterDataManager::destroyInstance);
    }
    return s_masterDataManager;
}

void MasterDataManager::destroyInstance() {
    // Pointers handed out earlier dangle after this; deleting null does nothing, so a repeated
    // call is harmless.
    delete s_masterDataManager;
    s_masterDataManager = nullptr;
}
