// Furniture of the hideout room: which rows are shown, where their files lie for the
// season and time slot, which were released since the last announcement, and the
// file-existence cache the room uses while it builds its furniture.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace {

using Triple = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

// Remembers, per furniture row, whether its files were found, so that building the room does not
// go to the file system for each question. Filled and emptied by the qoro methods at the end.
struct FurnitureFileCache {
    // True only after a complete fill. While it is false, existsFurnitureFile looks at the real
    // files and ignores the map.
    bool ready = false;
    // Holds false for rows whose files were not found, so a missing file is an answer of its own
    // and is not looked up again.
    std::map<Triple, bool> exists;
};

// Built on first use and shared by the whole program, so a fill or a clear done in one place
// changes the answer for each caller.
FurnitureFileCache& cache() {
    static FurnitureFileCache c;
    return c;
}

// The level and item a row asks for are not part of the key: two rows that agree in these three
// ids share one cache entry.
Triple tripleOf(const MHideoutFurniture& row) {
    return {row.hideoutId, row.hideoutFurnitureId, row.displayFurnitureId};
}

bool cacheSwitchOn() {
    return PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_HIDEOUT_FURNITURE_SWITCH, true);
}

// A row counts as item-free when its item id has no row in the item table; the id itself is not
// compared with a special value.
bool needsItem(const MHideoutFurniture& row) {
    return MItemDao::isById(row.needItemId);
}

bool fileExists(const std::string& path) {
    return engine::FileUtils::getInstance()->isFileExist(path);
}

// The current season's file, else the default season's; "" when neither exists. path
// makes the path from the file name, probe the name whose existence is tested.
template <class Path, class Probe>
std::string seasonalPath(const MHideoutFurniture& row, Path path, Probe probe) {
    // While the prince sleeps, the sleeping slot replaces the slot of the clock, so the same row
    // can lead to another file name.
    const MHideoutTimeSlot slot =
        HideoutWork::isSleeping() ? HideoutWork::getSleepingTimeSlot() : HideoutWork::getCurrentTimeSlot();
    // The order decides the result: the default season is only asked when the current season has
    // no such file. The slot text stays the same for both.
    for (const MHideoutSeason& season : {HideoutWork::getCurrentSeason(), HideoutWork::getDefaultSeason()}) {
        const std::string candidate = path(PelmoraResourceUtil::getHideoutFurnitureFileName(
            row.furnitureFile.str(), season.folderName.str(), slot.replaceText.str()));
        // Returns the path as built, not the name that was probed. For a CCB row, "a/b" is tested
        // as "a/b.ccbi" but handed back as "a/b".
        if (fileExists(probe(candidate))) return candidate;
    }
    return "";
}

// Probe for file types whose built path already is the full file name.
std::string same(const std::string& path) {
    return path;
}

// Both validity dates set, and now outside them.
bool itemOutOfValidity(const MItem& item) {
    // An item with only one of the two dates, or with neither, is never out of validity here.
    if (item.validStartDate.empty() || item.validEndDate.empty()) return false;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Both ends belong to the period: with dates at 100 and 200, the times 100 and 200 are valid,
    // 99 and 201 are not.
    return now < DateUtil::timeValueOf(item.validStartDate) || now > DateUtil::timeValueOf(item.validEndDate);
}

// Decides whether a row may be offered now. An item-free row passes at once, without a look at its
// files or its level; the level is checked by getShowableFurnitureList. A row with an item must
// pass each test below, and the file lookup comes last because it can be the costly one.
bool available(const MHideoutFurniture& row) {
    if (!needsItem(row)) return true;
    // Until the tutorial is finished, furniture that needs an item stays hidden even if the
    // account owns the item.
    if (!HideoutTutorialWork::isFinishedTutorialAtFirstTransition()) return false;
    if (itemOutOfValidity(MItemDao::selectById(row.needItemId))) return false;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // Owning exactly the needed amount is enough: with 3 needed, 3 passes and 2 does not.
    if (TUserItemDao::selectById(account, row.needItemId).num < row.needItemAmount) return false;
    return HideoutWork::existsFurnitureFile(row);
}

