// The point event's top from its layout against the fixture server: the page by event
// status, the reward popups of the reply in order, an unread story played once per visit;
// a refused top and the back key after it; and the rules it reads: the start button's
// target, the bonus-hour badge, the waiting date.
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kEvent = 3001;

MPlanEvent eventRow() {
    MPlanEvent row;
    row.planEventId = kEvent;
    row.planEventType = 3;
    row.planEventStartDate = "2020-01-01 00:00:00";
    row.planEventEndDate = "2037-12-31 23:59:59";
    row.playStartArea = 3002;
    // A before-story keeps the once-only notice shut, so the popups follow the page.
    row.planEventBeforeStoryId = 3901;
    return row;
}

std::string topReply(int status, const std::string& extra = "") {
    return R"({"status":0,"result":{"planEventType":3,"eventStatus":)" + std::to_string(status) +
           R"(,"eventId":"3001","eventPeriod":"p","nextPointRewardDto":{"currentPoint":"0",)"
           R"("isExistNextPointReward":1,"needItemCountForNextReward":"10"})" +
           extra + "}}";
}

class EventCommonTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        EventCommonTopLayer::resetForTests();
        MPlanEventDao::updateEntity(eventRow());
        ConfigEvent::getInstance()->setEventId(kEvent);
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        frames(2);
        EventCommonTopLayer::resetForTests();
        ScreenRequestTest::TearDown();
    }
    // Opens the top on the reply and lets it build (or leave).
    EventCommonTopLayer* open(const std::string& reply) {
        server->setReply(EventCommonTopLayer::kApiPath, reply);
        screen = openScreen<EventCommonTopLayer>(EventCommonTopLayer::kLayout);
        if (!screen) return nullptr;
        pumpUntil([this] { return screen->getNodeVisible("node_base") || !manager->types.empty(); }, 10s);
        frames(30); // the 0.5 s after the page
        return screen;
    }
    PartsBase* button() { return dynamic_cast<PartsBase*>(screen->getObject("ccb_eventBtn")); }
    EventRewardPopup* rewardPopup() {
        return dynamic_cast<EventRewardPopup*>(
            engine::Director::getInstance()->getRunningScene()->getChildByName(
                EventCommonTopLayer::kRewardPopupName));
    }
    EventCommonTopLayer* screen = nullptr;
};

