// Dearness levels and points of the hideout princes, and the fountain's refill. The server
// decides every level and point; these rules only read and derive.
#include <algorithm>
#include <climits>

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/utils/Saturate.h"

// A level counts from the exact second of its openDate. The rows keep table order and are not
// sorted by level, so callers must not take the last one as the highest.
std::vector<MDearnessLevel> getEnabledDearnessLevelList() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MDearnessLevel> rows;
    const auto [begin, end] = MDearnessLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (now >= DateUtil::timeValueOf(it->second.openDate.str())) rows.push_back(it->second);
    return rows;
}

// Filters by the current prince's limit level and does not look at openDate itself. Rows come back
// in ascending level order, and the stable sort keeps rows of equal level in table order.
std::vector<MDearnessLevel> getCurrentCharacterEnabledDearnessLevelList() {
    const int limit = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    std::vector<MDearnessLevel> rows;
    const auto [begin, end] = MDearnessLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.dearnessLevel <= limit) rows.push_back(it->second);
    std::stable_sort(rows.begin(), rows.end(), [](const MDearnessLevel& a, const MDearnessLevel& b) {
        return a.dearnessLevel < b.dearnessLevel;
    });
    return rows;
}

std::int64_t calcDearnessFountainPoint(std::int64_t seconds) {
    // Working in float keeps fractions of a second, so a cycle shorter than 1000 ms does not
    // shrink to 0 and get caught by the check below.
    const float cycle =
        static_cast<float>(HideoutApiResponseManager::getInstance()->recoveryCycleMilliSec) / 1000.0f;
    // A cycle the server sent as 0 or below accrues nothing: a negative one would count the
    // stored points away and leave the fountain untappable.
    if (cycle <= 0.0f) return 0;
    return static_cast<std::int64_t>(static_cast<float>(seconds) / cycle);
}

int HideoutWork::getCharacterDearnessLevel(const std::string& characterId) {
    return getUserHideoutPrinceRecord(characterId).dearnessLevel;
}
int HideoutWork::getCurrentCharacterDearnessLevel() {
    return getCharacterDearnessLevel(getCurrentCharacterId());
}
std::int64_t HideoutWork::getCharacterDearnessPoint(const std::string& characterId) {
    return getUserHideoutPrinceRecord(characterId).totalDearnessPoint;
}
std::int64_t HideoutWork::getCurrentCharacterDearnessPoint() {
    return getCharacterDearnessPoint(getCurrentCharacterId());
}
// This is a value read from the account's hideout record. getLimitDearnessLevel instead derives
// its ceiling from the level table and the time, so the two are not interchangeable.
int HideoutWork::getMaxDearnessLevel() {
    return getUserHideoutRecord().maxDearnessLevel;
}
int HideoutWork::getTotalDearnessLevel() {
    return getUserHideoutRecord().totalDearnessLevel;
}
std::int64_t HideoutWork::getDearnessPoint() {
    return getUserHideoutRecord().dearnessPoint;
}

// Takes the maximum because the list is unsorted. The result is 0 when no level has opened yet.
int HideoutWork::getLimitDearnessLevel() {
    int limit = 0;
    for (const MDearnessLevel& row : getEnabledDearnessLevelList())
        limit = std::max(limit, row.dearnessLevel);
    return limit;
}

// The shared ceiling plus what the prince's clothes add: 50 open levels and 5 from clothes give
// 55. The saturating add keeps a huge table value from overflowing int.
int HideoutWork::getLimitDearnessLevelByCharacterId(const std::string& characterId) {
    return saturate::add(getLimitDearnessLevel(), getAddedDearnessLevelByClothes(characterId));
}

