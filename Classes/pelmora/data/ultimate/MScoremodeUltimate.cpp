/*
 * Describes the score challenge stages and answers which special theme is open and whether a quest
 * belongs to the challenge. The theme queries go through openSpecialThemes, which filters the
 * table by type and by the synchronised time, so their answers change with the clock without a
 * reload. Rows are handed out as copies.
 */
#include "Classes/pelmora/data/ultimate/MScoremodeUltimate.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"

namespace {

std::vector<MScoremodeUltimate> openSpecialThemes() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    return MScoremodeUltimateDao::select([now](const MScoremodeUltimate& r) {
        // The start counts and the end does not: with startDate 100 and endDate 200 a row is open
        // at 100 and at 199 but closed at 200, so themes that follow each other directly do not
        // overlap.
        return r.ultimateOpenType == 1 && r.startDate <= now && now < r.endDate;
    });
}

} // namespace

const RecordSchema<MScoremodeUltimate>& MScoremodeUltimate::schema() {
    static const RecordSchema<MScoremodeUltimate> s{
        column<&MScoremodeUltimate::ultimateId>("ultimateId"),
        column<&MScoremodeUltimate::scoremodeUltimateId>("scoremodeUltimateId"),
        column<&MScoremodeUltimate::questId>("questId"),
        column<&MScoremodeUltimate::ultimateType>("ultimateType"),
        column<&MScoremodeUltimate::needParam>("needParam"),
        column<&MScoremodeUltimate::rewardItemId>("rewardItemId"),
        column<&MScoremodeUltimate::rewardItemCount>("rewardItemCount"),
        column<&MScoremodeUltimate::rewardItemRate>("rewardItemRate"),
        column<&MScoremodeUltimate::rewardItemCountLimit>("rewardItemCountLimit"),
        dateColumn<&MScoremodeUltimate::startDate>("startDate"),
        dateColumn<&MScoremodeUltimate::endDate>("endDate"),
        textColumn<&MScoremodeUltimate::ultimateOpenType>("ultimateOpenType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MScoremodeUltimateDao, MScoremodeUltimate);

std::vector<MScoremodeUltimate>
MScoremodeUltimateDao::select(const std::function<bool(const MScoremodeUltimate&)>& predicate) {
    std::vector<MScoremodeUltimate> rows;
    auto [begin, end] = selectAll();
    for (auto it = begin; it != end; ++it)
        if (!predicate || predicate(it->second)) rows.push_back(it->second);
    return rows;
}

bool MScoremodeUltimateDao::hasSpecialTheme() {
    return !openSpecialThemes().empty();
}

MScoremodeUltimate MScoremodeUltimateDao::getSpecialTheme() {
    std::vector<MScoremodeUltimate> open = openSpecialThemes();
    if (open.empty()) return MScoremodeUltimate{};
    // Of themes starting at 100 and 200 and both open at 250, the one from 100 is given. The
    // stable sort leaves equal start dates in table order, so the choice does not vary between
    // calls.
    std::stable_sort(open.begin(), open.end(), [](const MScoremodeUltimate& a, const MScoremodeUltimate& b) {
        return a.startDate < b.startDate;
    });
    return open.front();
}

bool MScoremodeUltimateDao::questIsScoremodeUltimate(std::int64_t questId) {
    auto [begin, end] = selectAll();
    for (auto it = begin; it != end; ++it)
        if (std::atoll(it->second.questId.c_str()) == static_cast<long long>(questId)) return true;
    return false;
}
