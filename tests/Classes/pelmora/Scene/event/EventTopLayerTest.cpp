// The ranking event's top from its layout against the fixture server: the page by event
// status (running, tallying, fixed with its rewards, closed), the forward to the guild top
// when the event has a guild part, and an unread story played first; the event top's scene
// type opens this screen for a ranking event and the common top for the others.
#include "Classes/pelmora/Scene/event/EventTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventScreens.h"
#include "Classes/pelmora/Scene/event/EventTopStory.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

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
TEST_F(EventTopLayerTest, AnUnreadStoryIsPlayedOncePerVisit) {
    MStory story;
    story.storyId = 5901;
    MStoryDao::updateEntity(story);
    const std::string body = reply(0, 5, R"(,"beforeStoryId":"5901")");
    ASSERT_NE(open(body), nullptr);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    close();
    // Back from the reader with the story still unread: the page, not the reader again (and
    // again, with the top and the reader opening each other for ever).
    ASSERT_NE(open(body), nullptr);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_TRUE(screen->getNodeVisible("node_base"));
}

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

// Each way out of the running page, pressed twice: one change to its screen, with what that
// screen is given. The event button goes to the event's area group, else its key quest, else
// its start area's quest list.
TEST_F(EventTopLayerTest, EachButtonLeavesOnceForItsScreen) {
    auto press = [this](const char* name) {
        return [this, name] {
            auto* button = dynamic_cast<engine::ControlButton*>(screen->getObject(name));
            ASSERT_NE(button, nullptr) << name;
            screen->btnEvent(button, PartsBase::kTouchUpInside);
        };
    };
    auto eventButton = [this] {
        auto* part = dynamic_cast<PartsBase*>(screen->getObject("ccb_eventBtn"));
        ASSERT_NE(part, nullptr);
        part->invokeButtonEvent("btn_event_quest");
    };
    auto withKeyquest = [] {
        MKeyquest keyquest;
        keyquest.keyquestId = 77;
        MKeyquestDao::updateEntity(keyquest);
        MPlanEvent row = MPlanEventDao::selectById(5001);
        row.playKeyquestId = 77;
        MPlanEventDao::updateEntity(row);
    };
    auto withAreaGroup = [] {
        MAreaGroup group;
        group.areaGroupId = 88;
        group.planEventId = 5001;
        MAreaGroupDao::updateEntity(group);
    };
    struct Case {
        const char* what;
        std::function<void()> prepare, press;
        int to;
    };
    const Case cases[] = {
        {"ranking", [] {}, press("btn_ranking"), SCENE_EVENT_RANKING},
        {"reward list", [] {}, press("btn_reward"), SCENE_EVENT_COMMUNITY_REWARD},
        {"gacha", [] {}, press("btn_gacha"), SCENE_GACHA_TOP},
        {"event quests: start area", [] {}, eventButton, SCENE_QUEST_LIST},
        {"event quests: key quest", withKeyquest, eventButton, SCENE_KEYQUEST_QUEST_LIST},
        {"event quests: area group first", withAreaGroup, eventButton, SCENE_QUEST_MAP_DETAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ConfigGacha::getInstance()->setGachaMode(GachaKinds::GACHA_MODE_EVENT);
        ASSERT_NE(open(reply(0, 5)), nullptr);
        ASSERT_TRUE(manager->types.empty());
        c.press();
        c.press();
        frames(60);
        ASSERT_EQ(manager->types, std::vector<int>{c.to});
        if (c.to == SCENE_GACHA_TOP) {
            auto* parameter = dynamic_cast<GachaLayerParameter*>(manager->parameters.back().get());
            ASSERT_NE(parameter, nullptr);
            EXPECT_EQ(parameter->backSceneType, SCENE_EVENT_TOP);
            EXPECT_EQ(ConfigGacha::getInstance()->getGachaMode(), GachaKinds::GACHA_MODE_PRINCE);
        }
        if (c.to == SCENE_QUEST_MAP_DETAIL) {
            EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 88);
        }
        if (c.to == SCENE_KEYQUEST_QUEST_LIST) {
            EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 77);
        }
        close();
    }
}

