// The ranking event's top from its layout against the fixture server: the page by event
// status (running, tallying, fixed with its rewards, closed), the forward to the guild top
// when the event has a guild part, and an unread story played first; the event top's scene
// type opens this screen for a ranking event and the common top for the others.
#include "Classes/pelmora/Scene/event/EventTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventScreens.h"
#include "Classes/pelmora/Scene/event/EventTopStory.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

std::string reply(int status, int guildStatus, const std::string& extra = "") {
    return R"({"status":0,"result":{"planEventType":1,"eventId":"5001","eventPeriod":"p","myRanking":12,)"
           R"("guildEventStatus":)" +
           std::to_string(guildStatus) + R"(,"eventStatus":)" + std::to_string(status) +
           R"(,"nextPointRewardDto":{"currentPoint":"1234","isExistNextPointReward":0})" + extra + "}}";
}

class EventTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        eventtopstory::resetForTests();
        MPlanEvent row;
        row.planEventId = 5001;
        row.planEventType = 1;
        row.planEventName = "Ranking";
        MPlanEventDao::updateEntity(row);
        ConfigEvent::getInstance()->setEventId(5001);
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    EventTopLayer* open(const std::string& body) {
        manager->types.clear();
        server->setReply(EventTopLayer::kApiPath, body);
        screen = openScreen<EventTopLayer>(EventTopLayer::kLayout);
        if (!screen) return nullptr;
        pumpUntil([this] { return screen->getNodeVisible("node_base") || !manager->types.empty(); }, 10s);
        frames(20);
        return screen;
    }
    void close() {
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
    EventTopLayer* screen = nullptr;
};

TEST_F(EventTopLayerTest, ThePageFollowsTheEventStatus) {
    ASSERT_NE(open(reply(0, 5)), nullptr);
    EXPECT_TRUE(screen->getNodeVisible("node_param1"));
    EXPECT_EQ(screen->getText("txt_ranking"), "12");
    EXPECT_EQ(screen->getText("txt_point"), "1,234");
    close();

    ASSERT_NE(open(reply(1, 5)), nullptr); // tallying: no ranking list yet
    EXPECT_TRUE(screen->getNodeVisible("node_param3"));
    auto* ranking = dynamic_cast<engine::ControlButton*>(screen->getObject("btn_ranking"));
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(ranking->isEnabled());
    close();

    // Fixed with one reward: its slot between the second and third places, the rest hidden.
    ASSERT_NE(open(reply(2, 5, R"(,"rewardResultDtoList":[{"objectType":2,"objectId":"1","count":3}])")),
              nullptr);
    EXPECT_TRUE(screen->getNodeVisible("node_reward2"));
    EXPECT_FALSE(screen->getNodeVisible("ccb_reward2"));
    const float mid = screen->getNodePositionX("ccb_reward1");
    EXPECT_FLOAT_EQ(mid, 10); // halfway between the layout's -10 and 30
    close();

    ASSERT_NE(open(reply(7, 5)), nullptr);
    frames(10);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    EXPECT_FALSE(screen->getNodeVisible("node_base"));
}

// A refused top (a status other than 0) shows the error popup over an empty screen: no page,
// no hand-over to the guild top or elsewhere, whatever the reply's result carries.
TEST_F(EventTopLayerTest, ARefusedTopShowsTheErrorAndLeavesThePageEmpty) {
    std::string refused = reply(0, 0);
    refused.replace(refused.find(R"("status":0)"), 10, R"("status":3)");
    manager->types.clear();
    server->setReply(EventTopLayer::kApiPath, refused);
    screen = openScreen<EventTopLayer>(EventTopLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    pumpUntil([this] { return screen->getCurrentPopup() && screen->getCurrentPopup()->isOpen(); }, 10s);
    frames(30);
    PelmoraPopupBase* popup = screen->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_FALSE(screen->getNodeVisible("node_base"));
    EXPECT_TRUE(manager->types.empty()) << "no guild top for a refused reply";
}

TEST_F(EventTopLayerTest, AGuildPartForwardsToTheGuildTop) {
    ASSERT_NE(open(reply(0, 0)), nullptr);
    frames(20);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_COMMUNITY_TOP});
    EXPECT_FALSE(screen->getNodeVisible("node_base"));
}

