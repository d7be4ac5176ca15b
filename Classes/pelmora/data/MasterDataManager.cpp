#include "Classes/pelmora/data/MasterDataManager.h"

MasterDataManager* MasterDataManager::getInstance() {
    static MasterDataManager* instance = new MasterDataManager();
    return instance;
}
