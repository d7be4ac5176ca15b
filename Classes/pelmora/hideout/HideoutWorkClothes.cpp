// Clothes of the hideout princes: masters, what the current prince wears and can wear,
// owned clothes groups and the closet's opening.
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

namespace {

// Scans the whole prince clothes table and copies each row that the predicate accepts, in the
// order the DAO iterates. The result is empty when nothing matches. The prince clothes getters
// below differ only in the predicate they pass, so a change here reaches all of them.
template <class Keep> std::vector<MHideoutPrinceClothes> princeClothesWhere(Keep keep) {
    std::vector<MHideoutPrinceClothes> rows;
    const auto [begin, end] = MHideoutPrinceClothesDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (keep(it->second)) rows.push_back(it->second);
    return rows;
}

} // namespace

// Returns copies in table order. An unknown group id gives an empty list rather than an error, and
// getClothesListOfHaving then leaves such a group out.
std::vector<MHideoutClothes> HideoutWork::getHideoutClothesListByClothesGroupId(std::int64_t groupId) {
    std::vector<MHideoutClothes> rows;
    const auto [begin, end] = MHideoutClothesDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.hideoutClothesGroupId == groupId) rows.push_back(it->second);
    return rows;
}

std::vector<MHideoutPrinceAction>
HideoutWork::getHideoutPrinceActionListByClothesGroupId(std::int64_t groupId) {
    std::vector<MHideoutPrinceAction> rows;
    const auto [begin, end] = MHideoutPrinceActionDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.hideoutClothesGroupId == groupId) rows.push_back(it->second);
    return rows;
}

bool HideoutWork::hasAnyClothesGroup() {
    return TAccountHideoutClothesDao::countAll() > 0;
}

// The bound is inclusive: with an opening time of 1000, a synced time of 999 is still closed and
// 1000 is open.
bool HideoutWork::openedCloset() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime() >=
           DateUtil::timeValueOf(HideoutConfigWork::getClosetEnablingDate());
}

// When several night wear rows fit, the first in table order wins. Without a match the result is a
// default-constructed row, so callers have to tell that apart from a real one.
MHideoutPrinceClothes HideoutWork::getCurrentCharacterNightWare() {
    const std::string prince = getCurrentCharacterId();
    const auto rows = princeClothesWhere([&](const MHideoutPrinceClothes& r) {
        return r.characterId.view() == prince && r.clothesType == ClothesType::NightWear;
    });
    return rows.empty() ? MHideoutPrinceClothes() : rows.front();
}

// Rows of every clothesType count here. getClothesListOfHaving uses an empty result to mean that
// the current prince cannot wear the clothes.
std::vector<MHideoutPrinceClothes>
HideoutWork::getHideoutPrinceClothesListByClothesId(std::int64_t clothesId) {
    const std::string prince = getCurrentCharacterId();
    return princeClothesWhere([&](const MHideoutPrinceClothes& r) {
        return r.hideoutClothesId == clothesId && r.characterId.view() == prince;
    });
}

// The narrowest of these filters: the row must belong to the current prince, be of type Select and
// match the clothes now worn. getTypeSelectPrinceClothesList drops the last condition, so it also
// returns the prince's other Select rows.
std::vector<MHideoutPrinceClothes> HideoutWork::getCurrentSelectHideoutPrinceClothesMaster() {
    const std::string prince = getCurrentCharacterId();
    const std::int64_t clothesId = getCurrentClothesId();
    return princeClothesWhere([&](const MHideoutPrinceClothes& r) {
        return r.hideoutClothesId == clothesId && r.clothesType == ClothesType::Select &&
               r.characterId.view() == prince;
    });
}

std::vector<MHideoutPrinceClothes>
HideoutWork::getHideoutPrinceClothesListByCharacterId(const std::string& characterId) {
    return princeClothesWhere(
        [&](const MHideoutPrinceClothes& r) { return r.characterId.view() == characterId; });
}

std::vector<MHideoutPrinceClothes> HideoutWork::getTypeSelectPrinceClothesList() {
    const std::string prince = getCurrentCharacterId();
    return princeClothesWhere([&](const MHideoutPrinceClothes& r) {
        return r.characterId.view() == prince && r.clothesType == ClothesType::Select;
    });
}

// The result depends on the current prince as well as on ownership, so it has to be fetched again
// after a prince change. Example: an owned group holds clothes 5 and 6, and only 6 has a row for
// this prince. Clothes 5 fails the test, 6 passes, and the group is added.
std::vector<MHideoutClothesGroup> HideoutWork::getClothesListOfHaving() {
    std::vector<MHideoutClothesGroup> groups;
    const auto [begin, end] = MHideoutClothesGroupDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutClothesGroup& group = it->second;
        // Ownership is tested first because the steps below scan two more tables for each group.
        if (!hasClothesGroup(group.hideoutClothesGroupId)) continue;
        for (const MHideoutClothes& clothes :
             getHideoutClothesListByClothesGroupId(group.hideoutClothesGroupId)) {
            if (MHideoutClothesDao::isById(clothes.hideoutClothesId) &&
                !getHideoutPrinceClothesListByClothesId(clothes.hideoutClothesId).empty()) {
                groups.push_back(group);
                // One wearable piece is enough. Without the break, a group would be listed once
                // per matching clothes.
                break;
            }
        }
    }
    return groups;
}
