/*
 * Chooses language text ids from the object type and, for cards, from the enhance type in the card
 * table. The card table is read only when the type is Card, because the checks short-circuit; for
 * other types the id plays no part.
 */
#include "Classes/pelmora/parts/gacha/RingExchangeFunctions.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/card/MCardDao.h"

std::string RingExchangeFunctions::getActionLabel(GameObjectType type, long id) {
    const bool prince = type == GameObjectType::PrinceStyle ||
                        (type == GameObjectType::Card && MCardDao::selectById(id).enhanceType == 0);
    return CCINIParserManager::getInstance()->getCNLang(prince ? "02085" : "02084");
}

std::string RingExchangeFunctions::getTitleLabel(GameObjectType type, long id, const MItem& item) {
    const char* text = "10345";
    // A card with another enhance type matches neither branch and keeps "10345".
    if (type == GameObjectType::Card && MCardDao::selectById(id).enhanceType == 0)
        text = "10346";
    else if (type == GameObjectType::PrinceStyle)
        text = "10347";
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(text), item.itemName);
}
