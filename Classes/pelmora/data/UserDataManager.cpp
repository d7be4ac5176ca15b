#include "Classes/pelmora/data/UserDataManager.h"

UserDataManager* UserDataManager::getInstance() {
    static UserDataManager* instance = new UserDataManager();
    return instance;
}
