#pragma once
// Quest group badge queries beyond the key lookup.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MQuestGroupBadge.h"

class MQuestGroupBadgeCustomDao {
public:
    MQuestGroupBadgeCustomDao() = delete;
    // The badges of one quest group in key order.
    static std::vector<MQuestGroupBadge> selectByQuestGroupId(std::int64_t questGroupId);
};
