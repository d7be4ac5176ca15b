// The guild event reward list from its layout: the first tab the master data backs is asked
// for, the tab holders centred by how many are backed, the unbacked buttons off, and a guild
// tab asked for through the guild list.
#include "Classes/pelmora/Scene/event/EventCommunityRewardLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

TEST(EventCommunityRewardLayerRules, HoldersCentredOnTheMiddle) {
    EXPECT_FLOAT_EQ(EventCommunityRewardLayer::holderX(2, 0), 121);
    EXPECT_FLOAT_EQ(EventCommunityRewardLayer::holderX(2, 1), 199);
    EXPECT_FLOAT_EQ(EventCommunityRewardLayer::holderX(3, 1), 160);
    EXPECT_FLOAT_EQ(EventCommunityRewardLayer::holderX(4, 3), 277);
}

class EventCommunityRewardLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    EventCommunityRewardLayer* screen = nullptr;
};

TEST_F(EventCommunityRewardLayerTest, PointTabsOnlyThePlayersFirstThenTheGuilds) {
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","guildEventStatus":0,"joinGuildFlg":true}})"));
    MEventPointReward mine;
    mine.eventPointRewardId = 1;
    mine.planEventId = 5001;
    mine.rewardType = RewardType::Point;
    MEventPointRewardDao::updateEntity(mine);
    MEventGuildPointReward guild;
    guild.eventGuildPointRewardId = 1;
    guild.planEventId = 5001;
    guild.rewardType = RewardType::Point;
    MEventGuildPointRewardDao::updateEntity(guild);
    const std::string list =
        R"({"status":0,"result":{"rewardList":[{"rewardList":[{"objectType":2,"objectId":"1","rewardCount":1}],"rewardText":"a","rewardGetFlg":0}]}})";
    server->setReply(EventCommunityRewardLayer::kApiPath, list);
    server->setReply(EventCommunityRewardLayer::kGuildApiPath, list);
    screen = openScreen<EventCommunityRewardLayer>(EventCommunityRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    EXPECT_EQ(server->apiPaths().back(), EventCommunityRewardLayer::kApiPath);
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":1})");
    EXPECT_FLOAT_EQ(screen->getNodePositionX("node_event"), 121);
    EXPECT_FLOAT_EQ(screen->getNodePositionX("node_community_event"), 199);
    EXPECT_FALSE(screen->getNodeVisible("node_ranking"));
    auto* ranking = dynamic_cast<engine::ControlButton*>(screen->getObject("btn_ranking"));
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(ranking->isEnabled()); // no ranking rewards in the master data
    screen->btnEvent(screen->getObject("btn_community_event"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("scroll_community_reward"); }, 10s));
    EXPECT_EQ(server->apiPaths().back(), EventCommunityRewardLayer::kGuildApiPath);
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":1})");
    EXPECT_FALSE(screen->getNodeVisible("scroll_reward"));
}

} // namespace
