/*
 * Answers route queries on columns outside the key by scanning the whole table on each call.
 * Matches are copied out in the table's key order, and no match gives an empty vector.
 */
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/quest/MQuestRootDao.h"

std::vector<MQuestRoot> MQuestRootCustomDao::selectByOpenAreaGroupId(std::int64_t areaGroupId) {
    std::vector<MQuestRoot> out;
    auto [it, end] = MQuestRootDao::selectAll();
    for (; it != end; ++it)
        if (it->second.openAreaGroupId == areaGroupId) out.push_back(it->second);
    return out;
}

std::vector<MQuestRoot> MQuestRootCustomDao::selectByPartNo(int partNo) {
    std::vector<MQuestRoot> out;
    auto [it, end] = MQuestRootDao::selectAll();
    for (; it != end; ++it)
        if (it->second.partNo == partNo) out.push_back(it->second);
    return out;
}

// Both numbers must match. The pair is not a key, so more than one route can come back.
std::vector<MQuestRoot> MQuestRootCustomDao::selectByPartNoAndSeqNo(int partNo, int seqNo) {
    std::vector<MQuestRoot> out;
    auto [it, end] = MQuestRootDao::selectAll();
    for (; it != end; ++it)
        if (it->second.partNo == partNo && it->second.seqNo == seqNo) out.push_back(it->second);
    return out;
}

// Ids 5, 7 and 9 with seqNo 2, 1 and 2 are collected as 5, 7, 9 and returned as 7, 5, 9.
std::vector<MQuestRoot> MQuestRootCustomDao::selectByRootTypeId(int rootType) {
    std::vector<MQuestRoot> out;
    auto [it, end] = MQuestRootDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questRootType == rootType) out.push_back(it->second);
    // Key order first, so equal seqNo keep ascending ids.
    std::stable_sort(out.begin(), out.end(),
                     [](const MQuestRoot& a, const MQuestRoot& b) { return a.seqNo < b.seqNo; });
    return out;
}
