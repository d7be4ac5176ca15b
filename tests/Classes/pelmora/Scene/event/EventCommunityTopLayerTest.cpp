// The guild event top from its layout, on the ranking top's reply: the guild rows by guild
// status, each guild reward granted in its own popup and then the result notices, and the
// ranking button's target by the event's ranking rewards (none: it leads nowhere), an ended
// point event, and the information popups with the back key.
#include "Classes/pelmora/Scene/event/EventCommunityTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

class EventCommunityTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MPlanEvent row;
        row.planEventId = 5001;
        row.planEventType = 1;
        MPlanEventDao::updateEntity(row);
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    EventCommunityTopLayer* open(const std::string& result, int planEventType = 1) {
        ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"status":0,"result":{"planEventType":)" + std::to_string(planEventType) +
             R"(,"eventId":"5001",)" + result + "}}")
                .c_str()));
        screen = openScreen<EventCommunityTopLayer>(EventCommunityTopLayer::kLayout);
        frames(10);
        return screen;
    }
    engine::Node* scene() { return engine::Director::getInstance()->getRunningScene(); }
    EventCommunityTopLayer* screen = nullptr;
};

TEST_F(EventCommunityTopLayerTest, AGuildBeingTalliedShowsItsSummaryAndPoints) {
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":1,"joinGuildFlg":true,"guildRanking":4,)"
                   R"("nextGuildPointRewardDto":{"currentPoint":"1500"})"),
              nullptr);
    EXPECT_TRUE(screen->getNodeVisible("node_base"));
    EXPECT_TRUE(screen->getNodeVisible("txt_community_ranking_summary"));
    EXPECT_FALSE(screen->getNodeVisible("txt_community_ranking"));
    EXPECT_EQ(screen->getText("txt_community_point"), "1,500");
}

TEST_F(EventCommunityTopLayerTest, EachGuildRewardThenTheResultNotices) {
    const std::string entry =
        R"({"rewardEventPoint":"100","pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]})";
    ASSERT_NE(open(R"("eventStatus":2,"guildEventStatus":2,"joinGuildFlg":true,"addRewardFlg":true,)"
                   R"("guildAddRewardFlg":true,"nextGuildPointRewardDto":{"isExistNextPointReward":1},)"
                   R"("guildPointRewardList":[)" +
                   entry + "," + entry + "," + entry + "]"),
              nullptr);
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        auto* popup = dynamic_cast<EventRewardPopup*>(scene()->getChildByName("EventRewardPopup"));
        if (!popup) break;
        ++shown;
        // Two short popups, then the full one with the next guild reward.
        EXPECT_EQ(popup->getObject("txt_point") != nullptr, shown == 3) << shown;
        popup->setName("shown");
        popup->invokeButtonEvent("btn_center");
        frames(10);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(ConfigEvent::getInstance()->getGuildPointRewardList().empty());
    int notices = 0;
    for (engine::Node* child : scene()->getChildren())
        notices += child->getName() == "EventResultNotifyPopup" ? 1 : 0;
    EXPECT_EQ(notices, 2); // the player's and the guild's
    EXPECT_FALSE(ConfigEvent::getInstance()->getAddRewardFlg());
}

