// The guild ranking from its layout: the total list first, the guild's neighbourhood from ten
// ranks above, each list asked for once, a player without a guild offered the guild screens,
// and back to the guild event top.
#include "Classes/pelmora/Scene/event/EventCommunityRankingLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Runs the guild ranking screen against a scripted server. Each test first loads ConfigEvent and
// sets the list's reply, because opening the screen already sends the first request. Tab presses
// then go straight to btnEvent, and the results are read from the server's request log, the last
// body and the visibility of named nodes. Scene moves are read from manager->types.
class EventCommunityRankingLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The screen goes first, with two frames to settle, while the base fixture is still up. It is
    // null when a test failed before opening.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    int count(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    EventCommunityRankingLayer* screen = nullptr;
};

// The near list starts ten places above the guild's own: rank 35 gives offset 35 - 10 = 25, with
// the same limit of 20 as the total list.
TEST_F(EventCommunityRankingLayerTest, TheTotalFirstThenTheNeighbourhoodOnce) {
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","guildRanking":35,"joinGuildFlg":false}})"));
    server->setReply(
        EventCommunityRankingLayer::kApiPath,
        R"({"status":0,"result":{"rankingGuildDtoList":[{"ranking":1,"guildName":"g","point":"9"}]}})");
    screen = openScreen<EventCommunityRankingLayer>(EventCommunityRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":5})");
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return count(EventCommunityRankingLayer::kApiPath) == 2; }, 10s));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":25,"planEventType":1,"rankingType":6})");
    frames(5);
    EXPECT_FALSE(screen->getNodeVisible("node_rank")); // no guild: the way into one instead
    // Both lists are built by now, so going back and forth must leave the request count at 2.
    screen->btnEvent(screen->getObject("btn_total"), PartsBase::kTouchUpInside);
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    frames(5);
    EXPECT_EQ(count(EventCommunityRankingLayer::kApiPath), 2);
    // Emptied so that the exact comparison below covers the back key alone and would also catch a
    // second move.
    manager->types.clear();
    screen->keyBackClicked(nullptr);
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_COMMUNITY_TOP});
}

TEST_F(EventCommunityRankingLayerTest, ARefusedListBuildsNoListAndTheTabMayAskAgain) {
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","guildRanking":7,"joinGuildFlg":true}})"));
    server->setReply(EventCommunityRankingLayer::kApiPath, R"({"status":61})");
    screen = openScreen<EventCommunityRankingLayer>(EventCommunityRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    // A refusal never shows node_top, so the request log is what can be waited on here.
    ASSERT_TRUE(pumpUntil([&] { return count(EventCommunityRankingLayer::kApiPath) == 1; }, 10s));
    waitIdle();
    frames(5);
    EXPECT_FALSE(screen->getNodeVisible("node_top"));
    PelmoraPopupBase* error = screen->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
    // The refused request must not stay pending, since the press below expects to send a new one.
    EXPECT_FALSE(testsupport::TestAccess::waitingForRowsOf(*screen));
    // The near tab asks from rank 0 for a guild ranked 7, and a good reply builds its list.
    server->setReply(
        EventCommunityRankingLayer::kApiPath,
        R"({"status":0,"result":{"rankingGuildDtoList":[{"ranking":7,"guildName":"g","point":"9"}]}})");
    // The test has not dismissed the error popup. Rank 7 less ten would be -3, and the offset
    // stops at 0.
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":6})");
    EXPECT_TRUE(screen->getNodeVisible("node_rank"));
    EXPECT_FALSE(screen->getNodeVisible("txt_not_rank"));
}

} // namespace
