// The guild event reward list from its layout: the first tab the master data backs is asked
// for, the tab holders centred by how many are backed, the unbacked buttons off, and a guild
// tab asked for through the guild list.
#include "Classes/pelmora/Scene/event/EventCommunityRewardLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Checks which reward tabs the screen offers and which list each one loads. Tabs are numbered 0 to
// 3: the player's points and ranking, then the guild's points and ranking. The first two rest on
// MEventPointReward rows and kApiPath, the last two on MEventGuildPointReward rows and the guild
// list's path. Event data, master rows and replies must be in place before the screen opens, since
// opening picks the first tab and sends its request. A scroll view carries this tag once its list
// is built, even an empty one, and the tests wait on that.
constexpr int kFilledTag = testsupport::TestAccess::filledTagOf<EventRewardLayer>();

// The arguments are how many holders there are and the index of one. Holders stand 78 apart around
// x = 160, so index i of n is at 160 + (i - (n - 1) / 2) * 78. For n = 4 and i = 3 that is 160 +
// 1.5 * 78 = 277.
TEST(EventCommunityRewardLayerRules, HoldersCentredOnTheMiddle) {
    EXPECT_FLOAT_EQ(testsupport::TestAccess::holderXOf<EventCommunityRewardLayer>(2, 0), 121);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::holderXOf<EventCommunityRewardLayer>(2, 1), 199);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::holderXOf<EventCommunityRewardLayer>(3, 1), 160);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::holderXOf<EventCommunityRewardLayer>(4, 3), 277);
}

class EventCommunityRewardLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // The current event, and master rows backing the given tabs.
    static void event(int id, int planType, int guildStatus, bool joinGuild,
                      std::initializer_list<int> tabs) {
        // The event id is written as a quoted string and the other values as bare numbers or
        // booleans, which is also how the request bodies checked below carry them.
        const std::string top = R"({"status":0,"result":{"planEventType":)" + std::to_string(planType) +
                                R"(,"eventId":")" + std::to_string(id) + R"(","guildEventStatus":)" +
                                std::to_string(guildStatus) + R"(,"joinGuildFlg":)" +
                                (joinGuild ? "true" : "false") + "}}";
        ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(top.c_str()));
        // An even tab is a points tab and an odd one a ranking tab; tabs below 2 go to the
        // player's table and the others to the guild's. The row id is id * 10 + tab, so tab 3 of
        // event 6001 gets 60013, and rows of different events or tabs never overwrite one another.
        for (int tab : tabs) {
            const RewardType type = tab % 2 == 0 ? RewardType::Point : RewardType::Ranking;
            if (tab < 2) {
                MEventPointReward r;
                r.eventPointRewardId = id * 10 + tab;
                r.planEventId = id;
                r.rewardType = type;
                MEventPointRewardDao::updateEntity(r);
            } else {
                MEventGuildPointReward r;
                r.eventGuildPointRewardId = id * 10 + tab;
                r.planEventId = id;
                r.rewardType = type;
                MEventGuildPointRewardDao::updateEntity(r);
            }
        }
    }
    // Counts over the whole log of the test, not since the last step, and the path must match
    // exactly.
    int count(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    // A view that is missing from the layout counts as not filled.
    bool filled(const char* view) {
        engine::Node* scroll = screen->getObject(view);
        return scroll && scroll->getTag() == kFilledTag;
    }
    // Used between the cases of a loop. The pointer is cleared so that TearDown does not remove
    // the same screen a second time.
    void close() {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
    EventCommunityRewardLayer* screen = nullptr;
};

// The smallest list with something in it: one group holding one reward.
constexpr const char* kOneGroup =
    R"({"status":0,"result":{"rewardList":[{"rewardList":[{"objectType":2,"objectId":"1","rewardCount":1}],"rewardText":"a","rewardGetFlg":0}]}})";
// The index is the tab number, so Case::shown below can name a holder by its tab.
constexpr const char* kHolders[] = {"node_event", "node_ranking", "node_community_event",
                                    "node_community_ranking"};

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
    // Both lists get the same reply, so it is the request path that tells which one was asked for.
    const std::string list =
        R"({"status":0,"result":{"rewardList":[{"rewardList":[{"objectType":2,"objectId":"1","rewardCount":1}],"rewardText":"a","rewardGetFlg":0}]}})";
    server->setReply(EventCommunityRewardLayer::kApiPath, list);
    server->setReply("rankingevent/disp/guildRewardList", list);
    screen = openScreen<EventCommunityRewardLayer>(EventCommunityRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    EXPECT_EQ(server->apiPaths().back(), EventCommunityRewardLayer::kApiPath);
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":1})");
    // Tabs 0 and 2 are backed, so two holders share the row: x = 121 and 199. The guild's holder
    // takes the second place, not the place its tab number would give it among four.
    EXPECT_FLOAT_EQ(screen->getNodePositionX("node_event"), 121);
    EXPECT_FLOAT_EQ(screen->getNodePositionX("node_community_event"), 199);
    EXPECT_FALSE(screen->getNodeVisible("node_ranking"));
    auto* ranking = dynamic_cast<engine::ControlButton*>(screen->getObject("btn_ranking"));
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(ranking->isEnabled()); // no ranking rewards in the master data
    // The guild request has the same body as the player's, because rewardType 1 means points in
    // both; the path alone differs.
    screen->btnEvent(screen->getObject("btn_community_event"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("scroll_community_reward"); }, 10s));
    EXPECT_EQ(server->apiPaths().back(), "rankingevent/disp/guildRewardList");
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","planEventType":1,"rewardType":1})");
    EXPECT_FALSE(screen->getNodeVisible("scroll_reward"));
}