TEST_F(EventCommonTopLayerTest, ThePageFollowsTheEventStatus) {
    struct Case {
        int status;
        const char* shown;
        const char* hidden;
        const char* state; // the action button's state node, or null
        bool home;
    };
    const Case cases[] = {
        {0, "node_param1", "node_prepare", "node_event_quest", false},
        {2, "node_param2", "node_event", "node_event_quest", false}, // no open area group: no way in
        {4, "node_prepare", "node_event_frame", "node_event_waiting", false},
        {9, nullptr, "node_base", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        manager->types.clear();
        ASSERT_NE(open(topReply(c.status)), nullptr);
        if (c.home) {
            frames(10);
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        } else {
            EXPECT_TRUE(manager->types.empty());
            EXPECT_TRUE(screen->getNodeVisible(c.shown));
            ASSERT_NE(button(), nullptr);
            EXPECT_TRUE(button()->getNodeVisible(c.state));
        }
        EXPECT_FALSE(screen->getNodeVisible(c.hidden));
        // The frame is made for a point event whatever the status it shows.
        engine::Node* frames = screen->getObject("node_event_frame");
        ASSERT_NE(frames, nullptr);
        EXPECT_EQ(frames->getChildrenCount(), c.home ? 0u : 1u);
        screen->removeFromParent();
        screen = nullptr;
        this->frames(2);
    }
}

// Each event's frame lies within the page's width, its buttons where a finger reaches them.
TEST_F(EventCommonTopLayerTest, EachEventsFrameIsCentredOnThePage) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    for (int type : {3, 4, 5}) {
        std::string reply = topReply(0);
        reply.replace(reply.find("\"planEventType\":3"), 17, "\"planEventType\":" + std::to_string(type));
        ASSERT_NE(open(reply), nullptr) << type;
        engine::Node* slot = screen->getObject("node_event_frame");
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->getChildrenCount(), 1u) << type;
        engine::Node* frame = slot->getChildren().front();
        const float left = frame->convertToWorldSpace(engine::Vec2::ZERO).x;
        const float right = frame->convertToWorldSpace(engine::Vec2(frame->getContentSize().width, 0)).x;
        EXPECT_GE(left, 0.f) << "plan type " << type;
        EXPECT_LE(right, width) << "plan type " << type;
        EXPECT_NEAR(left + right, width, 1.f) << "plan type " << type;
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

TEST_F(EventCommonTopLayerTest, GuildRewardsComeFirstThenThePointRewardsEachListCleared) {
    const std::string entry =
        R"({"rewardEventPoint":"100","pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]})";
    ASSERT_NE(open(topReply(0, R"(,"guildPointRewardList":[)" + entry + R"(],"pointRewardList":[)" + entry +
                                   "," + entry + "]")),
              nullptr);
    std::vector<std::string> subTitles;
    for (int i = 0; i < 4; ++i) {
        EventRewardPopup* popup = rewardPopup();
        if (!popup) break;
        subTitles.push_back(popup->getText("txt_sub_title"));
        popup->setName("shown");
        popup->invokeButtonEvent("btn_center");
        frames(10);
    }
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    EXPECT_EQ(subTitles, (std::vector<std::string>{texts->getCNLang("00398"), texts->getCNLang("00399"),
                                                   texts->getCNLang("00399")}));
    EXPECT_TRUE(ConfigEvent::getInstance()->getGuildPointRewardList().empty());
    EXPECT_TRUE(ConfigEvent::getInstance()->getPointRewardList().empty());
}

TEST_F(EventCommonTopLayerTest, AnUnreadStoryIsPlayedOncePerVisit) {
    MStory story;
    story.storyId = 3901;
    MStoryDao::updateEntity(story);
    const std::string reply = topReply(0, R"(,"beforeStoryId":"3901")");
    ASSERT_NE(open(reply), nullptr);
    frames(20);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    EXPECT_FALSE(screen->getNodeVisible("node_base"));
    screen->removeFromParent();
    screen = nullptr;
    frames(2);
    // Back from the reader with the story still unread: the page, not the reader again.
    manager->types.clear();
    ASSERT_NE(open(reply), nullptr);
    frames(20);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_TRUE(screen->getNodeVisible("node_base"));
}