// The back key presses an idle reward popup's button; pressed again while that popup is still
// in its closing timeline, with nothing else above the page, it leaves for the top page.
TEST_F(EventCommunityTopLayerTest, TheBackKeyPassesOverARewardPopupInItsTimelineAndLeaves) {
    const std::string entry =
        R"({"rewardEventPoint":"100","pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]})";
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":0,"joinGuildFlg":true,"guildPointRewardList":[)" +
                   entry + "]"),
              nullptr);
    frames(30);
    auto* popup = dynamic_cast<EventRewardPopup*>(scene()->getChildByName("EventRewardPopup"));
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<EventRewardPopup> keep(popup);
    manager->types.clear();
    screen->keyBackClicked(nullptr); // presses its button
    frames(1);
    ASSERT_EQ(scene()->getChildByName("EventRewardPopup"), popup) << "still closing";
    EXPECT_TRUE(manager->types.empty());
    screen->keyBackClicked(nullptr);
    pumpUntil([&] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

TEST_F(EventCommunityTopLayerTest, TheRankingButtonLeadsToTheGuildRankingWithoutPersonalRewards) {
    MEventGuildPointReward guild;
    guild.eventGuildPointRewardId = 1;
    guild.planEventId = 5001;
    guild.rewardType = RewardType::Ranking;
    MEventGuildPointRewardDao::updateEntity(guild);
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":0,"joinGuildFlg":true)"), nullptr);
    EXPECT_FALSE(screen->getNodeVisible("node_param_rank")); // no personal ranking rewards
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    EXPECT_EQ(screen->getPendingSceneType(), SCENE_EVENT_COMMUNITY_RANKING);
}

TEST_F(EventCommunityTopLayerTest, AClosedEventLeavesForTheTopPageOnceWhateverTheBackKey) {
    manager->types.clear();
    ASSERT_NE(open(R"("eventStatus":7,"guildEventStatus":0)"), nullptr);
    EXPECT_FALSE(screen->getNodeVisible("node_base"));
    screen->keyBackClicked(nullptr); // before the top page, which comes after 0.1 s
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

} // namespace

namespace {

// The guild rows of one page, by joining and guild status: what the rank labels, the point
// and the two prefixes show.
TEST_F(EventCommunityTopLayerTest, TheGuildRowsFollowJoiningAndTheGuildsStatus) {
    const std::string guildText = CCINIParserManager::getInstance()->getCNLang("00414");
    ASSERT_FALSE(guildText.empty());
    struct Case {
        const char* what;
        int status;
        bool joined;
        int guild;
        const char* block;
        const char* shown; // "rank", "default" or "summary"
        int suffix;        // 1 shown, 0 hidden, -1 left as the layout has it
        const char* point;
        bool rankPrefix, pointPrefix; // the guild prefix text is set
    };
    const Case cases[] = {
        {"running, no guild, tallied", 0, false, 1, "", "default", 1, "0", false, true},
        {"running, no guild, fixed", 0, false, 2, "", "default", -1, "0", true, true},
        {"running, no guild, open", 0, false, 0, "", "default", -1, "0", false, false},
        {"running, joined, open", 0, true, 0, "", "rank", -1, "2,500", false, false},
        {"running, joined, tallied", 0, true, 1, "", "summary", 0, "2,500", false, true},
        {"running, joined, fixed", 0, true, 2, "", "rank", -1, "2,500", true, true},
        {"tallying, no guild, tallied", 1, false, 1, "3", "default", 1, "0", false, true},
        {"tallying, joined, tallied", 1, true, 1, "3", "summary", 0, "2,500", false, true},
        {"tallying, joined, fixed", 1, true, 2, "3", "rank", -1, "2,500", true, true},
        {"ended, joined", 2, true, 1, "2", "rank", -1, "2,500", true, true},
        {"ended, no guild", 2, false, 1, "2", "default", -1, "0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(R"("eventStatus":)" + std::to_string(c.status) + R"(,"guildEventStatus":)" +
                       std::to_string(c.guild) + R"(,"joinGuildFlg":)" + (c.joined ? "true" : "false") +
                       R"(,"guildRanking":4,"nextGuildPointRewardDto":{"currentPoint":"2500"})"),
                  nullptr);
        const std::string b = c.block;
        const std::string ranking = "txt_community_ranking" + b;
        EXPECT_EQ(screen->getNodeVisible(ranking), std::string(c.shown) == "rank");
        EXPECT_EQ(screen->getNodeVisible("txt_community_defaultRanking" + b),
                  std::string(c.shown) == "default");
        EXPECT_EQ(screen->getNodeVisible(ranking + "_summary"), std::string(c.shown) == "summary");
        if (std::string(c.shown) == "rank") {
            EXPECT_EQ(screen->getText(ranking), "4");
        }
        if (c.suffix >= 0) {
            EXPECT_EQ(screen->getNodeVisible(ranking + "_sufix"), c.suffix == 1);
        }
        EXPECT_TRUE(screen->getNodeVisible("txt_community_point" + b));
        EXPECT_FALSE(screen->getNodeVisible("txt_community_defaultPoint" + b));
        EXPECT_EQ(screen->getText("txt_community_point" + b), c.point);
        EXPECT_EQ(screen->getText(ranking + "_prefix") == guildText, c.rankPrefix);
        EXPECT_EQ(screen->getText("txt_community_point" + b + "_prefix") == guildText, c.pointPrefix);
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

} // namespace

namespace {

int countNamed(engine::Node* parent, const char* name) {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        n += child->getName() == name ? 1 : 0;
    return n;
}

// An ended point event names itself so and has no result to notify, whatever the flags say.
TEST_F(EventCommunityTopLayerTest, AnEndedPointEventSaysSoAndNotifiesNoResult) {
    ASSERT_NE(open(R"("eventStatus":2,"guildEventStatus":2,"joinGuildFlg":true,"addRewardFlg":true,)"
                   R"("guildAddRewardFlg":true)",
                   3),
              nullptr);
    frames(30);
    EXPECT_TRUE(screen->getNodeVisible("node_param2"));
    const std::string ended = CCINIParserManager::getInstance()->getCNLang("00430");
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(screen->getText("txt_ended_event2"), ended);
    EXPECT_FALSE(screen->getNodeVisible("node_ranking_area2"));
    EXPECT_FALSE(screen->getNodeVisible("txt_ended_ranking_event2"));
    EXPECT_EQ(countNamed(scene(), "EventResultNotifyPopup"), 0);
}

// With no ranking reward of either kind the ranking block gives its place to the rewards and
// its button leads nowhere.
TEST_F(EventCommunityTopLayerTest, WithoutRankingRewardsTheRankingButtonLeadsNowhere) {
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":0,"joinGuildFlg":true)"), nullptr);
    EXPECT_FALSE(screen->getNodeVisible("node_ranking"));
    const engine::Vec2 ranking = screen->getNodePosition("node_ranking");
    const engine::Vec2 reward = screen->getNodePosition("node_reward");
    EXPECT_FLOAT_EQ(reward.x, ranking.x);
    EXPECT_FLOAT_EQ(reward.y, ranking.y);
    manager->types.clear();
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_FALSE(screen->getIsMovePage());
}

