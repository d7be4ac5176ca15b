/*
 * Picks quest groups by area or by route with a full scan of the table, copying the matches into a
 * vector the caller owns. No match gives an empty vector.
 */
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/MQuestGroupDao.h"

std::vector<MQuestGroup> MQuestGroupCustomDao::selectByAreaId(std::int64_t areaId) {
    std::vector<MQuestGroup> out;
    auto [begin, end] = MQuestGroupDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.areaId == areaId) out.push_back(it->second);
    // Stability keeps table order among equals: ids 10, 11, 12 with sequence numbers 2, 1, 1 come
    // out as 11, 12, 10.
    std::stable_sort(out.begin(), out.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
        return a.questRootSeqNo < b.questRootSeqNo;
    });
    return out;
}

std::vector<MQuestGroup> MQuestGroupCustomDao::selectByRootId(std::int64_t questRootId) {
    std::vector<MQuestGroup> out;
    auto [begin, end] = MQuestGroupDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.questRootId == questRootId) out.push_back(it->second);
    std::stable_sort(out.begin(), out.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
        return a.questRootSeqNo < b.questRootSeqNo;
    });
    return out;
}

// The strict comparison returns false for equal ids, as standard sorts require.
bool questGroupIdCompare(const MQuestGroup& a, const MQuestGroup& b) {
    return a.questGroupId < b.questGroupId;
}

bool areaIdCompare(const MQuestGroup& a, const MQuestGroup& b) {
    return a.areaId < b.areaId;
}
