// The point event's top from its layout against the fixture server: the page by event
// status, the reward popups of the reply in order, an unread story played once per visit;
// a refused top and the back key after it; and the rules it reads: the start button's
// target, the bonus-hour badge, the waiting date.
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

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

// The caption's back: from the key-quest area back there, from the movie or without a previous
// screen to the top page, from any other screen to that one.
TEST_F(EventCommonTopLayerTest, TheCaptionBackReturnsByThePreviousScreen) {
    const struct {
        int previous; // 0: none in the history
        int to;
    } cases[] = {{SCENE_KEYQUEST_AREA, SCENE_KEYQUEST_AREA},
                 {SCENE_MOVIE, SCENE_TOP_PAGE},
                 {0, SCENE_TOP_PAGE},
                 {SCENE_QUEST_MAP_DETAIL, SCENE_QUEST_MAP_DETAIL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
        if (c.previous) history->standIn(c.previous, SCENE_EVENT_TOP);
        ASSERT_NE(open(topReply(0)), nullptr);
        history->types.clear();
        screen->pressedBack(nullptr);
        frames(30);
        EXPECT_EQ(history->types, std::vector<int>{c.to});
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
        ApplicationManager::getInstance()->clearSceneHistory();
        ApplicationManager::getInstance()->setSceneManager(manager);
    }
}

// The caption's back while the caption hides for a screen chosen on the page: the player goes
// back, and the chosen screen does not follow.
TEST_F(EventCommonTopLayerTest, TheCaptionBackWhileTheCaptionLeavesGoesBackOnly) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    history->standIn(SCENE_QUEST_LIST, SCENE_EVENT_TOP);
    ASSERT_NE(open(topReply(0)), nullptr);
    engine::Node* frames = screen->getObject("node_event_frame");
    ASSERT_TRUE(frames && frames->getChildrenCount() == 1u);
    auto* frame = dynamic_cast<PointEventFrameNode*>(frames->getChildren().front());
    ASSERT_NE(frame, nullptr);
    auto* rewards = dynamic_cast<engine::ControlButton*>(frame->getObject("btn_reward_list"));
    ASSERT_NE(rewards, nullptr);
    history->types.clear();
    // Leaves for the reward list once the caption has hidden.
    rewards->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(screen->getIsMovePage());
    screen->pressedBack(nullptr);
    this->frames(60);
    EXPECT_EQ(history->types, std::vector<int>{SCENE_QUEST_LIST});
    screen->removeFromParent();
    screen = nullptr;
    this->frames(2);
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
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

// A back key while a reward popup, the notice or the story popup is still opening or closing
// passes over it: with nothing else above the page, it leaves for the top page.
TEST_F(EventCommonTopLayerTest, ABackKeyPassesOverAPopupInItsTimelineAndLeaves) {
    const std::string entry =
        R"({"rewardEventPoint":"100","pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]})";
    struct Case {
        const char* name;
        std::string rewards;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"the last reward popup closing", R"(,"pointRewardList":[)" + entry + "]", [] {}},
        {"the notice closing", "",
         [&] {
             server->setReply("account/information/detail", R"({"status":0,"result":{}})");
             screen->dispEventDetailPopup(1);
             auto* notice = dynamic_cast<InformationPopup*>(screen->getChildByName("InformationPopup"));
             ASSERT_NE(notice, nullptr);
             ASSERT_TRUE(pumpUntil([&] { return notice->isOpen(); }, 10s));
         }},
        {"the story popup closing", "",
         [&] {
             screen->dispEventStoryPopup();
             frames(30);
             ASSERT_NE(screen->getParent()->getChildByName(EventCommonTopLayer::kStoryPopupName), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(topReply(0, c.rewards)), nullptr);
        c.show();
        frames(30);
        manager->types.clear();
        screen->keyBackClicked(nullptr); // closes it (presses the reward popup's button)
        frames(1);                       // in its closing timeline
        EXPECT_TRUE(manager->types.empty());
        screen->keyBackClicked(nullptr);
        pumpUntil([&] { return !manager->types.empty(); }, 5s);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        screen->removeFromParent();
        screen = nullptr;
        frames(30);
    }
}