// Highest priority first. The sort is stable, so rows of equal priority keep the order they came
// in, which getNewReleasedFurnitureList relies on when it picks one row per furniture.
void byPriority(std::vector<MHideoutFurniture>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const MHideoutFurniture& a, const MHideoutFurniture& b) {
        return a.priority > b.priority;
    });
}

// Returns the rows for which k is true, in their old order. The list is taken by value, so the
// caller's own list is not changed unless it is moved in.
template <class Keep> std::vector<MHideoutFurniture> keep(std::vector<MHideoutFurniture> rows, Keep k) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const MHideoutFurniture& r) { return !k(r); }),
               rows.end());
    return rows;
}

// One entry for all princes together, unlike the LocalDataKey texts, which carry the current
// character's id.
constexpr const char* kLevelsForUpdateKey = "pelmora:hideout:last_dearness_level_for_update";

} // namespace

// The table keys a furniture's rows by their look, so the row of a level is searched for among
// the current hideout's rows of that furniture, in table order.
MHideoutFurniture HideoutWork::getHideoutFurnitureMaster(std::int64_t hideoutFurnitureId,
                                                         std::int64_t needDearnessLevel) {
    const std::int64_t hideoutId = getCurrentHideoutId();
    const auto [begin, end] = MHideoutFurnitureDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutFurniture& row = it->second;
        if (row.hideoutId == hideoutId && row.hideoutFurnitureId == hideoutFurnitureId &&
            row.needDearnessLevel == needDearnessLevel)
            return row;
    }
    // No row of the current hideout fits both the furniture and the exact level; callers get the
    // table's null row, not an error.
    return MHideoutFurnitureDao::NullObject;
}

std::string HideoutWork::getImageFurnitureFilePath(const MHideoutFurniture& row) {
    return seasonalPath(row, PelmoraResourceUtil::getHideoutFurnitureImagePath, same);
}

// The path comes back without ".ccbi", although the file is tested with it.
std::string HideoutWork::getCcbFurnitureFilePath(const MHideoutFurniture& row) {
    return seasonalPath(row, PelmoraResourceUtil::getHideoutFurnitureCCBPath,
                        [](const std::string& path) { return path + ".ccbi"; });
}

std::string HideoutWork::getSpineFurnitureJsonFilePath(const MHideoutFurniture& row) {
    return seasonalPath(row, PelmoraResourceUtil::getHideoutFurnitureSpineJsonPath, same);
}

std::string HideoutWork::getSpineFurnitureAtlasFilePath(const MHideoutFurniture& row) {
    return seasonalPath(row, PelmoraResourceUtil::getHideoutFurnitureSpineAtlasPath, same);
}

// Answers from the cache when it is filled, else from the files of the current season and slot. A
// filled cache keeps the answers of the moment it was filled, so it has to be filled again or
// cleared after a change of season, slot or sleep state.
bool HideoutWork::existsFurnitureFile(const MHideoutFurniture& row) {
    if (qoroOptimizeFurniture()) return qoroExistsFurnitureFile(row);
    switch (row.furnitureFileType) {
    case FurnitureFileType::IMAGE:
        return !getImageFurnitureFilePath(row).empty();
    case FurnitureFileType::CCB:
        return !getCcbFurnitureFilePath(row).empty();
    case FurnitureFileType::SPINE:
        // The skeleton and its atlas are only usable together, so one without the other counts as
        // missing.
        return !getSpineFurnitureJsonFilePath(row).empty() && !getSpineFurnitureAtlasFilePath(row).empty();
    }
    // Reached for a type value outside the three cases; such a row is treated as having no file.
    return false;
}

