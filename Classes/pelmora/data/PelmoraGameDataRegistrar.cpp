#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/UserDataManager.h"

PelmoraGameDataRegistrar* PelmoraGameDataRegistrar::getInstance() {
    static PelmoraGameDataRegistrar* instance = new PelmoraGameDataRegistrar();
    return instance;
}

void PelmoraGameDataRegistrar::registAll() {
    using Entries = std::vector<std::pair<std::string, IGameDataRepository*>>;

    // The player's tables, in registration order. One line per table.
    const Entries user = {
    };

    // The master tables, in registration order. One line per table.
    const Entries master = {
        {"MMasterVersion", MMasterVersionDao::getInstance()},
        {"MAppConfig", MAppConfigDao::getInstance()},
        {"MMasterOption", MMasterOptionDao::getInstance()},
    };

    for (const auto& [name, repo] : user) UserDataManager::getInstance()->registRepository(name, repo);
    for (const auto& [name, repo] : master) MasterDataManager::getInstance()->registRepository(name, repo);
}
