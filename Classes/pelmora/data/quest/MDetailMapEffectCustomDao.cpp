#include "Classes/pelmora/data/quest/MDetailMapEffectCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"

std::vector<MDetailMapEffect> MDetailMapEffectCustomDao::selectByAreaGroupIdAndDate(std::int64_t areaGroupId,
                                                                                    std::int64_t time) {
    std::vector<MDetailMapEffect> out;
    auto [begin, end] = MDetailMapEffectDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MDetailMapEffect& e = it->second;
        if (e.areaGroupId != areaGroupId) continue;
        if (DateUtil::timeValueOf(e.effectStartDate) <= time && time < DateUtil::timeValueOf(e.effectEndDate))
            out.push_back(e);
    }
    std::stable_sort(out.begin(), out.end(), [](const MDetailMapEffect& a, const MDetailMapEffect& b) {
        return a.priority > b.priority;
    });
    return out;
}