// With false, every row of the table is returned, whatever its item, files or level; with true,
// only those that pass available. Both come sorted by priority. The argument's type picks the
// overload: a bool lands here, a 64-bit id in the one that filters by furniture.
std::vector<MHideoutFurniture> HideoutWork::getHideoutFurnitureList(bool onlyAvailable) {
    std::vector<MHideoutFurniture> rows;
    const auto [begin, end] = MHideoutFurnitureDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (!onlyAvailable || available(it->second)) rows.push_back(it->second);
    byPriority(rows);
    return rows;
}

std::vector<MHideoutFurniture> HideoutWork::getHideoutFurnitureList(std::int64_t furnitureId) {
    return keep(getHideoutFurnitureList(false),
                [&](const MHideoutFurniture& r) { return r.hideoutFurnitureId == furnitureId; });
}

// The list is sorted, so the first item-free row is the one with the highest priority. Neither the
// level nor the file is checked, and the null row is returned when the furniture has no such row.
MHideoutFurniture HideoutWork::getNotRequiredItemFurniture(std::int64_t furnitureId) {
    for (const MHideoutFurniture& row : getHideoutFurnitureList(furnitureId))
        if (!needsItem(row)) return row;
    return MHideoutFurnitureDao::NullObject;
}

// Matches the level exactly; rows of lower levels are left out.
std::vector<MHideoutFurniture> HideoutWork::getNotRequiredItemFurnitures(int dearnessLevel) {
    return keep(getHideoutFurnitureList(false), [&](const MHideoutFurniture& r) {
        return !needsItem(r) && r.needDearnessLevel == dearnessLevel;
    });
}

// Starts from the unfiltered list, because the filtered one has already dropped the rows whose
// item is out of validity. Rows whose item period has not begun yet are included too, since they
// also lie outside the dates.
std::vector<MHideoutFurniture> HideoutWork::getExpiredRequiredItemFurnitures() {
    if (!HideoutTutorialWork::isFinishedTutorialAtFirstTransition()) return {};
    return keep(getHideoutFurnitureList(false), [](const MHideoutFurniture& r) {
        return needsItem(r) && itemOutOfValidity(MItemDao::selectById(r.needItemId));
    });
}

// Adds the level test to available: at level 5, rows that need level 5 or less stay and a row that
// needs 6 goes.
std::vector<MHideoutFurniture> HideoutWork::getShowableFurnitureList() {
    const int level = getCurrentCharacterDearnessLevel();
    return keep(getHideoutFurnitureList(true),
                [&](const MHideoutFurniture& r) { return r.needDearnessLevel <= level; });
}

// Overloads differ only in integer width: a 64-bit argument is a furniture id, a plain int is a
// dearness level. Changing the type of a caller's variable can silently switch the filter.
std::vector<MHideoutFurniture> HideoutWork::getShowableFurnitureList(std::int64_t furnitureId) {
    return keep(getShowableFurnitureList(),
                [&](const MHideoutFurniture& r) { return r.hideoutFurnitureId == furnitureId; });
}

std::vector<MHideoutFurniture> HideoutWork::getShowableFurnitureList(int dearnessLevel) {
    return keep(getShowableFurnitureList(),
                [&](const MHideoutFurniture& r) { return r.needDearnessLevel == dearnessLevel; });
}

std::vector<MHideoutFurniture> HideoutWork::getShowableRequiredItemFurnitureList() {
    return keep(getShowableFurnitureList(), needsItem);
}

