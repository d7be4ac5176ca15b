// The guild event top from its layout, on the ranking top's reply: the guild rows by guild
// status, each guild reward granted in its own popup and then the result notices, and the
// ranking button's target by the event's ranking rewards (none: it leads nowhere), an ended
// point event, and the information popups with the back key.
#include "Classes/pelmora/Scene/event/EventCommunityTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

// Opens the guild event top on a given event state and checks what it shows and where it leads.
// open() loads ConfigEvent and then the screen, so master rows and any clearing of manager->types
// that should cover the opening must come before it. Popups are added to the running scene and not
// to the screen, so the tests look for them there by name. Scene moves are read from
// manager->types, where an exact comparison also catches a move made twice.
class EventCommunityTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The row matches the event id that open() writes. Its type stays 1 even for the test that
    // opens a type 3 event, so there the type comes from the reply.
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
    // The argument is a run of JSON members placed after a comma, so it must not be empty nor
    // begin or end with a comma. The temporary string lives until the setup call returns, which
    // keeps its c_str() valid. Callers check the result for null.
    EventCommunityTopLayer* open(const std::string& result, int planEventType = 1) {
        ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"status":0,"result":{"planEventType":)" + std::to_string(planEventType) +
             R"(,"eventId":"5001",)" + result + "}}")
                .c_str()));
        screen = openScreen<EventCommunityTopLayer>(EventCommunityTopLayer::kLayout);
        frames(10);
        return screen;
    }
    // Looked up on each call, since it is the parent of the popups.
    engine::Node* scene() { return engine::Director::getInstance()->getRunningScene(); }
    EventCommunityTopLayer* screen = nullptr;
};

// While the guild result is tallied, a member sees the summary label in place of the rank 4 that
// the reply carries. The points still show, with "1500" grouped as "1,500".
TEST_F(EventCommunityTopLayerTest, AGuildBeingTalliedShowsItsSummaryAndPoints) {
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":1,"joinGuildFlg":true,"guildRanking":4,)"
                   R"("nextGuildPointRewardDto":{"currentPoint":"1500"})"),
              nullptr);
    EXPECT_TRUE(screen->getNodeVisible("node_base"));
    EXPECT_TRUE(screen->getNodeVisible("txt_community_ranking_summary"));
    EXPECT_FALSE(screen->getNodeVisible("txt_community_ranking"));
    EXPECT_EQ(screen->getText("txt_community_point"), "1,500");
}

