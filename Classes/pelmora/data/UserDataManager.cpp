#include "Classes/pelmora/data/UserDataManager.h"

#include "Classes/zelklib/data/TableTeardown.h"

namespace {
UserDataManager* s_userDataManager = nullptr;
} // namespace

UserDataManager* UserDataManager::getInstance() {
    if (!s_userDataManager) {
        s_userDataManager = new UserDataManager();
        gamedata::listForReset(&UserDataManager::destroyInstance);
    }
    return s_userDataManager;
}

void UserDataManager::destroyInstance() {
    delete s_userDataManager;
    s_userDataManager = nullptr;
}