// Which holders show where, and which list is asked for first, by the event's type, its guild
// part and the tabs the master data backs.
TEST_F(EventCommunityRewardLayerTest, TheHoldersAndTheFirstListFollowTheEventAndItsMasterRows) {
    struct Case {
        const char* name;
        int planType;
        int guildStatus;
        std::initializer_list<int> tabs;
        // A holder that is not listed here must be hidden.
        std::vector<std::pair<int, float>> shown; // holder, x
        // Null means that opening the screen must send no request at all.
        const char* path;                         // the first request, or none
        int rewardType;
    };
    const char* kPlayer = EventCommunityRewardLayer::kApiPath.c_str();
    const char* kGuild = "rankingevent/disp/guildRewardList";
    // A point event (type 3) drops both ranking tabs whatever rows exist, and guild status 5 drops
    // both guild tabs. What is left is centred: tabs 1 and 3 alone stand at 121 and 199. A single
    // guild tab stays at 199 instead of moving to the middle at 160. When a point event has no
    // guild part, the player's points are the one list left, so it is loaded while no holder
    // shows.
    const Case cases[] = {
        {"all four", 1, 0, {0, 1, 2, 3}, {{0, 43}, {1, 121}, {2, 199}, {3, 277}}, kPlayer, 1},
        {"rankings only", 1, 0, {1, 3}, {{1, 121}, {3, 199}}, kPlayer, 2},
        {"one guild tab keeps its place", 1, 0, {2}, {{2, 199}}, kGuild, 1},
        {"point event", 3, 0, {0, 1, 2, 3}, {{0, 121}, {2, 199}}, kPlayer, 1},
        {"point event, rankings only", 3, 0, {1, 3}, {}, nullptr, 0},
        {"no guild part", 1, 5, {0, 1, 2, 3}, {{0, 121}, {1, 199}}, kPlayer, 1},
        {"no guild part, guild rows only", 1, 5, {2, 3}, {}, nullptr, 0},
        {"point event without a guild part", 3, 5, {0, 1, 2, 3}, {}, kPlayer, 1},
        {"no master rows", 1, 0, {}, {}, nullptr, 0},
    };
    server->setReply(kPlayer, kOneGroup);
    server->setReply(kGuild, kOneGroup);
    int id = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a new event id, because nothing here removes the master rows that
        // earlier cases wrote.
        event(++id, c.planType, c.guildStatus, true, c.tabs);
        // The log keeps the requests of earlier cases, so each case is measured from its size
        // here.
        const std::size_t before = server->apiPaths().size();
        screen = openScreen<EventCommunityRewardLayer>(EventCommunityRewardLayer::kLayout);
        ASSERT_NE(screen, nullptr);
        if (c.path) {
            ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
            ASSERT_EQ(server->apiPaths().size(), before + 1);
            EXPECT_EQ(server->apiPaths().back(), c.path);
            EXPECT_EQ(lastBody(), R"({"eventId":")" + std::to_string(id) +
                                      R"(","planEventType":1,"rewardType":)" + std::to_string(c.rewardType) +
                                      "}");
        } else {
            // A request that must not come cannot be waited for, so the screen gets twenty frames
            // in which it could have sent one.
            frames(20);
            EXPECT_EQ(server->apiPaths().size(), before) << "nothing to ask for";
            EXPECT_FALSE(screen->getNodeVisible("node_top"));
        }
        for (int holder = 0; holder < 4; ++holder) {
            SCOPED_TRACE(kHolders[holder]);
            auto it = std::find_if(c.shown.begin(), c.shown.end(),
                                   [&](const auto& s) { return s.first == holder; });
            EXPECT_EQ(screen->getNodeVisible(kHolders[holder]), it != c.shown.end());
            if (it == c.shown.end()) continue;
            EXPECT_FLOAT_EQ(screen->getNodePositionX(kHolders[holder]), it->second);
            EXPECT_FLOAT_EQ(screen->getNodePositionY(kHolders[holder]), 381);
        }
        // The ranking buttons are off in a point event even when ranking rows back them, as in the
        // case with all four tabs. Cases that load no list are left out.
        if (c.planType == 3 && c.path) {
            for (const char* off : {"btn_ranking", "btn_community_ranking"})
                EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(screen->getObject(off))->isEnabled())
                    << off;
        }
        close();
    }
}

