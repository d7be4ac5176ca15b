/*
 * Finds the effects of one area group that are active at a given time and orders them by priority.
 */
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"

// The effect range is not tested, so the result can mix ranges and a caller that wants one must
// filter. With priorities 1, 5 and 5, both fives come first.
std::vector<MAreaGroupEffect> MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(std::int64_t areaGroupId,
                                                                                    std::int64_t time) {
    std::vector<MAreaGroupEffect> out;
    auto [begin, end] = MAreaGroupEffectDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MAreaGroupEffect& e = it->second;
        if (e.targetAreaGroupId != areaGroupId) continue;
        if (DateUtil::timeValueOf(e.effectStartDate) <= time && time < DateUtil::timeValueOf(e.effectEndDate))
            out.push_back(e);
    }
    std::stable_sort(out.begin(), out.end(), [](const MAreaGroupEffect& a, const MAreaGroupEffect& b) {
        return a.targetPriority > b.targetPriority;
    });
    return out;
}