// Collects the item-free rows of the newly reached levels and the showable rows with items, picks
// one row per furniture by priority, and last drops what was already announced. It sets no flags
// itself; the two save methods below do that, and until then the same rows are returned again.
std::vector<MHideoutFurniture> HideoutWork::getNewReleasedFurnitureList() {
    std::vector<MHideoutFurniture> candidates;
    // The item-free rows of the levels reached since the last save, level by level. The levels
    // come from the reply: the rows are walked once, not once per level up to a level of
    // 2147483647.
    const int current = getCurrentCharacterDearnessLevel();
    // The saved level itself is included: saved 3 and current 5 give levels 3, 4 and 5. Without a
    // saved entry (0) or with -1 the range starts at 1.
    const int from = std::max(getCurrentCharacterSavedDearnessLevelForUpdate(), 1);
    candidates = keep(getHideoutFurnitureList(false), [&](const MHideoutFurniture& r) {
        return !needsItem(r) && r.needDearnessLevel >= from && r.needDearnessLevel <= current;
    });
    // Sets the order among equal priorities, which the later stable sort keeps: lower levels
    // first, then the rows with items that are appended next.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MHideoutFurniture& a, const MHideoutFurniture& b) {
                         return a.needDearnessLevel < b.needDearnessLevel;
                     });
    const std::vector<MHideoutFurniture> items = getShowableRequiredItemFurnitureList();
    candidates.insert(candidates.end(), items.begin(), items.end());
    byPriority(candidates);
    std::set<std::int64_t> taken;
    std::vector<MHideoutFurniture> released;
    for (const MHideoutFurniture& row : candidates) {
        // A row without files does not claim its furniture, so a later row with lower priority can
        // still be picked.
        if (taken.count(row.hideoutFurnitureId) || !existsFurnitureFile(row)) continue;
        taken.insert(row.hideoutFurnitureId);
        // The furniture is already marked as taken here, so a row without a name is not announced
        // and also keeps the furniture's lower rows from being announced.
        if (!row.furnitureName.empty()) released.push_back(row);
    }
    // Filtered only after the pick. If the top row of a furniture was already announced, nothing
    // is reported for that furniture, rather than one of its lower rows.
    return keep(std::move(released), [](const MHideoutFurniture& r) {
        return needsItem(r)
                   ? !isShownRequiredItemFurniture(r.hideoutFurnitureId, r.displayFurnitureId)
                   : !hasFurnitureReleasedByDearnessLevel(r.hideoutFurnitureId, r.displayFurnitureId);
    });
}

// The flag belongs to the current character, because the key contains its id; the same furniture
// can be announced once more for another prince.
void HideoutWork::saveIsShownRequiredItemFurniture(std::int64_t furnitureId,
                                                   std::int64_t displayFurnitureId) {
    auto* store = PelmoraUserDefault::getInstance();
    store->setBoolForKey(LocalDataKey::getRequiredItemFurnitureKey(furnitureId, displayFurnitureId).c_str(),
                         true);
    store->flush();
}

void HideoutWork::deleteIsShownRequiredItemFurniture(std::int64_t furnitureId,
                                                     std::int64_t displayFurnitureId) {
    // Removed on the store itself: the wrapper's removal flushes, and this one leaves that
    // to the next writer.
    engine::UserDefault::getInstance()->deleteValueForKey(
        LocalDataKey::getRequiredItemFurnitureKey(furnitureId, displayFurnitureId).c_str());
}

bool HideoutWork::isShownRequiredItemFurniture(std::int64_t furnitureId, std::int64_t displayFurnitureId) {
    return PelmoraUserDefault::getInstance()->getBoolForKey(
        LocalDataKey::getRequiredItemFurnitureKey(furnitureId, displayFurnitureId).c_str(), false);
}

// Kept apart from the item flag by its own key, so a row is looked up under the kind it belongs
// to; see the last filter of getNewReleasedFurnitureList.
void HideoutWork::saveReleasedFurnitureByDearnessLevel(std::int64_t furnitureId,
                                                       std::int64_t displayFurnitureId) {
    auto* store = PelmoraUserDefault::getInstance();
    store->setBoolForKey(
        LocalDataKey::getReleasedFurnitureByDearnessLevelKey(furnitureId, displayFurnitureId).c_str(), true);
    store->flush();
}

bool HideoutWork::hasFurnitureReleasedByDearnessLevel(std::int64_t furnitureId,
                                                      std::int64_t displayFurnitureId) {
    return PelmoraUserDefault::getInstance()->getBoolForKey(
        LocalDataKey::getReleasedFurnitureByDearnessLevelKey(furnitureId, displayFurnitureId).c_str(), false);
}

