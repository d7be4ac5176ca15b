/*
 * Builds the country and role text of a card and answers country queries by scanning the country
 * table. The card-id overload goes through the main card, then hands its row to the other
 * overload.
 */
#include "Classes/pelmora/logic/CardCountryLogic.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"

std::string CardCountryLogic::getCountryNameAndRoleText(const MCardCountry& country) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    std::string out = country.countryName;
    // The first separator needs text on both sides, so a row with only a name or only a detail
    // shows it bare.
    if (!country.countryName.empty() && !country.countryDetailName.empty()) out += texts->getCNLang("02742");
    out += country.countryDetailName;
    if (!country.roleName.empty()) out += texts->getCNLang("02743");
    out += country.roleName;
    return out;
}

std::string CardCountryLogic::getCountryNameAndRoleText(std::int64_t cardId) {
    const std::int64_t mainCardId = CardSelectLogic::getMainCardId(cardId);
    // Checked before the lookup, so a card without a country gives an empty text.
    if (!MCardCountryDao::isById(mainCardId)) return {};
    return getCountryNameAndRoleText(MCardCountryDao::selectById(mainCardId));
}

std::vector<std::int64_t> CardCountryLogic::getPrinceListByCountryName(const std::string& countryName) {
    std::vector<std::int64_t> ids;
    auto [it, end] = MCardCountryDao::selectAll();
    for (; it != end; ++it)
        if (it->second.countryName == countryName) ids.push_back(it->second.baseCardId);
    return ids;
}

std::map<std::string, std::string> CardCountryLogic::getUniqueCountryNameListByHasCardSelectCondtionList(
    const std::vector<CardSelectCondtion>& conditions) {
    // A set, so several conditions on one card cost a single entry and each table row needs only a
    // quick lookup.
    std::set<std::int64_t> cardIds;
    for (const CardSelectCondtion& condition : conditions)
        cardIds.insert(condition.cardId);
    // Being a map, the result is ordered by reading, not by country name or card id.
    std::map<std::string, std::string> byReading;
    auto [it, end] = MCardCountryDao::selectAll();
    // Rows come by ascending base card id, so the first row of a reading names it.
    for (; it != end; ++it)
        if (cardIds.count(it->second.baseCardId))
            byReading.try_emplace(it->second.countryKanaName, it->second.countryName);
    return byReading;
}