TEST_F(EventCommonTopLayerTest, TheBackKeyWhileTheStoryIsOnItsWayMakesNoSecondChange) {
    MStory story;
    story.storyId = 3901;
    MStoryDao::updateEntity(story);
    server->setReply(EventCommonTopLayer::kApiPath, topReply(0, R"(,"beforeStoryId":"3901")"));
    screen = openScreen<EventCommonTopLayer>(EventCommonTopLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    waitIdle();
    frames(2);
    screen->keyBackClicked(nullptr); // the reader opens 0.5 s after the reply
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
}

TEST_F(EventCommonTopLayerTest, TheStartButtonLeadsByTheEventsEntry) {
    MAreaGroup group;
    group.areaGroupId = 77;
    group.planEventId = 2999; // the event this one reruns
    MAreaGroupDao::updateEntity(group);
    MKeyquest keyquest;
    keyquest.keyquestId = 30;
    MKeyquestDao::updateEntity(keyquest);
    struct Case {
        std::int64_t base;
        int startArea, keyquestId;
        int scene;
        std::int64_t id;
    };
    const Case cases[] = {
        {2999, 3002, 30, SCENE_QUEST_MAP_DETAIL, 77}, // the rerun's area group first
        {2999, 0, 30, SCENE_KEYQUEST_QUEST_LIST, 30}, // no start area: the group is not looked at
        {0, 3002, 31, SCENE_QUEST_LIST, 3002},        // an unknown key quest
        {0, 0, 0, SCENE_QUEST_LIST, 0},               // neither: area 0's list, as the rule stands
    };
    for (const Case& c : cases) {
        MPlanEvent row = eventRow();
        row.basePlanEventId = c.base;
        row.playStartArea = c.startArea;
        row.playKeyquestId = c.keyquestId;
        const EventCommonTopLayer::StartTarget t = EventCommonTopLayer::startTarget(row, kEvent);
        EXPECT_EQ(t.sceneType, c.scene) << c.startArea << "/" << c.keyquestId;
        EXPECT_EQ(t.id, c.id) << c.startArea << "/" << c.keyquestId;
    }
}

std::int64_t today(int hour, int minute) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

TEST(EventCommonTopLayerBonusBadge, RunningOrTheNextHourInsideTheEvent) {
    const std::string start = "2020-01-01 00:00:00", end = "2037-12-31 23:59:59";
    struct Case {
        int hour, minute, first, second;
        std::int64_t period;
        bool running;
        int next;
    };
    const Case cases[] = {
        {12, 30, 12, 20, 3600, true, -1},  {13, 30, 12, 20, 3600, false, 20},
        {21, 30, 12, 20, 3600, false, 12}, {20, 30, 12, 20, 3600, true, -1},
        {13, 30, 20, 12, 3600, false, 20}, // the two hours swapped
        {0, 30, 5, 23, 7200, true, -1},    // yesterday's 23:00 still runs
        {12, 30, 12, 20, 0, false, 20},    // no period length: never runs
    };
    for (const Case& c : cases) {
        const EventCommonTopLayer::BonusBadge b = EventCommonTopLayer::bonusBadgeAt(
            today(c.hour, c.minute), c.first, c.second, c.period, start, end);
        EXPECT_EQ(b.running, c.running) << c.hour << ":" << c.minute;
        EXPECT_EQ(b.nextHour, c.next) << c.hour << ":" << c.minute;
    }
    // The next hour outside the event's dates: no badge, no later day tried.
    const EventCommonTopLayer::BonusBadge over = EventCommonTopLayer::bonusBadgeAt(
        today(13, 30), 12, 20, 3600, start, DateUtil::format("%Y-%m-%d %H:%M:%S", today(19, 0)));
    EXPECT_FALSE(over.running);
    EXPECT_EQ(over.nextHour, -1);
}

TEST(EventCommonTopLayerWaitingDate, MonthAndDayWithoutMillisecondsOrZeros) {
    EXPECT_EQ(EventCommonTopLayer::waitingDateText("2026-03-05 12:00:00.000+0900"), "3/5");
    EXPECT_EQ(EventCommonTopLayer::waitingDateText("2026-11-21 08:00:00"), "11/21");
    EXPECT_EQ(EventCommonTopLayer::waitingDateText("soon"), "");
}

} // namespace

// A refused top builds no page and shows the error; the back key then closes it and, the last
// result being a failure, goes to the title rather than staying on an empty page.
TEST_F(EventCommonTopLayerTest, ARefusedTopShowsTheErrorAndTheBackKeyGoesToTheTitle) {
    server->setReply(EventCommonTopLayer::kApiPath, R"({"status":61})");
    screen = openScreen<EventCommonTopLayer>(EventCommonTopLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    pumpUntil(
        [this] {
            PelmoraPopupBase* error = screen->getCurrentPopup();
            return error && error->isOpen();
        },
        10s);
    PelmoraPopupBase* error = screen->getCurrentPopup();
    ASSERT_TRUE(error && error->isOpen()) << "the refusal is shown";
    EXPECT_FALSE(screen->getNodeVisible("node_base")) << "no page on a refusal";
    EXPECT_TRUE(manager->types.empty());
    frames(30);
    screen->keyBackClicked(nullptr);
    frames(30);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
}
