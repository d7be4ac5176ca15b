#include "Classes/pelmora/data/quest/TAreaStatusCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"

std::vector<TAreaStatus> TAreaStatusCustomDao::selectByAreaGroupId(std::int64_t areaGroupId) {
    std::vector<std::int64_t> areas;
    auto [aBegin, aEnd] = MAreaDao::selectAll();
    for (auto it = aBegin; it != aEnd; ++it)
        if (it->second.areaGroupId == areaGroupId) areas.push_back(it->second.areaId);
    std::vector<TAreaStatus> out;
    auto [sBegin, sEnd] = TAreaStatusDao::selectAll();
    for (auto it = sBegin; it != sEnd; ++it)
        if (std::find(areas.begin(), areas.end(), it->second.areaId) != areas.end())
            out.push_back(it->second);
    std::stable_sort(out.begin(), out.end(),
                     [](const TAreaStatus& a, const TAreaStatus& b) { return a.areaId < b.areaId; });
    return out;
}
