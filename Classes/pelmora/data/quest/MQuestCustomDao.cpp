#include "Classes/pelmora/data/quest/MQuestCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/quest/MQuestDao.h"

std::vector<MQuest> MQuestCustomDao::selectByGroupId(std::int64_t questGroupId) {
    std::vector<MQuest> out;
    auto [it, end] = MQuestDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupId == questGroupId) out.push_back(it->second);
    std::stable_sort(out.begin(), out.end(),
                     [](const MQuest& a, const MQuest& b) { return a.questSeqNo < b.questSeqNo; });
    return out;
}

std::vector<MQuest> MQuestCustomDao::selectByQuestGroupId(std::int64_t questGroupId) {
    std::vector<MQuest> out;
    auto [it, end] = MQuestDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupId == questGroupId) out.push_back(it->second);
    return out;
}
