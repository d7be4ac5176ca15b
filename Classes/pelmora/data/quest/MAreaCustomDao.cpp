/*
 * Finds areas by their group through a scan of the whole table, returning copies; an unknown group
 * gives an empty list.
 */
#include "Classes/pelmora/data/quest/MAreaCustomDao.h"

#include "Classes/pelmora/data/quest/MAreaDao.h"

std::vector<MArea> MAreaCustomDao::selectByAreaGroupId(std::int64_t areaGroupId) {
    std::vector<MArea> out;
    auto [it, end] = MAreaDao::selectAll();
    for (; it != end; ++it)
        if (it->second.areaGroupId == areaGroupId) out.push_back(it->second);
    return out;
}