// The point and period buttons open their popups; the back key answers an idle one through its
// own button, and the next reward's guild button goes straight to the guild entrance.
TEST_F(EventCommunityTopLayerTest, TheInformationPopupsOpenAndTheBackKeyClosesThem) {
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":0,"joinGuildFlg":false)"), nullptr);
    frames(30);
    manager->types.clear();
    struct Case {
        const char* button;
        const char* popup;
    } cases[] = {{"btn_point_info2", "EventNextRewardPopup"},
                 {"btn_ranking_info3", "EventCommunityPeriodPopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(screen->getObject(c.button), nullptr);
        screen->btnEvent(screen->getObject(c.button), PartsBase::kTouchUpInside);
        ASSERT_EQ(countNamed(scene(), c.popup), 1);
        frames(30); // opened
        screen->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(countNamed(scene(), c.popup), 0);
        EXPECT_TRUE(manager->types.empty());
    }
    screen->btnEvent(screen->getObject("btn_point_info2"), PartsBase::kTouchUpInside);
    auto* next = dynamic_cast<EventNextRewardPopup*>(scene()->getChildByName("EventNextRewardPopup"));
    ASSERT_NE(next, nullptr);
    frames(30);
    next->btnEvent(next->getObject("btn_commu"), PartsBase::kTouchUpInside);
    frames(2);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
    EXPECT_FALSE(screen->getIsMovePage());
}

} // namespace
