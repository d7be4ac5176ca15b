// Whether an event rewards personal and guild ranks: only ranking rows of point type 0 of that
// event count, and an event without a guild part has no guild ranking rewards.
#include "Classes/pelmora/logic/EventRewardLogic.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardDao.h"

namespace {

void personal(std::int64_t id, std::int64_t event, int pointType, RewardType type) {
    MEventPointReward r;
    r.eventPointRewardId = id;
    r.planEventId = event;
    r.pointType = static_cast<EventPointType>(pointType);
    r.rewardType = type;
    MEventPointRewardDao::updateEntity(r);
}

void guild(std::int64_t id, std::int64_t event, int pointType, RewardType type) {
    MEventGuildPointReward r;
    r.eventGuildPointRewardId = id;
    r.planEventId = event;
    r.pointType = static_cast<EventPointType>(pointType);
    r.rewardType = type;
    MEventGuildPointRewardDao::updateEntity(r);
}

TEST(EventRewardLogic, OnlyRankingRowsOfPointTypeZeroOfTheEventCount) {
    EXPECT_FALSE(EventRewardLogic::existPersonalRankingReward(3001)); // an empty table
    personal(1, 3001, 0, RewardType::Point);
    personal(2, 3001, 1, RewardType::Ranking);
    personal(3, 3002, 0, RewardType::Ranking);
    EXPECT_FALSE(EventRewardLogic::existPersonalRankingReward(3001));
    personal(4, 3001, 0, RewardType::Ranking);
    EXPECT_TRUE(EventRewardLogic::existPersonalRankingReward(3001));
}

TEST(EventRewardLogic, NoGuildPartNoGuildRankingRewards) {
    guild(1, 3001, 0, RewardType::Ranking);
    for (int status : {0, 1, 2})
        EXPECT_TRUE(EventRewardLogic::existCommunityRankingReward(3001, status)) << status;
    EXPECT_FALSE(EventRewardLogic::existCommunityRankingReward(3001, 5));
    EXPECT_FALSE(EventRewardLogic::existCommunityRankingReward(3002, 0));
}

// An event id past 32 bits is looked up whole: cut, it would name event 4001.
TEST(EventRewardLogic, ALargeEventIdFindsItsOwnRows) {
    constexpr std::int64_t kLarge = (std::int64_t{1} << 32) + 4001;
    personal(11, kLarge, 0, RewardType::Ranking);
    guild(11, kLarge, 0, RewardType::Ranking);
    EXPECT_TRUE(EventRewardLogic::existPersonalRankingReward(kLarge));
    EXPECT_TRUE(EventRewardLogic::existCommunityRankingReward(kLarge, 0));
    EXPECT_FALSE(EventRewardLogic::existPersonalRankingReward(4001));
    EXPECT_FALSE(EventRewardLogic::existCommunityRankingReward(4001, 0));
}

} // namespace
