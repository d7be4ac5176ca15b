#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MCardViewOptionDao.h"
#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/TResourceLogTargetAccountDao.h"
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
        {"TAccount", TAccountDao::getInstance()},
        {"TEventBonusEffectTime", TEventBonusEffectTimeDao::getInstance()},
        {"TResourceLogTargetAccount", TResourceLogTargetAccountDao::getInstance()},
    };

    // The master tables, in registration order. One line per table.
    const Entries master = {
        {"MMasterVersion", MMasterVersionDao::getInstance()},
        {"MAppConfig", MAppConfigDao::getInstance()},
        {"MMasterOption", MMasterOptionDao::getInstance()},
        {"MPlanEvent", MPlanEventDao::getInstance()},
        {"MStoryMovie", MStoryMovieDao::getInstance()},
        {"MWebAnimation", MWebAnimationDao::getInstance()},
        {"MItem", MItemDao::getInstance()},
        {"MExchangeItem", MExchangeItemDao::getInstance()},
        {"MHideoutAction", MHideoutActionDao::getInstance()},
        {"MHideoutClothesGroup", MHideoutClothesGroupDao::getInstance()},
        {"MLocalPush", MLocalPushDao::getInstance()},
        {"MPhotoStamp", MPhotoStampDao::getInstance()},
        {"MCardViewOption", MCardViewOptionDao::getInstance()},
    };

    for (const auto& [name, repo] : user) UserDataManager::getInstance()->registRepository(name, repo);
    for (const auto& [name, repo] : master) MasterDataManager::getInstance()->registRepository(name, repo);
}
