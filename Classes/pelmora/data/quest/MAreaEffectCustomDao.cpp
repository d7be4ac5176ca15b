/*
 * Selects area effects whose date window holds a given time. The area queries share inWindow,
 * which scans the table with a condition of the caller's choice, while the id query uses the key
 * lookup; both test the window with holdsDate.
 */
#include "Classes/pelmora/data/quest/MAreaEffectCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"

namespace {
// The window holds its start and not its end.
bool holdsDate(const MAreaEffect& e, std::int64_t date) {
    // With a window from 100 to 200, the times 100 and 199 pass and 200 does not; equal start and
    // end dates match nothing.
    return DateUtil::timeValueOf(e.effectStartDate) <= date && date < DateUtil::timeValueOf(e.effectEndDate);
}

template <class Pick> std::vector<MAreaEffect> inWindow(std::int64_t date, Pick pick) {
    std::vector<MAreaEffect> out;
    auto [it, end] = MAreaEffectDao::selectAll();
    for (; it != end; ++it) {
        const MAreaEffect& e = it->second;
        // The pick runs first, so dates are converted only for rows that it accepts.
        if (pick(e) && holdsDate(e, date)) out.push_back(e);
    }
    return out;
}
} // namespace

std::vector<MAreaEffect> MAreaEffectCustomDao::selectByAreaIdAndDate(std::int64_t areaId, std::int64_t date) {
    return inWindow(date, [areaId](const MAreaEffect& e) { return e.targetAreaId == areaId; });
}

std::vector<MAreaEffect> MAreaEffectCustomDao::selectByAreaIdAndDateByPriority(std::int64_t areaId,
                                                                               std::int64_t date) {
    std::vector<MAreaEffect> effects = selectByAreaIdAndDate(areaId, date);
    // A stable sort is needed to keep the key order from the scan among equal priorities.
    std::stable_sort(effects.begin(), effects.end(), [](const MAreaEffect& a, const MAreaEffect& b) {
        return a.targetPriority > b.targetPriority;
    });
    return effects;
}

std::vector<MAreaEffect>
MAreaEffectCustomDao::selectByAreaIdAndPriorityAndDate(std::int64_t areaId, int priority, std::int64_t date) {
    return inWindow(date, [areaId, priority](const MAreaEffect& e) {
        return e.targetAreaId == areaId && e.targetPriority == priority;
    });
}

// Gives at most one row; an unknown id and a closed window both give an empty list.
std::vector<MAreaEffect> MAreaEffectCustomDao::selectByAreaEffectIdAndDate(int areaEffectId,
                                                                           std::int64_t date) {
    std::vector<MAreaEffect> out;
    if (!MAreaEffectDao::isById(areaEffectId)) return out;
    const MAreaEffect& e = MAreaEffectDao::selectById(areaEffectId);
    if (holdsDate(e, date)) out.push_back(e);
    return out;
}