void displayCard(std::int64_t eventCardId, int seqNo, std::int64_t cardId) {
    MEventCard card;
    card.eventCardId = eventCardId;
    card.planEventId = kEvent;
    card.eventCardType = EventCardType::TopPrince;
    card.seqNo = seqNo;
    card.cardId = cardId;
    MEventCardDao::updateEntity(card);
}

// The first pair stands until two princes have once been shown; later visits try the second
// pair and fall back to the first without it. One prince stands alone at a quarter width.
TEST_F(EventCommonTopLayerTest, ThePrincesComeFromTheFirstPairThenTheSecond) {
    displayCard(11, 1, 7000011);
    displayCard(12, 2, 7000012);
    struct Visit {
        const char* what;
        int addSeq3; // a seqNo 3 card added before the visit
        std::vector<std::int64_t> cards;
    };
    const Visit visits[] = {
        {"first visit: the first pair", 0, {7000011, 7000012}},
        {"no second pair: the first again", 0, {7000011, 7000012}},
        {"only seqNo 3 of the second pair: one prince", 1, {7000013}},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        if (v.addSeq3) displayCard(13, 3, 7000013);
        ASSERT_NE(open(topReply(0)), nullptr);
        std::vector<std::int64_t> shown;
        for (const MEventCard& card : testsupport::TestAccess::displayListOf(*screen))
            shown.push_back(card.cardId);
        EXPECT_EQ(shown, v.cards);
        engine::Node* princes = screen->getObject("node_prince");
        ASSERT_NE(princes, nullptr);
        std::vector<float> xs;
        for (engine::Node* child : princes->getChildren())
            if (dynamic_cast<EventTopPrinceNode*>(child)) xs.push_back(child->getPositionX());
        ASSERT_EQ(xs.size(), v.cards.size());
        const float width = screen->getNodeContentSizeWidth("node_position_top");
        if (xs.size() == 1)
            EXPECT_FLOAT_EQ(xs[0], width * 0.25f);
        else
            EXPECT_FLOAT_EQ(xs[1], width * 0.5f);
        EXPECT_TRUE(testsupport::TestAccess::princeRandomDispOf<EventCommonTopLayer>());
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// The partner button of an escort event asks for the quest still to clear and never opens
// the partner choice then; with nothing to clear it leaves for the choice once.
TEST_F(EventCommonTopLayerTest, ThePartnerButtonAsksForTheQuestFirstOrLeavesForTheChoice) {
    MPlanEvent row = eventRow();
    row.escortFlg = 1;
    MPlanEventDao::updateEntity(row);
    displayCard(501, 0, 7000501);
    MQuest quest;
    quest.questId = 9001;
    quest.questName = "The old bridge";
    MQuestDao::updateEntity(quest);
    for (const bool mustClear : {true, false}) {
        SCOPED_TRACE(mustClear ? "a quest to clear" : "free to change");
        manager->types.clear();
        const std::string escort =
            std::string(
                R"(,"eventEscortStatusDto":{"escortStatus":0,"escortPrinceStatusDtoList":[)"
                R"({"escortPrinceStatus":2,"eventCardId":"9"},{"escortPrinceStatus":1,"eventCardId":"501"}])") +
            (mustClear ? R"(,"battleClearEscortQuest":{"questId":"9001"}})" : "}");
        ASSERT_NE(open(topReply(0, escort)), nullptr);
        EXPECT_EQ(testsupport::TestAccess::escortCardIdOf(*screen), 501);
        ASSERT_EQ(testsupport::TestAccess::displayListOf(*screen).size(), 1u);
        auto* partner = dynamic_cast<PartsBase*>(screen->getObject("btn_partner"));
        ASSERT_NE(partner, nullptr);
        EXPECT_TRUE(partner->isVisible());
        ASSERT_NE(button(), nullptr);
        EXPECT_TRUE(button()->getNodeVisible("node_event_quest")) << "the start button stands beside it";
        partner->invokeButtonEvent("btn_partner");
        frames(60);
        PelmoraPopupBase* popup = screen->getCurrentPopup();
        if (mustClear) {
            ASSERT_TRUE(popup && popup->isOpen()) << "the quest is named first";
            EXPECT_TRUE(manager->types.empty());
            EXPECT_FALSE(screen->getIsMovePage());
            // The back key closes it; a second one while it closes passes over it and leaves.
            screen->keyBackClicked(nullptr);
            frames(1);
            EXPECT_TRUE(manager->types.empty());
            screen->keyBackClicked(nullptr);
            frames(60);
            EXPECT_EQ(screen->getCurrentPopup(), nullptr);
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        } else {
            EXPECT_FALSE(popup && popup->isOpen());
            partner->invokeButtonEvent("btn_partner"); // a second tap while leaving
            frames(60);
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_PARTNER_SELECT});
        }
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// A present waits for the escort: the button shows only its present face under the guide arrow;
// with a known completion area it leads once to that area's quests, else it only sounds.
TEST_F(EventCommonTopLayerTest, TheEscortsPresentLeadsOnceToItsAreaWhenTheAreaIsKnown) {
    MPlanEvent row = eventRow();
    row.escortFlg = 1;
    row.escortCompAreaId = 4100;
    MPlanEventDao::updateEntity(row);
    displayCard(501, 0, 7000501);
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "known area" : "unknown area");
        manager->types.clear();
        ConfigQuest::getInstance()->keyquestId = 0;
        if (known) {
            MKeyquest area;
            area.keyquestId = 4100;
            MKeyquestDao::updateEntity(area);
        } else {
            MKeyquestDao::getInstance()->resetEntities(nullptr, false, false);
        }
        ASSERT_NE(
            open(topReply(0, R"(,"eventEscortStatusDto":{"escortStatus":1,"escortPrinceStatusDtoList":[]})")),
            nullptr);
        PartsBase* part = button();
        ASSERT_NE(part, nullptr);
        for (const char* state : {"node_event_quest", "node_escort_select_partner", "node_escort_present",
                                  "node_event_prologue", "node_event_waiting"})
            EXPECT_EQ(part->getNodeVisible(state), std::string(state) == "node_escort_present") << state;
        engine::Node* arrow = screen->getObject("node_arrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_FALSE(arrow->getChildren().empty()) << "the guide arrow";
        part->invokeButtonEvent("btn_escort_present");
        part->invokeButtonEvent("btn_escort_present");
        frames(60);
        if (known) {
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_KEYQUEST_QUEST_LIST});
            EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 4100);
        } else {
            EXPECT_TRUE(manager->types.empty());
            EXPECT_FALSE(screen->getIsMovePage());
        }
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// The escort partner alone: its music by the card's cue, its voice kind by the escort status
// (34 while choosing, 36 once completed) both at random on the page and on a tap, and a tap
// before it has faded in does nothing.
TEST_F(EventCommonTopLayerTest, TheEscortPartnerSpeaksInItsKindOnlyOnceItHasFadedIn) {
    SoundCues sounds({{1, "11005", 300, false, 1, 0},
                      {2, "00002", 9000, true, 0, 0},
                      {3, "31001", 9000, true, 0, 0},
                      {4, "vesc34", 3000, false, 2, 0},
                      {5, "vesc36", 3000, false, 2, 0}});
    MPlanEvent row = eventRow();
    row.escortFlg = 1;
    MPlanEventDao::updateEntity(row);
    displayCard(501, 0, 7000501);
    for (const auto& [kind, file] : {std::pair{34, "vesc34"}, std::pair{36, "vesc36"}})
        testsupport::cardVoice(7000501, kind, 9000 + kind, file);
    struct Case {
        int escortStatus;
        const char* bgm; // the card's cue
        const char* played;
        const char* voice;
    };
    const Case cases[] = {{0, "31001", "31001", "vesc34"}, {2, "39999", "00002", "vesc36"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escortStatus);
        MEventCardSceneConfig scene;
        scene.eventCardId = 501;
        scene.eventTopBgmId = c.bgm;
        MEventCardSceneConfigDao::updateEntity(scene);
        sounds.started();
        ASSERT_NE(
            open(topReply(
                0, R"(,"eventEscortStatusDto":{"escortStatus":)" + std::to_string(c.escortStatus) +
                       R"(,"escortPrinceStatusDtoList":[{"escortPrinceStatus":4,"eventCardId":"501"}]})")),
            nullptr);
        EXPECT_EQ(PelmoraSoundManager::getInstance()->getCurrentBgmCueName(), c.played);
        const auto voices = [&] {
            std::vector<std::string> v;
            for (const std::string& cue : sounds.started())
                if (cue != "00002" && cue != "31001") v.push_back(cue);
            return v;
        };
        EXPECT_EQ(voices(), std::vector<std::string>{c.voice}) << "the voice at random on the page";
        EventTopPrinceNode* prince = nullptr;
        if (engine::Node* princes = screen->getObject("node_prince"))
            for (engine::Node* child : princes->getChildren())
                if (auto* p = dynamic_cast<EventTopPrinceNode*>(child)) prince = p;
        ASSERT_NE(prince, nullptr);
        engine::Node* area = screen->getObject("node_prince_effect_center");
        ASSERT_NE(area, nullptr);
        engine::Touch touch;
        touch.setTouchInfo(0, area->getPosition() + engine::Vec2(area->getContentSize().width / 2,
                                                                 area->getContentSize().height / 2));
        if (!prince->getFadeInFinishedFlg()) {
            screen->onTouchBegan(&touch, nullptr);
            EXPECT_TRUE(voices().empty()) << "a tap before the fade-in";
        }
        ASSERT_TRUE(pumpUntil([&] { return prince->getFadeInFinishedFlg(); }, 5s));
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
        frames(2);
        screen->onTouchBegan(&touch, nullptr);
        frames(2);
        EXPECT_EQ(voices(), (std::vector<std::string>{"11005", c.voice}));
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
    MCardVoiceDao::destroyInstance();
    MVoiceDao::destroyInstance();
    MEventCardSceneConfigDao::destroyInstance();
}

// Two princes: a tap on the one speaking stops his voice, a tap on the other, or on the first
// while the second speaks, starts a new voice of the prince tapped.
TEST_F(EventCommonTopLayerTest, ATapOnTheSpeakingPrinceStopsHimAndOnTheOtherLetsHimSpeak) {
    SoundCues sounds({{1, "11005", 300, false, 1, 0},
                      {2, "00002", 9000, true, 0, 0},
                      {3, "va32", 60000, false, 2, 0},
                      {4, "vb32", 60000, false, 2, 0}});
    displayCard(11, 1, 7000011);
    displayCard(12, 2, 7000012);
    for (const auto& [card, file] : {std::pair{7000011LL, "va32"}, std::pair{7000012LL, "vb32"}})
        testsupport::cardVoice(card, 32, card, file);
    ASSERT_NE(open(topReply(0)), nullptr);
    ASSERT_EQ(testsupport::TestAccess::displayListOf(*screen).size(), 2u);
    frames(5);
    sounds.started();
    const auto tap = [&](const char* member) {
        engine::Node* area = screen->getObject(member);
        ASSERT_NE(area, nullptr);
        engine::Touch touch;
        touch.setTouchInfo(0, area->getPosition() + engine::Vec2(area->getContentSize().width / 2,
                                                                 area->getContentSize().height / 2));
        screen->onTouchBegan(&touch, nullptr);
        frames(2);
    };
    const auto starts = [&] {
        std::vector<std::string> v;
        for (const std::string& cue : sounds.started())
            if (cue != "00002") v.push_back(cue);
        return v;
    };
    struct Step {
        const char* area;
        std::vector<std::string> started;
        bool speaking; // a voice plays afterwards
    };
    const Step steps[] = {
        {"node_prince_effect1", {"11005", "va32"}, true},
        {"node_prince_effect1", {"11005"}, false}, // his own voice: stopped
        {"node_prince_effect2", {"11005", "vb32"}, true},
        {"node_prince_effect1", {"11005", "va32"}, true}, // the other speaks: a new voice
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.area);
        tap(step.area);
        EXPECT_EQ(starts(), step.started);
        EXPECT_EQ(PelmoraSoundManager::getInstance()->isPlayingVOICE(), step.speaking);
    }
    MCardVoiceDao::destroyInstance();
    MVoiceDao::destroyInstance();
}