TEST_F(EventTopLayerTest, AnUnreadStoryComesFirst) {
    MStory story;
    story.storyId = 5901;
    MStoryDao::updateEntity(story);
    ASSERT_NE(open(reply(0, 5, R"(,"beforeStoryId":"5901")")), nullptr);
    frames(20);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
}

// The top hands over on its own after a delay (the guild top, the story, the top page of a
// closed event): a back key in that time must not make a second change.
TEST_F(EventTopLayerTest, TheBackKeyWhileTheTopHandsOverMakesNoSecondChange) {
    MStory story;
    story.storyId = 5901;
    MStoryDao::updateEntity(story);
    struct Case {
        const char* what;
        std::string body;
        int to;
    };
    const Case cases[] = {
        {"guild part", reply(0, 0), SCENE_EVENT_COMMUNITY_TOP},
        {"unread story", reply(0, 5, R"(,"beforeStoryId":"5901")"), SCENE_SCENARIO_SECOND_TOP},
        {"closed event", reply(7, 5), SCENE_TOP_PAGE},
    };
    for (const Case& c : cases) {
        eventtopstory::resetForTests();
        manager->types.clear();
        server->setReply(EventTopLayer::kApiPath, c.body);
        screen = openScreen<EventTopLayer>(EventTopLayer::kLayout);
        ASSERT_NE(screen, nullptr) << c.what;
        waitIdle();
        frames(2);
        screen->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(manager->types, std::vector<int>{c.to}) << c.what;
        close();
    }
}

// The back key closes the screen's message or presses the reward popup's button; a second
// one while that popup is still in its timeline passes over it and leaves for the top page.
TEST_F(EventTopLayerTest, TheBackKeyPassesOverAPopupInItsTimelineAndLeaves) {
    const std::string entry =
        R"({"rewardEventPoint":"100","pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]})";
    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<bool()> busy;
    };
    const Case cases[] = {
        {"a message", [&] { screen->viewSingleButtonPopup("message", "OK", nullptr, "EventTopMessage"); },
         [&] { return screen->getCurrentPopup() != nullptr; }},
        {"a reward popup without a result notice", [&] { screen->dispGuildRewardPopup(); },
         [&] { return screen->getParent()->getChildByName(EventTopLayer::kRewardPopupName) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(reply(0, 5, R"(,"guildPointRewardList":[)" + entry + "]")), nullptr);
        ASSERT_TRUE(manager->types.empty());
        c.show();
        frames(30);
        ASSERT_TRUE(c.busy());
        screen->keyBackClicked(nullptr); // closes it
        frames(1);
        ASSERT_TRUE(c.busy()) << "still in its closing timeline";
        EXPECT_TRUE(manager->types.empty());
        screen->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        close();
    }
}

TEST_F(EventTopLayerTest, TheEventTopOfARankingEventIsThisScreen) {
    registerEventScreens();
    MPlanEvent point;
    point.planEventId = 5002;
    point.planEventType = 3;
    MPlanEventDao::updateEntity(point);
    struct Case {
        std::int64_t eventId;
        bool ranking;
    };
    for (const Case& c : {Case{5001, true}, Case{5002, false}, Case{9999, false}}) {
        ConfigEvent::getInstance()->setEventId(c.eventId);
        engine::Layer* layer = PelmoraSceneFactory::build(*manager, SCENE_EVENT_TOP, nullptr);
        ASSERT_NE(layer, nullptr) << c.eventId;
        EXPECT_EQ(dynamic_cast<EventTopLayer*>(layer) != nullptr, c.ranking) << c.eventId;
        EXPECT_EQ(dynamic_cast<EventCommonTopLayer*>(layer) != nullptr, !c.ranking) << c.eventId;
    }
    PelmoraSceneFactory::unregisterAllScreens();
}

} // namespace
