// The ranking reward list from its layout: the tabs offered by the event's reward tables, each
// list asked for once when first needed, its rows from the bottom up with the first group on top.
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/HeldReply.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFilledTag = testsupport::TestAccess::filledTagOf<EventRewardLayer>();

class EventRewardLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        ConfigEvent::getInstance()->setEventId(5001);
        ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            R"({"status":0,"result":{"planEventType":1,"eventId":"5001","myRanking":3}})"));
        for (auto [id, type] : {std::pair{1, RewardType::Point}, std::pair{2, RewardType::Ranking}}) {
            MEventPointReward r;
            r.eventPointRewardId = id;
            r.planEventId = 5001;
            r.rewardType = type;
            MEventPointRewardDao::updateEntity(r);
        }
    }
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
    EventRewardLayer* screen = nullptr;
};

std::string group(const char* text) {
    return std::string(R"({"rewardList":[{"objectType":2,"objectId":"1","rewardCount":1}],"rewardText":")") +
           text + R"(","rewardGetFlg":0})";
}

TEST_F(EventRewardLayerTest, EachListIsAskedForOnceAndTheFirstGroupIsOnTop) {
    server->setReply(EventRewardLayer::kApiPath,
                     R"({"status":0,"result":{"rewardList":[)" + group("A") + "," + group("B") + "]}}");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    auto* points = dynamic_cast<engine::ScrollView*>(screen->getObject("scroll_reward"));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getTag(), kFilledTag);
    // Rows of B, then A, then the footer, from the bottom up.
    std::vector<float> heights;
    for (engine::Node* row : points->getContainer()->getChildren())
        heights.push_back(row->getPositionY());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[2]);
    // No ranking list yet: the tabs wait for it.
    EXPECT_FALSE(screen->getNodeVisible("node_ranking"));

    server->setReply(EventRewardLayer::kApiPath,
                     R"({"status":0,"result":{"rewardList":[)" + group("1st") + "]}}");
    engine::Node* ranking = screen->getObject("btn_ranking");
    screen->btnEvent(ranking, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return count(EventRewardLayer::kApiPath) == 2; }, 10s));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":2})");
    EXPECT_TRUE(screen->getNodeVisible("scroll_ranking"));
    EXPECT_TRUE(screen->getNodeVisible("node_ranking"));
    screen->btnEvent(screen->getObject("btn_event"), PartsBase::kTouchUpInside);
    screen->btnEvent(ranking, PartsBase::kTouchUpOutside);
    frames(10);
    EXPECT_EQ(count(EventRewardLayer::kApiPath), 2); // both lists held: nothing asked again
}

// A layout without "node_position" has nowhere to put a long list's scroll bar: the list still
// scrolls and the tabs still switch, with no bar.
TEST_F(EventRewardLayerTest, ALongListWithoutThePlaceForItsScrollBarScrollsWithoutOne) {
    testsupport::EditedLayout older(EventRewardLayer::kLayout,
                                    testsupport::EditedLayout::withoutMember("node_position"));
    ASSERT_TRUE(older.ok());
    std::string groups;
    for (int i = 0; i < 20; ++i)
        groups += (i ? "," : "") + group("G");
    server->setReply(EventRewardLayer::kApiPath, R"({"status":0,"result":{"rewardList":[)" + groups + "]}}");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    auto* points = dynamic_cast<engine::ScrollView*>(screen->getObject("scroll_reward"));
    ASSERT_NE(points, nullptr);
    ASSERT_LT(points->getContentOffset().y, 0) << "the list is longer than its view";
    frames(2); // the frame's end takes what nothing holds
    screen->scrollViewDidScroll(points);
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    waitIdle();
    screen->btnEvent(screen->getObject("btn_event"), PartsBase::kTouchUpInside);
    frames(2);
    EXPECT_TRUE(screen->getNodeVisible("scroll_reward"));
}

// The back key closes an open popup and nothing more; then it leaves for the event's top
// once the caption has gone, once however often it is pressed.
TEST_F(EventRewardLayerTest, TheBackKeyClosesAnOpenPopupFirstThenLeavesForTheEventTop) {
    server->setReply(EventRewardLayer::kApiPath, R"({"status":0,"result":{"rewardList":[]}})");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    screen->viewSingleButtonPopup("note", "OK", nullptr, "");
    ASSERT_TRUE(
        pumpUntil([&] { return screen->getCurrentPopup() && screen->getCurrentPopup()->isOpen(); }, 3s));
    screen->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !screen->getCurrentPopup(); }, 3s));
    frames(5);
    EXPECT_TRUE(manager->types.empty()) << "only the popup went";
    screen->keyBackClicked(nullptr);
    screen->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    frames(30);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_TOP});
}

