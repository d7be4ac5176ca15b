// The level fund's state: rewards replaced by each non-empty reply, kept by an empty one.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigPrinceFundInfoStatus.h"

namespace {

TEST(ConfigPrinceFundInfoStatusTest, RewardsAndFields) {
    engine::RefPtr<ConfigPrinceFundInfoStatus> info = new ConfigPrinceFundInfoStatus();
    info->release(); // the RefPtr holds the one reference
    ASSERT_TRUE(info->fromJSON(
        R"({"status":0,"result":{"isPurchase":true,"bannerId":4,"startDate":"2026-01-01 00:00:00",)"
        R"("rewardDtoList":[{"lv":10,"type":1,"state":2,"amount":5},{"lv":20,"state":1},7]}})"));
    ASSERT_EQ(info->getRewardDtoList().size(), 3u);
    EXPECT_EQ(info->getRewardDtoList()[2].lv, 0); // no map: an all-zero entry
    EXPECT_EQ(info->getRewardDtoList()[0].state, ConfigPrinceFundInfoStatus::kReceived);
    EXPECT_EQ(info->getRewardDtoList()[1].amount, 0);
    EXPECT_TRUE(info->isPurchase);
    EXPECT_GT(info->startDate, 0);

    info->fromJSON(R"({"status":0,"result":{}})");
    EXPECT_EQ(info->getRewardDtoList().size(), 3u);
    info->fromJSON(R"({"status":0,"result":{"bannerId":5}})");
    EXPECT_TRUE(info->getRewardDtoList().empty());
    EXPECT_EQ(info->bannerId, 5);
    EXPECT_TRUE(info->isPurchase);
}

} // namespace