// Without a before-story the first visit opens the event's notice and shows the reward popups
// only when it closes; a later visit opens no notice and shows them at once.
TEST_F(EventCommonTopLayerTest, TheNoticeOpensOnceAndTheRewardsFollowItsClosing) {
    MPlanEvent row = eventRow();
    row.planEventBeforeStoryId = 0;
    MPlanEventDao::updateEntity(row);
    server->setReply("account/information/detail", R"({"status":0,"result":{}})");
    const std::string rewards =
        R"(,"pointRewardList":[{"rewardEventPoint":"100","pointRewardResultDtoList":[)"
        R"({"objectType":2,"objectId":"1","count":1}]}])";
    for (const bool firstVisit : {true, false}) {
        SCOPED_TRACE(firstVisit ? "first visit" : "later visit");
        ASSERT_NE(open(topReply(0, rewards)), nullptr);
        pumpUntil([] { return !ApplicationManager::getInstance()->isLocked(); }, 10s);
        frames(30);
        auto* notice = dynamic_cast<InformationPopup*>(screen->getChildByName("InformationPopup"));
        if (firstVisit) {
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->isOpen());
            EXPECT_EQ(rewardPopup(), nullptr) << "the rewards wait for the notice";
            screen->keyBackClicked(nullptr);
            frames(60);
            EXPECT_EQ(notice->getPopupStatus(), InformationPopup::CLOSED);
        } else {
            EXPECT_EQ(notice, nullptr);
        }
        EventRewardPopup* popup = rewardPopup();
        ASSERT_NE(popup, nullptr);
        popup->invokeButtonEvent("btn_center");
        frames(30);
        EXPECT_TRUE(manager->types.empty());
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// While the notice opens or is open the page's buttons do nothing: the rules asked for then
// would replace the prince's notice under the player's finger. Once it has closed they act again.
TEST_F(EventCommonTopLayerTest, TheButtonsWaitWhileTheNoticeOpensOrIsOpen) {
    server->setReply("account/information/detail", R"({"status":0,"result":{}})");
    ASSERT_NE(open(topReply(0, R"(,"princeInformationId":11,"informationId":12)")), nullptr);
    auto asked = [this](int id) {
        int n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            n += r.apiPath == "account/information/detail" &&
                 r.paramText.find("\"informationId\":" + std::to_string(id)) != std::string::npos;
        return n;
    };
    auto press = [this](const char* name) {
        screen->btnEvent(screen->getObject(name), PartsBase::kTouchUpInside);
    };
    press("btn_introduction");
    auto* notice = dynamic_cast<InformationPopup*>(screen->getChildByName("InformationPopup"));
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->getPopupStatus(), InformationPopup::CLOSED);
    press("btn_rule"); // while it opens
    frames(60);
    ASSERT_EQ(notice->getPopupStatus(), InformationPopup::OPEN);
    press("btn_rule"); // while it is open
    waitIdle();
    EXPECT_EQ(asked(11), 1);
    EXPECT_EQ(asked(12), 0);
    screen->keyBackClicked(nullptr);
    frames(60);
    ASSERT_EQ(notice->getPopupStatus(), InformationPopup::CLOSED);
    press("btn_rule");
    waitIdle();
    EXPECT_EQ(asked(12), 1);
    EXPECT_NE(notice->getPopupStatus(), InformationPopup::CLOSED);
}

