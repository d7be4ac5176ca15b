/*
 * Passes the reward query on to selectPointRewards with this table's Dao. A change to that
 * template also reaches the guild rewards, which go through it.
 */
#include "Classes/pelmora/data/event/MEventPointRewardCustomDao.h"

#include "Classes/pelmora/data/event/PointRewardFilter.h"

MEventPointRewardCustomDao::View MEventPointRewardCustomDao::selectByRewardType(std::int64_t planEventId,
                                                                                EventPointType pointType,
                                                                                RewardType rewardType) {
    return selectPointRewards<MEventPointRewardDao>(planEventId, pointType, rewardType);
}
