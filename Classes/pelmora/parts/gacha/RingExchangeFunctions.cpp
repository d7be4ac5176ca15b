#include "Classes/pelmora/parts/gacha/RingExchangeFunctions.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"

std::string RingExchangeFunctions::getActionLabel(GameObjectType type, long id) {
    const bool prince = type == GameObjectType::PrinceStyle ||
                        (type == GameObjectType::Card && MCardDao::selectById(id).enhanceType == 0);
    return CCINIParserManager::getInstance()->getCNLang(prince ? "02085" : "02084");
}