// A layer made without its layout has no lists to open: its tabs do nothing.
TEST_F(EventRewardLayerTest, ATabOfALayerWithoutItsViewsDoesNothing) {
    engine::RefPtr<EventRewardLayer> bare(EventRewardLayer::create());
    for (const char* name : {"btn_event", "btn_ranking"}) {
        engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
        button->setName(name);
        bare->btnEvent(button.get(), PartsBase::kTouchUpInside);
    }
    EXPECT_EQ(count(EventRewardLayer::kApiPath), 0);
}

TEST_F(EventRewardLayerTest, ATabPressedWhileAnotherTabsListIsOnItsWayWaits) {
    server->setReply(EventRewardLayer::kApiPath, R"({"status":0,"result":{"rewardList":[]}})");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    // Both lists empty: the ranking's list is asked for, and the points' would go out over it.
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    EXPECT_TRUE(testsupport::TestAccess::waitingForTabOf(*screen, 0));
    screen->btnEvent(screen->getObject("btn_event"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(5);
    EXPECT_EQ(count(EventRewardLayer::kApiPath), 2);
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":2})");
    EXPECT_EQ(testsupport::TestAccess::selectedTabOf(*screen), 1);
    EXPECT_FALSE(testsupport::TestAccess::waitingForTabOf(*screen, 0));
}

// A retried request that is not one of the screen's own waits until its end, and no longer.
TEST_F(EventRewardLayerTest, AnotherRetriedRequestWaitsOnlyUntilItsEnd) {
    server->setReply(EventRewardLayer::kApiPath, R"({"status":0,"result":{"rewardList":[]}})");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    waitIdle();
    engine::RefPtr<engine::Node> other(engine::Node::create());
    screen->requestSentAgain(other.get());
    EXPECT_TRUE(testsupport::TestAccess::waitingOnOf(*screen, other.get()));
    screen->eventConnectionEnd("other/path", other.get());
    EXPECT_FALSE(testsupport::TestAccess::waitingOnOf(*screen, other.get()));
    EXPECT_FALSE(testsupport::TestAccess::waitingForTabOf(*screen, 0));
}

// While the page moves a tab press is not taken: no sound and no request; afterwards it is.
TEST_F(EventRewardLayerTest, ATabPressedWhileThePageMovesDoesNothing) {
    SoundCues sound;
    server->setReply(EventRewardLayer::kApiPath, R"({"status":0,"result":{"rewardList":[]}})");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    waitIdle();
    const int before = count(EventRewardLayer::kApiPath);
    sound.started();
    struct Case {
        bool moving;
        int sent;
        std::vector<std::string> cues;
    } cases[] = {{true, 0, {}}, {false, 1, {"11001"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moving);
        testsupport::TestAccess::setMovePage(*screen, c.moving);
        screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
        waitIdle();
        frames(5);
        EXPECT_EQ(count(EventRewardLayer::kApiPath), before + c.sent);
        EXPECT_EQ(sound.started(), c.cues);
    }
}

// A refused list leaves its tab unbuilt behind the error; the error's retry waits like the first
// send, so a tab pressed meanwhile is not given the retried list; afterwards the other tab asks.
TEST_F(EventRewardLayerTest, ARefusedListIsRetriedWithTheTabsWaiting) {
    const std::string points = R"({"status":0,"result":{"rewardList":[)" + group("A") + "]}}";
    server->setReply(
        EventRewardLayer::kApiPath,
        R"({"status":2,"result":{"errorCode":2,"retryAble":true,"closeAble":true,"loginAble":false}})");
    screen = openScreen<EventRewardLayer>(EventRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    auto popupOpen = [&] {
        return screen->getCurrentPopup() && screen->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
    };
    ASSERT_TRUE(pumpUntil(popupOpen, 10s));
    EXPECT_FALSE(testsupport::TestAccess::waitingForTabOf(*screen, 0));
    auto* list = screen->getObject("scroll_reward");
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->getTag(), kFilledTag) << "the refused tab stays unbuilt";
    const std::vector<std::string> labels = screen->getCurrentPopup()->getButtonLabels();
    ASSERT_FALSE(labels.empty());
    fixture::HeldReply held(points);
    server->setHandler(EventRewardLayer::kApiPath, held.handler());
    screen->getCurrentPopup()->pressButton(labels.size() - 1); // the retry
    ASSERT_TRUE(pumpUntil([&] { return count(EventRewardLayer::kApiPath) == 2; }, 10s));
    EXPECT_TRUE(testsupport::TestAccess::waitingForTabOf(*screen, 0));
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::selectedTabOf(*screen), 0);
    held.release();
    ASSERT_TRUE(pumpUntil([&] { return list->getTag() == kFilledTag; }, 10s));
    waitIdle();
    server->setHandler(EventRewardLayer::kApiPath, nullptr);
    server->setReply(EventRewardLayer::kApiPath,
                     R"({"status":0,"result":{"rewardList":[)" + group("1st") + "]}}");
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    waitIdle();
    EXPECT_EQ(count(EventRewardLayer::kApiPath), 3) << "the ranking list is its own";
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":2})");
}

} // namespace
