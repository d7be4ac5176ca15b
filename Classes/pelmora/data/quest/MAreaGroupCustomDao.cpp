/*
 * Lists the visible countries of a world, either with a choice about events or by story period,
 * and returns copies of the rows.
 */
#include "Classes/pelmora/data/quest/MAreaGroupCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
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

// Event countries are not filtered out here, unlike in selectByWorldId when includeEvents is
// false.
std::vector<MAreaGroup> MAreaGroupCustomDao::findAreaGroupListToLatestOrder(int worldId) {
    // Read once, so every row is judged against the same moment.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MAreaGroup> out;
    for (auto [it, end] = MAreaGroupDao::selectAll(); it != end; ++it) {
        const MAreaGroup& g = it->second;
        if (g.worldId != worldId || g.areaVisible != 1 || g.seqNo == 0) continue;
        if (!DateUtil::isStillValidNow(now, g.storyStartDate, g.storyEndDate)) continue;
        out.push_back(g);
    }
    // This sort is not stable: countries with equal seqNo have no guaranteed order between them.
    std::sort(out.begin(), out.end(),
              [](const MAreaGroup& a, const MAreaGroup& b) { return a.seqNo > b.seqNo; });
    return out;
}