// A refused guild list leaves its tab unbuilt behind the error, frees the tabs, and the next press
// asks again.
TEST_F(EventCommunityRewardLayerTest, ARefusedListLeavesItsTabUnbuiltAndItsNextPressAsksAgain) {
    // Tabs 0 and 2 are backed, so the player's points load first and the refused guild list comes
    // from the press.
    event(5101, 1, 0, true, {0, 2});
    server->setReply(EventCommunityRewardLayer::kApiPath, kOneGroup);
    server->setReply("rankingevent/disp/guildRewardList", R"({"status":66,"result":{}})");
    screen = openScreen<EventCommunityRewardLayer>(EventCommunityRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    screen->btnEvent(screen->getObject("btn_community_event"), PartsBase::kTouchUpInside);
    // The count rises when the request reaches the server, which says nothing yet about the reply.
    // The idle wait and the frames after it let the screen handle the refusal.
    ASSERT_TRUE(pumpUntil([&] { return count("rankingevent/disp/guildRewardList") == 1; }, 10s));
    waitIdle();
    frames(10);
    EXPECT_NE(screen->getCurrentPopup(), nullptr) << "the error";
    EXPECT_FALSE(filled("scroll_community_reward"));
    EXPECT_FALSE(testsupport::TestAccess::waitingForTabOf<EventRewardLayer>(*screen, 0));
    // The screen stays on the guild tab and does not fall back to the player's list.
    EXPECT_EQ(testsupport::TestAccess::selectedTabOf(*screen), 2);

    screen->hidePopup(true);
    frames(10);
    server->setReply("rankingevent/disp/guildRewardList", kOneGroup);
    // This tab is already the selected one. The press must still send a request, because its list
    // was never built.
    screen->btnEvent(screen->getObject("btn_community_event"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return filled("scroll_community_reward"); }, 10s));
    EXPECT_EQ(count("rankingevent/disp/guildRewardList"), 2);
    EXPECT_TRUE(screen->getNodeVisible("scroll_community_reward"));
}

// The guild lists end with the row their state asks for: the end row, the next reward, the
// needed points, nothing, or the join-guild row (open or restricted).
TEST_F(EventCommunityRewardLayerTest, EachGuildListEndsWithTheRowItsStateAsksFor) {
    struct Case {
        const char* name;
        int tab;
        int guildStatus;
        bool joinGuild;
        bool communityOpen;
        const char* reply;
        // An empty string stands for a list that ends without any extra row.
        const char* footer; // "end", "next", "need", "join" or "" for none
        float height;
    };
    // Each reply has an empty rewardList, so the footer is the view's one child and the expected
    // height belongs to the footer alone. Status 1 gives the end row on the points tab, where
    // status 0 gives a guild member the next reward and a player without a guild the join row. On
    // the ranking tab a member sees the needed points if the reply flags them and nothing
    // otherwise.
    const Case cases[] = {
        {"points, tallied", 2, 1, true, true, R"({"rewardList":[]})", "end", 40},
        {"points, in a guild", 2, 0, true, true, R"({"rewardList":[]})", "next", 60},
        {"points, no guild, restricted", 2, 0, false, false, R"({"rewardList":[]})", "join", 40},
        {"ranking, needed points", 3, 0, true, true,
         R"({"rewardList":[],"needPointInfoFlg":true,"needPoint":12345})", "need", 20},
        {"ranking, no needed points", 3, 0, true, true, R"({"rewardList":[]})", "", 0},
        {"ranking, no guild, open", 3, 0, false, true, R"({"rewardList":[]})", "join", 20},
    };
    int id = 7000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        event(++id, 1, c.guildStatus, c.joinGuild, {c.tab});
        // The restriction list lives in a shared singleton, so each case starts it afresh. With
        // the entry pushed below the join row is open; with the list empty it is restricted.
        ConfigMypage::getInstance()->getRestrictFunctionList().clear();
        if (c.communityOpen) {
            engine::ValueMap open{{"functionType", engine::Value(1)}, {"playStatus", engine::Value(2)}};
            ConfigMypage::getInstance()->getRestrictFunctionList().push_back(engine::Value(open));
        }
        // The table holds just the result object, and the status wrapper is added here.
        server->setReply("rankingevent/disp/guildRewardList",
                         std::string(R"({"status":0,"result":)") + c.reply + "}");
        manager->types.clear();
        screen = openScreen<EventCommunityRewardLayer>(EventCommunityRewardLayer::kLayout);
        ASSERT_NE(screen, nullptr);
        const char* viewName = c.tab == 2 ? "scroll_community_reward" : "scroll_community_ranking";
        // The filled tag is set for an empty list too, so this wait also works for the case that
        // has no row.
        ASSERT_TRUE(pumpUntil([&] { return filled(viewName); }, 10s));
        auto* view = dynamic_cast<engine::ScrollView*>(screen->getObject(viewName));
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->getContentSize().height, c.height);
        const auto& rows = view->getContainer()->getChildren();
        if (*c.footer == 0) {
            EXPECT_TRUE(rows.empty());
        } else {
            ASSERT_EQ(rows.size(), 1u);
            engine::Node* row = rows.at(0);
            auto* part = dynamic_cast<PartsBase*>(row);
            ASSERT_NE(part, nullptr);
            // The join and next rows are known by their class. The other two are told apart by
            // txt_point, which the needed points row has, so "end" is whatever remains.
            const std::string footer = dynamic_cast<EventCommunityBtn*>(row)     ? "join"
                                       : dynamic_cast<EventRewardNextItem*>(row) ? "next"
                                       : part->getObject("txt_point")            ? "need"
                                                                                 : "end";
            EXPECT_EQ(footer, c.footer);
            if (footer == "need") {
                EXPECT_EQ(part->getText("txt_point"), "12,345pt");
            }
            if (auto* join = dynamic_cast<EventCommunityBtn*>(row)) {
                // A restricted row shows its not-join node and has no callback; an open one is the
                // reverse. The button is therefore pressed in the open case alone, and must lead
                // to the guild entrance once.
                EXPECT_EQ(join->getNodeVisible("node_not_join"), !c.communityOpen);
                EXPECT_EQ(static_cast<bool>(join->communityCallback), c.communityOpen);
                if (c.communityOpen) {
                    join->btnEvent(join->getObject("btn_commu"), PartsBase::kTouchUpInside);
                    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
                }
            }
        }
        close();
    }
    // Leaves the shared list empty for whichever test runs next.
    ConfigMypage::getInstance()->getRestrictFunctionList().clear();
}