// A fixed ranking event with more rewards: two take the second and third places, three close
// up by half a step each, five fill only the four slots; an added reward brings its notice.
TEST_F(EventTopLayerTest, TheFixedPageSpacesItsRewardsAndNamesAnAddedOne) {
    ASSERT_NE(open(reply(0, 5)), nullptr);
    std::map<std::string, float> x;
    std::map<std::string, float> y;
    for (const char* m : {"node_item1", "node_item2", "node_item3", "ccb_reward4"}) {
        x[m] = screen->getNodePositionX(m);
        y[m] = screen->getNodePosition(m).y;
    }
    close();
    ASSERT_NE(x["node_item1"], x["node_item2"]);
    ASSERT_NE(x["node_item2"], x["node_item3"]);
    auto rewards = [](int n) {
        std::string list = R"(,"addRewardFlg":true,"rewardResultDtoList":[)";
        for (int i = 0; i < n; ++i)
            list += std::string(i ? "," : "") + R"({"objectType":2,"objectId":"1","count":)" +
                    std::to_string(i + 1) + "}";
        return list + "]";
    };
    struct Case {
        int n;
        float item1, item2;
        bool item3, slot4;
    };
    const Case cases[] = {
        {2, x["node_item2"], x["node_item3"], false, false},
        {3, (x["node_item1"] + x["node_item2"]) / 2, (x["node_item2"] + x["node_item3"]) / 2, true, false},
        {5, x["node_item1"], x["node_item2"], true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ASSERT_NE(open(reply(2, 5, rewards(c.n))), nullptr);
        EXPECT_FLOAT_EQ(screen->getNodePositionX("node_item1"), c.item1);
        EXPECT_FLOAT_EQ(screen->getNodePositionX("node_item2"), c.item2);
        if (c.n == 2) {
            EXPECT_FLOAT_EQ(screen->getNodePosition("node_item1").y, y["node_item2"]);
        }
        EXPECT_EQ(screen->getNodeVisible("node_item3"), c.item3);
        EXPECT_EQ(screen->getNodeVisible("ccb_reward4"), c.slot4);
        engine::Node* notice = screen->getParent()->getChildByName(EventTopLayer::kResultNotifyPopupName);
        EXPECT_NE(notice, nullptr) << "a ranking event names its added reward";
        if (notice) notice->removeFromParent();
        close();
    }
}

// A point event has no ranking: its point takes the rank's place on every page, its rewards
// area the ranking's, and a fixed page names no added reward; a fixed ranking event without
// rewards says it has ended and drops the rewards' notice.
TEST_F(EventTopLayerTest, APointEventShowsItsPointInTheRanksPlaceAndNoResultNotice) {
    ASSERT_NE(open(reply(0, 5)), nullptr);
    std::map<std::string, engine::Vec2> at;
    for (const char* m : {"node_ranking", "node_param_event", "node_param_event3"})
        at[m] = screen->getNodePosition(m);
    close();
    const auto pointReply = [](int status) {
        std::string body = reply(status, 5,
                                 R"(,"addRewardFlg":true,"rewardResultDtoList":[)"
                                 R"({"objectType":2,"objectId":"1","count":3}])");
        body.replace(body.find(R"("planEventType":1)"), 17, R"("planEventType":3)");
        return body;
    };
    struct Case {
        int status;
        const char* moved; // the point's node, placed where the rank's was
        const char* rankPlace;
        const char* hiddenRank;
    };
    const Case cases[] = {
        {0, "node_param_point", "node_param_event", "node_param_rank"},
        {1, "node_param_point3", "node_param_event3", "node_param_rank3"},
        {2, nullptr, nullptr, "node_param_rank2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_NE(open(pointReply(c.status)), nullptr);
        EXPECT_TRUE(screen->getNodeVisible("node_base"));
        EXPECT_FALSE(screen->getNodeVisible("node_ranking"));
        EXPECT_EQ(screen->getNodePosition("node_reward"), at["node_ranking"]);
        EXPECT_FALSE(screen->getNodeVisible(c.hiddenRank));
        if (c.moved) {
            EXPECT_EQ(screen->getNodePosition(c.moved), at[c.rankPlace]);
        }
        if (c.status == 2) {
            EXPECT_EQ(screen->getText("txt_point2"), "1,234");
            EXPECT_TRUE(screen->getNodeVisible("txt_ended_event2"));
            EXPECT_FALSE(screen->getNodeVisible("node_reward2"));
        }
        EXPECT_EQ(screen->getParent()->getChildByName(EventTopLayer::kResultNotifyPopupName), nullptr);
        close();
    }

    ASSERT_NE(open(reply(2, 5, R"(,"addRewardFlg":false,"rewardResultDtoList":[])")), nullptr);
    EXPECT_TRUE(screen->getNodeVisible("txt_ended_event2"));
    EXPECT_FALSE(screen->getNodeVisible("node_reward2"));
    EXPECT_FALSE(screen->getNodeVisible("txt_notice"));
    for (const char* slot : {"ccb_reward1", "ccb_reward2", "ccb_reward3", "ccb_reward4"})
        EXPECT_FALSE(screen->getNodeVisible(slot)) << slot;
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
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

} // namespace
