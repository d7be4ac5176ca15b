#pragma once
// Quest queries beyond the key lookup.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MQuest.h"

class MQuestCustomDao {
public:
    // The group's quests in play order: questSeqNo, then questId among equals.
    static std::vector<MQuest> selectByGroupId(std::int64_t questGroupId);
    // The group's quests in key order.
    static std::vector<MQuest> selectByQuestGroupId(std::int64_t questGroupId);
};