// While the player's list is on its way a guild tab is taken and asks for its own list; a tab of
// the player's object waits. The player's reply then builds nothing on the guild tab.
TEST_F(EventCommunityRewardLayerTest, AGuildTabIsTakenWhileThePlayersListIsOnItsWay) {
    event(5201, 1, 0, true, {0, 1, 2});
    // The player's reply is withheld until release(), which keeps that request pending while the
    // tabs are pressed.
    fixture::HeldReply held(kOneGroup);
    server->setHandler(EventCommunityRewardLayer::kApiPath, held.handler());
    server->setReply("rankingevent/disp/guildRewardList", kOneGroup);
    screen = openScreen<EventCommunityRewardLayer>(EventCommunityRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    // The guild tab must not be pressed before the player's request has reached the server, or the
    // two would not overlap.
    ASSERT_TRUE(pumpUntil([&] { return count(EventCommunityRewardLayer::kApiPath) == 1; }, 10s));
    ASSERT_TRUE(testsupport::TestAccess::waitingForTabOf<EventRewardLayer>(*screen, 0));
    screen->btnEvent(screen->getObject("btn_community_event"), PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::selectedTabOf(*screen), 2);
    // Two requests are now pending at once, one for the player's object and one for the guild's.
    EXPECT_TRUE(testsupport::TestAccess::waitingForTabOf<EventRewardLayer>(*screen, 2));
    // Tab 1 shares the player's object with tab 0, whose request is still out, so the press is
    // ignored and tab 2 stays selected.
    screen->btnEvent(screen->getObject("btn_ranking"), PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::selectedTabOf(*screen), 2) << "the player's object is still asked";
    // From here the player's reply arrives while the guild tab is the one shown.
    held.release();
    ASSERT_TRUE(pumpUntil([&] { return filled("scroll_community_reward"); }, 10s));
    waitIdle();
    frames(5);
    // One request of each kind: the ignored ranking press was not kept and sent later.
    EXPECT_EQ(count(EventCommunityRewardLayer::kApiPath), 1);
    EXPECT_EQ(count("rankingevent/disp/guildRewardList"), 1);
    // The late reply was taken, since tab 0 no longer waits, but its list was not built because
    // another tab is selected.
    EXPECT_FALSE(filled("scroll_reward"));
    EXPECT_TRUE(screen->getNodeVisible("node_top"));
    EXPECT_FALSE(testsupport::TestAccess::waitingForTabOf<EventRewardLayer>(*screen, 0));
    EXPECT_FALSE(testsupport::TestAccess::waitingForTabOf<EventRewardLayer>(*screen, 2));
}

} // namespace
