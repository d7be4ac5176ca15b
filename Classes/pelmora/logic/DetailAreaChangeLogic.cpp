/*
 * Picks the change row that applies to an area, by priority and the player's cleared quests, and
 * serves both the name and the background from that one search, run afresh on each call.
 */
#include "Classes/pelmora/logic/DetailAreaChangeLogic.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

MDetailAreaChange DetailAreaChangeLogic::getAreaChangeDetail(long areaId) {
    std::vector<const MDetailAreaChange*> rows;
    auto [it, end] = MDetailAreaChangeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.areaId == areaId) rows.push_back(&it->second);
    // The stable sort keeps table order among rows of equal priority, so the earlier one wins.
    std::stable_sort(rows.begin(), rows.end(), [](const MDetailAreaChange* a, const MDetailAreaChange* b) {
        return a->priority > b->priority;
    });
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    for (const MDetailAreaChange* row : rows) {
        // A quest without a status row counts as not cleared.
        if (!TQuestStatusDao::isById(account, row->triggerQuestId)) continue;
        if (TQuestStatusDao::selectById(account, row->triggerQuestId).playStatus == 2) return *row;
    }
    return MDetailAreaChange{};
}

std::string DetailAreaChangeLogic::getAreaName(long areaId, const std::string& name) {
    // Empty both when no change applies and when the chosen row has no name; either way the
    // caller's name stands.
    const std::string changed = getAreaChangeDetail(areaId).areaName;
    return changed.empty() ? name : changed;
}

std::string DetailAreaChangeLogic::getAreaBackGroundImageName(long areaId) {
    return getAreaChangeDetail(areaId).areaBackGroundImageName;
}