void HideoutWork::saveCurrentCharacterLastDearnessLevel() {
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(LocalDataKey::getLastDearnessLevelKey().c_str(),
                            getCurrentCharacterDearnessLevel());
    store->flush();
}

// -1 means that no level was ever saved for this prince, which keeps it distinct from a saved
// level of 0.
int HideoutWork::getCurrentCharacterLastDearnessLevel() {
    return engine::UserDefault::getInstance()->getIntegerForKey(
        LocalDataKey::getLastDearnessLevelKey().c_str(), -1);
}

// Takes a snapshot of the levels of all the account's princes as "id_level" entries joined by ":",
// for example "a_4:b_7". getCurrentCharacterSavedDearnessLevelForUpdate reads it back.
void HideoutWork::saveCharactersLastDearnessLevelForUpdate() {
    auto* store = engine::UserDefault::getInstance();
    // An existing snapshot is never overwritten, so later calls keep the first levels. If the
    // account had no princes, the stored text is empty and the next call tries again.
    if (!store->getStringForKey(kLevelsForUpdateKey, "").empty()) return;
    const std::string current = getCurrentCharacterId();
    std::set<std::string> entries;
    const auto [begin, end] = TAccountHideoutPrinceDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const std::string& id = it->second.characterId;
        // The current prince gets the level last saved on the device, which may be behind the
        // table's level; the others get the table's level. It is -1 if none was saved.
        const int level = id == current ? getCurrentCharacterLastDearnessLevel() : it->second.dearnessLevel;
        // Built whole: a fixed buffer cut a long id, and the cut entry never matched again.
        entries.insert(id + "_" + std::to_string(level));
    }
    std::string joined;
    for (const std::string& entry : entries)
        joined += (joined.empty() ? "" : ":") + entry;
    store->setStringForKey(kLevelsForUpdateKey, joined);
    store->flush();
}

// Finds the current prince's entry in the snapshot. With "a_4:b_7" and the prince "b" the result
// is 7; with no snapshot or no entry it is 0, which getNewReleasedFurnitureList raises to 1.
int HideoutWork::getCurrentCharacterSavedDearnessLevelForUpdate() {
    const std::string current = getCurrentCharacterId();
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kLevelsForUpdateKey, "");
    for (const std::string& piece : PlatformUtils::split(stored, ':')) {
        const std::vector<std::string> parts = PlatformUtils::split(piece, '_');
        if (parts.size() < 2 || parts[0] != current) continue;
        return static_cast<int>(std::strtol(parts[1].c_str(), nullptr, 10));
    }
    return 0;
}

void HideoutWork::qoroInitFurnitureFileDatas() {
    if (!cacheSwitchOn()) return;
    // Has to come before the fill: existsFurnitureFile asks the cache when this is true, and the
    // emptied map would then answer false for each row instead of looking at the files.
    cache().ready = false;
    cache().exists.clear();
    const auto [begin, end] = MHideoutFurnitureDao::selectAll();
    for (auto it = begin; it != end; ++it)
        cache().exists[tripleOf(it->second)] = existsFurnitureFile(it->second);
    // Set last, so the cache is only used once each row has its answer.
    cache().ready = true;
}

// Never looks at the files. A row with no entry is added as false and reported as missing; emplace
// leaves an existing entry as it is.
bool HideoutWork::qoroExistsFurnitureFile(const MHideoutFurniture& row) {
    return cache().exists.emplace(tripleOf(row), false).first->second;
}

// After this, existsFurnitureFile looks at the real files again until the next fill.
void HideoutWork::qoroClearFurnitureFileDatas() {
    if (!cacheSwitchOn()) return;
    cache().ready = false;
    cache().exists.clear();
}

bool HideoutWork::qoroOptimizeFurniture() {
    return cache().ready;
}
