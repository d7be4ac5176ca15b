#include "Classes/pelmora/data/quest/MAreaGroupCustomDao.h"

#include "Classes/pelmora/data/quest/MAreaGroupDao.h"

std::vector<MAreaGroup> MAreaGroupCustomDao::selectByWorldId(int worldId, bool includeEvents) {
    std::vector<MAreaGroup> out;
    auto [it, end] = MAreaGroupDao::selectAll();
    for (; it != end; ++it) {
        const MAreaGroup& g = it->second;
        if (g.worldId != worldId || g.areaVisible != 1) continue;
        if (!includeEvents && g.planEventId != 0) continue;
        out.push_back(g);
    }
    return out;
}