// The reply's effect names are layout files of the resources: one that climbs out of them or is
// absolute is refused and the page goes on without it; a plain one is loaded.
TEST_F(EventCommonTopLayerTest, EffectNamesOutsideTheResourcesAreNotLoaded) {
    testsupport::TempDir tmp("pelmora-effects");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream layout(std::string(src ? src : ".") + "/resources/ccbi/parts/common/SwipeLeft.ccbi");
    const std::string content(std::istreambuf_iterator<char>(layout), {});
    ASSERT_FALSE(content.empty());
    tmp.write("x.ccbi", content);
    tmp.write("a/b/keep", "");
    engine::FileUtils::getInstance()->addSearchPath(tmp.file("a/b/"));
    const struct {
        std::string name;
        std::size_t loaded;
    } cases[] = {{"../../x.ccbi", 0}, {tmp.file("x.ccbi"), 0}, {"ccbi/parts/common/SwipeLeft.ccbi", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(
            open(topReply(0, ",\"effectFile\":\"" + c.name + "\",\"frontEffectFile\":\"" + c.name + "\"")),
            nullptr);
        EXPECT_TRUE(screen->getNodeVisible("node_base")) << "the page goes on";
        for (const char* holder : {"node_background_effect", "node_front_effect"}) {
            engine::Node* node = screen->getObject(holder);
            ASSERT_NE(node, nullptr) << holder;
            EXPECT_EQ(node->getChildrenCount(), c.loaded) << holder;
        }
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// The action button by status and prologue: the start button leads into the quests, an unread
// prologue replaces it (also before the start) and plays the prologue, a read one leaves the
// waiting button with the start date. Each leads once however often it is tapped.
// The prologue chosen while a request is out: its change waits for the lock, and back pressed
// meanwhile queues no second change behind it.
TEST_F(EventCommonTopLayerTest, TheBackWhileThePrologueChangeIsHeldQueuesNothing) {
    struct HeldChanges : IWaitManager {
        void waitrunWithScene(const SceneBuildInfo&) override { ++count; }
        void waitchangeScene(const SceneBuildInfo&) override { ++count; }
        void waitPushScene(const SceneBuildInfo&) override { ++count; }
        void waitPopScene() override { ++count; }
        void waitChangePreviousScene() override { ++count; }
        int count = 0;
    } held;
    MStory prologue;
    prologue.storyId = 3950;
    MStoryDao::updateEntity(prologue);
    MPlanEvent row = eventRow();
    row.planEventAnnounceStoryId = prologue.storyId;
    MPlanEventDao::updateEntity(row);
    TStoryStatus status;
    status.accountId = PlatformUtils::getAccountId<long long>();
    status.storyId = prologue.storyId;
    status.playStatus = 1;
    TStoryStatusDao::updateEntity(status);
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    history->standIn(SCENE_QUEST_LIST, SCENE_EVENT_TOP);
    ASSERT_NE(open(topReply(0)), nullptr);
    PartsBase* part = button();
    ASSERT_NE(part, nullptr);
    auto* control = dynamic_cast<engine::ControlButton*>(part->getObject("btn_event_prologue"));
    ASSERT_NE(control, nullptr);
    ApplicationManager* app = ApplicationManager::getInstance();
    IWaitManager* before = app->getWaitManager();
    app->setWaitManager(&held);
    app->lock(); // a reply is on its way
    control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    screen->pressedBack(nullptr);
    frames(30);
    app->unLock();
    app->setWaitManager(before);
    EXPECT_EQ(held.count, 1);
    screen->removeFromParent();
    screen = nullptr;
    frames(2);
    app->clearSceneHistory();
    app->setSceneManager(manager);
}

TEST_F(EventCommonTopLayerTest, TheActionButtonStartsOrPlaysTheUnreadPrologueOnce) {
    MStory prologue;
    prologue.storyId = 3950;
    MStoryDao::updateEntity(prologue);
    struct Case {
        const char* what;
        int status;
        bool prologue, read;
        const char* state;
        const char* button;
        int scene; // 0: none
    };
    const Case cases[] = {
        {"running, no prologue", 0, false, false, "node_event_quest", "btn_event_quest", SCENE_QUEST_LIST},
        {"running, prologue unread", 0, true, false, "node_event_prologue", "btn_event_prologue",
         SCENE_SCENARIO_SECOND_TOP},
        {"not started, prologue unread", 4, true, false, "node_event_prologue", "btn_event_prologue",
         SCENE_SCENARIO_SECOND_TOP},
        {"not started, prologue read", 4, true, true, "node_event_waiting", "btn_event_waiting", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        manager->parameters.clear();
        MPlanEvent row = eventRow();
        row.planEventAnnounceStoryId = c.prologue ? prologue.storyId : 0;
        row.planEventStartDate = "2020-03-05 12:00:00.000+0900";
        MPlanEventDao::updateEntity(row);
        TStoryStatus status;
        status.accountId = PlatformUtils::getAccountId<long long>();
        status.storyId = prologue.storyId;
        status.playStatus = c.read ? 2 : 1;
        TStoryStatusDao::updateEntity(status);
        ASSERT_NE(open(topReply(c.status)), nullptr);
        PartsBase* part = button();
        ASSERT_NE(part, nullptr);
        for (const char* state : {"node_event_quest", "node_escort_select_partner", "node_escort_present",
                                  "node_event_prologue", "node_event_waiting"})
            EXPECT_EQ(part->getNodeVisible(state), std::string(state) == c.state) << state;
        auto* control = dynamic_cast<engine::ControlButton*>(part->getObject(c.button));
        ASSERT_NE(control, nullptr);
        if (!c.scene) {
            EXPECT_FALSE(control->isEnabled());
            EXPECT_EQ(
                part->getText("txt_event_waiting"),
                testsupport::TestAccess::waitingDateTextOf<EventCommonTopLayer>(row.planEventStartDate));
        }
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_OUTSIDE);
        frames(60);
        if (!c.scene) {
            EXPECT_TRUE(manager->types.empty());
        } else {
            EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        }
        if (c.scene == SCENE_SCENARIO_SECOND_TOP) {
            auto* story = dynamic_cast<ScenarioSecondLayerParameter*>(manager->parameters.back().get());
            ASSERT_NE(story, nullptr);
            EXPECT_EQ(story->storyId, prologue.storyId);
            EXPECT_EQ(story->nextSceneType, SCENE_EVENT_TOP);
        }
        if (c.scene == SCENE_QUEST_LIST) {
            EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 3002);
        }
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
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
    // Back from the reader with the story still unread: the page, not the reader again (and
    // again, with the top and the reader opening each other for ever).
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
        const std::int64_t at = today(c.hour, c.minute);
        const auto b = testsupport::TestAccess::bonusBadgeOf<EventCommonTopLayer>(
            [at] { return at; }, c.first, c.second, c.period, start, end);
        EXPECT_EQ(b.running, c.running) << c.hour << ":" << c.minute;
        EXPECT_EQ(b.nextHour, c.next) << c.hour << ":" << c.minute;
    }
    // The next hour outside the event's dates: no badge, no later day tried.
    const std::int64_t halfPast = today(13, 30);
    const auto over = testsupport::TestAccess::bonusBadgeOf<EventCommonTopLayer>(
        [halfPast] { return halfPast; }, 12, 20, 3600, start,
        DateUtil::format("%Y-%m-%d %H:%M:%S", today(19, 0)));
    EXPECT_FALSE(over.running);
    EXPECT_EQ(over.nextHour, -1);
    // The clock is read again for the next hour: a second read at 12:00 sees the 12:00 hour
    // begun and names 20:00, where the first read, a second before, would have named 12:00.
    std::vector<std::int64_t> reads = {today(12, 0) - 1, today(12, 0)};
    std::size_t read = 0;
    const auto ticked = testsupport::TestAccess::bonusBadgeOf<EventCommonTopLayer>(
        [&] { return reads[std::min(read++, reads.size() - 1)]; }, 12, 20, 3600, start, end);
    EXPECT_EQ(read, 2u);
    EXPECT_FALSE(ticked.running);
    EXPECT_EQ(ticked.nextHour, 20);
}

TEST(EventCommonTopLayerWaitingDate, MonthAndDayWithoutMillisecondsOrZeros) {
    EXPECT_EQ(testsupport::TestAccess::waitingDateTextOf<EventCommonTopLayer>("2026-03-05 12:00:00.000+0900"),
              "3/5");
    EXPECT_EQ(testsupport::TestAccess::waitingDateTextOf<EventCommonTopLayer>("2026-11-21 08:00:00"),
              "11/21");
    EXPECT_EQ(testsupport::TestAccess::waitingDateTextOf<EventCommonTopLayer>("soon"), "");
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
