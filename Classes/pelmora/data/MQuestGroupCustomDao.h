#pragma once
// Quest group queries beyond the key lookups.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/MQuestGroup.h"

class MQuestGroupCustomDao {
public:
    // The area's groups by questRootSeqNo, questGroupId order among equals.
    static std::vector<MQuestGroup> selectByAreaId(std::int64_t areaId);
    // The groups of one quest root in table order, stably sorted by questRootSeqNo.
    static std::vector<MQuestGroup> selectByRootId(std::int64_t questRootId);
};

// Orders of quest groups: true when a's questGroupId, respectively areaId, is the smaller.
bool questGroupIdCompare(const MQuestGroup& a, const MQuestGroup& b);
bool areaIdCompare(const MQuestGroup& a, const MQuestGroup& b);
