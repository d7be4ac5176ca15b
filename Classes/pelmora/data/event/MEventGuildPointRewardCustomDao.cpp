/*
 * Passes the guild reward query on to the shared selectPointRewards template, which the query for
 * MEventPointReward uses too, with this table's Dao.
 */
#include "Classes/pelmora/data/event/MEventGuildPointRewardCustomDao.h"

#include "Classes/pelmora/data/event/PointRewardFilter.h"

MEventGuildPointRewardCustomDao::View
MEventGuildPointRewardCustomDao::selectByRewardType(std::int64_t planEventId, EventPointType pointType,
                                                    RewardType rewardType) {
    return selectPointRewards<MEventGuildPointRewardDao>(planEventId, pointType, rewardType);
}