// The guild rows by block, membership and guild status: which rank label shows, the point,
// and where the "00414" prefixes go.
TEST_F(EventCommunityTopLayerTest, TheGuildRowsFollowTheBlockTheMembershipAndTheGuildStatus) {
    struct Case {
        const char* name;
        int eventStatus, guildStatus;
        bool joined;
        // A rank of 0 counts as having none, so even a member then gets the fallback label.
        int rank;
        // Goes into the label names: "3" turns txt_community_ranking into txt_community_ranking3.
        // Event status 0 uses the plain names, 1 uses "3" and 2 uses "2".
        const char* block;
        // Exactly one of the three holds in each row. Players outside a guild get the fallback.
        // Members get the summary while the guild is tallied, unless the event itself has ended,
        // and otherwise their rank.
        bool ranking, fallback, summary;
        // Looked at while tallying: 1 for the outsider's visible suffix, 0 for the member's hidden
        // one.
        int suffix; // -1: not looked at
        const char* point;
        // The rank takes the prefix once the guild part or the event has ended (either status is
        // 2). The point takes it earlier, from guild status 1 on.
        bool rankPrefix, pointPrefix;
    } cases[] = {
        {"running, joined, open", 0, 0, true, 4, "", true, false, false, -1, "1,500", false, false},
        {"running, joined, tallying", 0, 1, true, 4, "", false, false, true, 0, "1,500", false, true},
        {"running, outside, tallying", 0, 1, false, 4, "", false, true, false, 1, "0", false, true},
        {"running, outside, open", 0, 0, false, 4, "", false, true, false, -1, "0", false, false},
        {"running, outside, ended", 0, 2, false, 4, "", false, true, false, -1, "0", true, true},
        {"running, joined, ended", 0, 2, true, 4, "", true, false, false, -1, "1,500", true, true},
        {"tallying, joined, tallying", 1, 1, true, 4, "3", false, false, true, 0, "1,500", false, true},
        {"tallying, outside, tallying", 1, 1, false, 4, "3", false, true, false, 1, "0", false, true},
        {"tallying, joined, ended", 1, 2, true, 4, "3", true, false, false, -1, "1,500", true, true},
        {"ended, joined", 2, 1, true, 4, "2", true, false, false, -1, "1,500", true, true},
        {"ended, joined, without a rank", 2, 1, true, 0, "2", false, true, false, -1, "1,500", true, true},
        {"ended, outside", 2, 1, false, 4, "2", false, true, false, -1, "0", true, true},
    };
    // Read through the same manager as the labels, so the test does not depend on the wording.
    const std::string prefix = CCINIParserManager::getInstance()->getCNLang("00414");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's screen is removed before the next one opens, so two never overlap.
        // On the first round there is none.
        if (screen) screen->removeFromParent();
        frames(2);
        ASSERT_NE(open(R"("eventStatus":)" + std::to_string(c.eventStatus) + R"(,"guildEventStatus":)" +
                       std::to_string(c.guildStatus) + R"(,"joinGuildFlg":)" + (c.joined ? "true" : "false") +
                       R"(,"guildRanking":)" + std::to_string(c.rank) +
                       R"(,"nextGuildPointRewardDto":{"currentPoint":"1500"})"),
                  nullptr);
        const std::string b = c.block;
        EXPECT_EQ(screen->getNodeVisible(("txt_community_ranking" + b).c_str()), c.ranking);
        if (c.ranking) {
            EXPECT_EQ(screen->getText(("txt_community_ranking" + b).c_str()), std::to_string(c.rank));
        }
        EXPECT_EQ(screen->getNodeVisible(("txt_community_defaultRanking" + b).c_str()), c.fallback);
        EXPECT_EQ(screen->getNodeVisible(("txt_community_ranking" + b + "_summary").c_str()), c.summary);
        if (c.suffix >= 0) {
            EXPECT_EQ(screen->getNodeVisible(("txt_community_ranking" + b + "_sufix").c_str()),
                      c.suffix == 1);
        }
        // Outsiders get a plain "0" in the normal point label; the default point label stays
        // hidden in every case.
        EXPECT_EQ(screen->getText(("txt_community_point" + b).c_str()), c.point);
        EXPECT_TRUE(screen->getNodeVisible(("txt_community_point" + b).c_str()));
        EXPECT_FALSE(screen->getNodeVisible(("txt_community_defaultPoint" + b).c_str()));
        // Compared as booleans, so a prefix that shows where none belongs fails as well as one
        // that is missing.
        EXPECT_EQ(screen->getText(("txt_community_ranking" + b + "_prefix").c_str()) == prefix, c.rankPrefix);
        EXPECT_EQ(screen->getText(("txt_community_point" + b + "_prefix").c_str()) == prefix, c.pointPrefix);
    }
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
    // Five rounds for three rewards, so that a popup too many would be counted instead of going
    // unseen.
    for (int i = 0; i < 5; ++i) {
        auto* popup = dynamic_cast<EventRewardPopup*>(scene()->getChildByName("EventRewardPopup"));
        if (!popup) break;
        ++shown;
        // Two short popups, then the full one with the next guild reward.
        EXPECT_EQ(popup->getObject("txt_point") != nullptr, shown == 3) << shown;
        // A popup that is still closing stays in the scene under its name. Renaming it lets the
        // next lookup find the following popup and not this one again.
        popup->setName("shown");
        popup->invokeButtonEvent("btn_center");
        frames(10);
    }
    EXPECT_EQ(shown, 3);
    // Granting the rewards empties the stored list, so opening the page again would have none left
    // to grant.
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
    // The popup must have finished opening, because the back key presses the button of an idle
    // one.
    frames(30);
    auto* popup = dynamic_cast<EventRewardPopup*>(scene()->getChildByName("EventRewardPopup"));
    ASSERT_NE(popup, nullptr);
    // Holds a reference so that the object outlives its removal from the scene. Without it, the
    // pointer compared below could be dangling.
    engine::RefPtr<EventRewardPopup> keep(popup);
    manager->types.clear();
    screen->keyBackClicked(nullptr); // presses its button
    // A single frame, so the closing timeline cannot have finished before the second press.
    frames(1);
    ASSERT_EQ(scene()->getChildByName("EventRewardPopup"), popup) << "still closing";
    EXPECT_TRUE(manager->types.empty());
    screen->keyBackClicked(nullptr);
    // The result of the wait is not checked here; if no move came, the comparison below fails.
    pumpUntil([&] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

// The guild's table is the one that gets a ranking row. With none for the player, the button skips
// the personal ranking and opens the guild's.
TEST_F(EventCommunityTopLayerTest, TheRankingButtonLeadsToTheGuildRankingWithoutPersonalRewards) {
    MEventGuildPointReward guild;
    guild.eventGuildPointRewardId = 1;
    guild.planEventId = 5001;
    guild.rewardType = RewardType::Ranking;
    MEventGuildPointRewardDao::updateEntity(guild);
    ASSERT_NE(open(R"("eventStatus":0,"guildEventStatus":0,"joinGuildFlg":true)"), nullptr);
    EXPECT_FALSE(screen->getNodeVisible("node_param_rank")); // no personal ranking rewards
    manager->types.clear();
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    pumpUntil([&] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_COMMUNITY_RANKING});
}

