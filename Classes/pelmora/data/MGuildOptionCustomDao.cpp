/*
 * Collects copies of one group's options with a full table scan, then sorts them; no match gives
 * an empty vector.
 */
#include "Classes/pelmora/data/MGuildOptionCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/MGuildOptionDao.h"

std::vector<MGuildOption> MGuildOptionCustomDao::selectByOptionGroupType(GuildOptionGroupType groupType) {
    std::vector<MGuildOption> out;
    auto [begin, end] = MGuildOptionDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.guildOptionGroupId == groupType) out.push_back(it->second);
    // Ids 1, 2, 3 with sortOrder 2, 1, 2 come out as 2, 1, 3.
    std::stable_sort(out.begin(), out.end(),
                     [](const MGuildOption& a, const MGuildOption& b) { return a.sortOrder < b.sortOrder; });
    return out;
}