// Only Select clothes of this prince whose group is owned raise the limit. The value belongs to
// the group but is added per clothes row, so two matching rows in one group count it twice. Zero
// and negative values are ignored, so clothes never lower the limit.
int HideoutWork::getAddedDearnessLevelByClothes(const std::string& characterId) {
    int added = 0;
    const auto [begin, end] = MHideoutPrinceClothesDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutPrinceClothes& row = it->second;
        if (row.characterId.view() != characterId || row.clothesType != ClothesType::Select) continue;
        // Master rows may refer to clothes or groups that are not in their tables. Such rows are
        // skipped before selectById is called for them.
        if (!MHideoutClothesDao::isById(row.hideoutClothesId)) continue;
        const std::int64_t group = MHideoutClothesDao::selectById(row.hideoutClothesId).hideoutClothesGroupId;
        if (!MHideoutClothesGroupDao::isById(group) || !hasClothesGroup(group)) continue;
        const int add = MHideoutClothesGroupDao::selectById(group).addLimitDearnessLevel;
        // Table values: the sum is capped at the int range, never wrapped.
        if (add > 0) saturate::addTo(added, add);
    }
    return added;
}

// The regular levels are searched before the clothes levels, so a level present in both takes its
// cost from the regular table. A level in neither gives INT_MAX, which callers must treat as out
// of reach and not as a real cost.
std::int64_t HideoutWork::getDearnessLevelRequiredPoint(int level) {
    for (const MDearnessLevel& row : getCurrentCharacterEnabledDearnessLevelList())
        if (row.dearnessLevel == level) return row.totalExp;
    for (const MDearnessLevelClothesQoro& row : getCurrentClothesQoroDearnessLevelList())
        if (row.dearnessLevel == level) return row.totalExp;
    return INT_MAX;
}

// The inverse of getDearnessLevelRequiredPoint: totalExp is a running total, not the cost of one
// step. If levels 1, 2 and 3 need 0, 100 and 300, then 150 points give level 2 and exactly 300
// give level 3. Taking the maximum makes the order of either list irrelevant, and points below
// every threshold give 0.
int HideoutWork::getPointToDearnessLevel(std::int64_t point) {
    int level = 0;
    for (const MDearnessLevel& row : getCurrentCharacterEnabledDearnessLevelList())
        if (point >= row.totalExp) level = std::max(level, row.dearnessLevel);
    for (const MDearnessLevelClothesQoro& row : getCurrentClothesQoroDearnessLevelList())
        if (point >= row.totalExp) level = std::max(level, row.dearnessLevel);
    return level;
}

// Searches the full level table without regard to openDate, so a level already held keeps its
// bonus. The table stores hundredths: 250 becomes 2.5. A level found nowhere gives 0.
float HideoutWork::getCharacterDearnessBonusPercent(const std::string& characterId) {
    const int level = getCharacterDearnessLevel(characterId);
    const auto [begin, end] = MDearnessLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.dearnessLevel == level)
            return static_cast<float>(it->second.dearnessQuestBonus / 100.0);
    for (const MDearnessLevelClothesQoro& row : getCurrentClothesQoroDearnessLevelList())
        if (row.dearnessLevel == level) return static_cast<float>(row.dearnessQuestBonus / 100.0);
    return 0.0f;
}

float HideoutWork::getCurrentCharacterDearnessBonusPercent() {
    return getCharacterDearnessBonusPercent(getCurrentCharacterId());
}

// The points held in the record. What has built up since the last add is not included;
// getSimulatedDearnessFountainPoint computes that separately.
std::int64_t HideoutWork::getDearnessFountainPoint() {
    return getUserHideoutRecord().dearnessFountainPoint;
}

// Whole points only, so a slow fountain shows 0: a cycle of 90000 ms yields 0.67 of a point in 60
// seconds.
std::int64_t HideoutWork::getDearnessFountainPointPerMinutes() {
    return calcDearnessFountainPoint(60);
}

// Estimates only what has accrued since the last add, without the stored points and without
// applying any upper limit. An empty last-add time gives 0, as there is no start to count from.
std::int64_t HideoutWork::getSimulatedDearnessFountainPoint() {
    const std::string& lastAdd = getUserHideoutRecord().dearnessFountainLastAdd;
    if (lastAdd.empty()) return 0;
    const std::int64_t elapsed =
        TimeSyncLogic::getInstance()->getSyncedUnixTime() - PelmoraTimeUtils::zonedTextToLocalTime(lastAdd);
    // If the synced time is not yet past the last add, the result is 0 instead of a negative
    // number of points.
    return elapsed <= 0 ? 0 : calcDearnessFountainPoint(elapsed);
}