TEST_F(EventCommunityTopLayerTest, AClosedEventLeavesForTheTopPageOnceWhateverTheBackKey) {
    // Cleared before opening, because this event state makes the screen leave by itself.
    manager->types.clear();
    ASSERT_NE(open(R"("eventStatus":7,"guildEventStatus":0)"), nullptr);
    EXPECT_FALSE(screen->getNodeVisible("node_base"));
    screen->keyBackClicked(nullptr); // before the top page, which comes after 0.1 s
    // Long enough for the delayed move to come as well, so a second one caused by the back key
    // would show up in the list.
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

// Looks at direct children and counts every match, where getChildByName stops at the first, so a
// popup opened twice is noticed.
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
    // If the text were missing, an empty label would equal it and the check below would prove
    // nothing.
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
    // The hidden node keeps its position, which makes it the reference for where the reward block
    // must now stand.
    const engine::Vec2 ranking = screen->getNodePosition("node_ranking");
    const engine::Vec2 reward = screen->getNodePosition("node_reward");
    EXPECT_FLOAT_EQ(reward.x, ranking.x);
    EXPECT_FLOAT_EQ(reward.y, ranking.y);
    manager->types.clear();
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_TRUE(manager->types.empty());
    // The page must not be left marked as moving when the press leads nowhere.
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
        // The popup is in the scene as soon as the button is handled, before any frame runs.
        ASSERT_EQ(countNamed(scene(), c.popup), 1);
        frames(30); // opened
        // The back key must close the popup and go no further: after sixty frames no scene move
        // may be recorded.
        screen->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(countNamed(scene(), c.popup), 0);
        EXPECT_TRUE(manager->types.empty());
    }
    // The same button works again after its popup was closed by the back key.
    screen->btnEvent(screen->getObject("btn_point_info2"), PartsBase::kTouchUpInside);
    auto* next = dynamic_cast<EventNextRewardPopup*>(scene()->getChildByName("EventNextRewardPopup"));
    ASSERT_NE(next, nullptr);
    frames(30);
    // The press goes to the popup itself, not to the screen. The guild entrance is requested while
    // the screen's own moving flag stays false.
    next->btnEvent(next->getObject("btn_commu"), PartsBase::kTouchUpInside);
    frames(2);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
    EXPECT_FALSE(screen->getIsMovePage());
}

} // namespace
