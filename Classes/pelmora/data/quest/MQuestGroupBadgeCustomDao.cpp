/*
 * Finds a quest group's badges by walking the whole table, since the Dao's key is the badge id and
 * not the group.
 */
#include "Classes/pelmora/data/quest/MQuestGroupBadgeCustomDao.h"

#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"

std::vector<MQuestGroupBadge> MQuestGroupBadgeCustomDao::selectByQuestGroupId(std::int64_t questGroupId) {
    std::vector<MQuestGroupBadge> out;
    auto [it, end] = MQuestGroupBadgeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupId == questGroupId) out.push_back(it->second);
    return out;
}
