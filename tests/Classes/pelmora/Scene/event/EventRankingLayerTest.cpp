// The ranking list from its layout: the top tab asked for first, the player's neighbourhood
// asked for from ten ranks above, each tab's rows asked for once, and back to the top that
// fits the event.
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/HeldReply.h"

namespace {

using namespace std::chrono_literals;

TEST(EventRankingLayerRules, TheNeighbourhoodStartsTenRanksAbove) {
    EXPECT_EQ(EventRankingLayer::nearOffset(7), 0);
    EXPECT_EQ(EventRankingLayer::nearOffset(57), 47);
    EXPECT_EQ(EventRankingLayer::nearOffset(0), 0);
}

class EventRankingLayerTest : public screenfixture::ScreenRequestTest {
protected:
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
    EventRankingLayer* screen = nullptr;
};

TEST_F(EventRankingLayerTest, EachTabIsAskedForOnce) {
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","myRanking":57,"guildEventStatus":5}})"));
    server->setReply(
        EventRankingLayer::kApiPath,
        R"({"status":0,"result":{"rankingDtoList":[{"ranking":1,"nickName":"a","point":"9"}]}})");
    screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":1})");
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return count(EventRankingLayer::kApiPath) == 2; }, 10s));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":47,"planEventType":1,"rankingType":2})");
    screen->btnEvent(screen->getObject("btn_total"), PartsBase::kTouchUpInside);
    frames(5);
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 2); // the top's rows are kept
    EXPECT_EQ(screen->getCurrentTab(), 0);
    manager->types.clear();
    screen->keyBackClicked(nullptr);
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_TOP}); // no guild part
}

TEST_F(EventRankingLayerTest, ATabPressedWhileAnotherTabsRowsAreOnTheirWayWaits) {
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","myRanking":57,"guildEventStatus":5}})"));
    server->setReply(
        EventRankingLayer::kApiPath,
        R"({"status":0,"result":{"rankingDtoList":[{"ranking":1,"nickName":"a","point":"9"}]}})");
    screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    // Two tabs in one frame: the second would have the friends' reply read as the near rows.
    screen->btnEvent(screen->getObject("btn_friend"), PartsBase::kTouchUpInside);
    EXPECT_TRUE(screen->isWaitingForRows());
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(5);
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 2);
    EXPECT_EQ(screen->getCurrentTab(), 2);
    EXPECT_FALSE(screen->isWaitingForRows());
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":3})");
    // Once they are in, the other tab asks for its own.
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    waitIdle();
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 3);
    EXPECT_EQ(screen->getCurrentTab(), 1);
}

// A refused list offers a retry; while the retried request is on its way a press on another tab
// waits, so the reply stays with the tab that asked and the other tab still asks for its own.
TEST_F(EventRankingLayerTest, ATabPressedWhileARetriedListIsOnItsWayWaits) {
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","myRanking":57,"guildEventStatus":5}})"));
    constexpr const char* kRows =
        R"({"status":0,"result":{"rankingDtoList":[{"ranking":1,"nickName":"a","point":"9"}]}})";
    server->setReply(EventRankingLayer::kApiPath, kRows);
    screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    server->setReply(
        EventRankingLayer::kApiPath,
        R"({"status":2,"result":{"errorCode":2,"retryAble":true,"closeAble":true,"loginAble":false}})");
    screen->btnEvent(screen->getObject("btn_friend"), PartsBase::kTouchUpInside);
    waitIdle();
    auto popupOpen = [&] {
        return screen->getCurrentPopup() && screen->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
    };
    ASSERT_TRUE(pumpUntil(popupOpen, 5s));
    EXPECT_FALSE(screen->isWaitingForRows()) << "the refused request is over";
    PelmoraPopupBase* popup = screen->getCurrentPopup();
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_FALSE(labels.empty());
    fixture::HeldReply held(kRows);
    server->setHandler(EventRankingLayer::kApiPath, held.handler());
    popup->pressButton(labels.size() - 1); // the retry
    ASSERT_TRUE(pumpUntil([&] { return count(EventRankingLayer::kApiPath) == 3; }, 5s));
    EXPECT_TRUE(screen->isWaitingForRows());
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    EXPECT_EQ(screen->getCurrentTab(), 2);
    held.release();
    waitIdle();
    frames(5);
    EXPECT_FALSE(screen->isWaitingForRows());
    EXPECT_EQ(screen->getCurrentTab(), 2);
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":3})");
    server->setHandler(EventRankingLayer::kApiPath, nullptr);
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    waitIdle();
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 4)
        << "the near rows are asked for, not taken from the friends' reply";
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":47,"planEventType":1,"rankingType":2})");
}

} // namespace
