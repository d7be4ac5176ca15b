#pragma once
// Quest route queries beyond the key lookup.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MQuestRoot.h"

class MQuestRootCustomDao {
public:
    MQuestRootCustomDao() = delete;
    // The routes that open a country, in key order.
    static std::vector<MQuestRoot> selectByOpenAreaGroupId(std::int64_t areaGroupId);
    // The routes of one part, in key order.
    static std::vector<MQuestRoot> selectByPartNo(int partNo);
    // The routes of one part at one place in it, in key order.
    static std::vector<MQuestRoot> selectByPartNoAndSeqNo(int partNo, int seqNo);
    // The routes of one type by seqNo, questRootId among equals.
    static std::vector<MQuestRoot> selectByRootTypeId(int rootType);
};
