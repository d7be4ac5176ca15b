// The ranking list from its layout: the top tab asked for first, the player's neighbourhood
// asked for from ten ranks above, each tab's rows asked for once, and back to the top that
// fits the event.
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The offset is the rank less ten, held at zero: 57 gives 47, while 7 would give -3 and is raised
// to 0. Rank 0 takes the same floor, so the offset sent to the server is not negative for a player
// near the top or with no rank.
TEST(EventRankingLayerRules, TheNeighbourhoodStartsTenRanksAbove) {
    EXPECT_EQ(testsupport::TestAccess::nearOffsetOf<EventRankingLayer>(7), 0);
    EXPECT_EQ(testsupport::TestAccess::nearOffsetOf<EventRankingLayer>(57), 47);
    EXPECT_EQ(testsupport::TestAccess::nearOffsetOf<EventRankingLayer>(0), 0);
}

// Two rows with names that differ, so a test that reads a cell's text can tell which row of which
// reply it came from.
constexpr const char* kTwoRows = R"({"status":0,"result":{"rankingDtoList":[)"
                                 R"({"ranking":1,"nickname":"first","point":"9"},)"
                                 R"({"ranking":2,"nickname":"second","point":"8"}]}})";

// The screen under test is a node owned by the scene tree; the fixture only borrows the pointer.
// The server keeps one reply per path until it is replaced, so a test sets the next tab's reply
// before it presses that tab's button.
class EventRankingLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The screen goes first, and two frames run before the base fixture is torn down, so that the
    // screen is gone while the things it uses still stand.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // Counts the requests the server has seen for exactly this path since it began recording. The
    // number only grows as a test goes on, so the expected values include the first request sent
    // on opening.
    int count(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    // An event with a guild part; the ranking's replies are these rows.
    void eventWithRows(const char* rows) {
        // Rank 57 is what makes the neighbourhood's offset 47 in the requests checked by these
        // tests.
        ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            R"({"status":0,"result":{"planEventType":1,"eventId":"5001","myRanking":57,"guildEventStatus":0}})"));
        server->setReply(EventRankingLayer::kApiPath, rows);
    }
    // Null whenever no screen is open. A test that removes its screen itself must set this back to
    // null, or TearDown would use a node that may already be freed.
    EventRankingLayer* screen = nullptr;
};

TEST_F(EventRankingLayerTest, EachTabIsAskedForOnce) {
    // With a guildEventStatus of 5 the event has no guild part, which decides where the back key
    // leads at the end.
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"5001","myRanking":57,"guildEventStatus":5}})"));
    server->setReply(
        EventRankingLayer::kApiPath,
        R"({"status":0,"result":{"rankingDtoList":[{"ranking":1,"nickName":"a","point":"9"}]}})");
    screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    // The rankingType sent is the tab's index plus one: the top is tab 0 and sends 1, the
    // neighbourhood is tab 1 and sends 2, the friends are tab 2 and send 3.
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":1})");
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    // The count reaches 2 as soon as the request arrives at the server. The reply may still be on
    // its way, so the test then waits for idle before it goes on to another tab.
    ASSERT_TRUE(pumpUntil([&] { return count(EventRankingLayer::kApiPath) == 2; }, 10s));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":47,"planEventType":1,"rankingType":2})");
    screen->btnEvent(screen->getObject("btn_total"), PartsBase::kTouchUpInside);
    // No request is expected here, so there is nothing to wait for; a few frames give a wrongly
    // sent one the chance to show up in the count.
    frames(5);
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 2); // the top's rows are kept
    EXPECT_EQ(screen->getCurrentTab(), 0);
    // Forgets the scene changes made so far, so the comparison below sees only what the back key
    // asked for.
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
    // The waiting state is set within the press itself, before any frame runs; that is what lets
    // it stop a second press in the same frame.
    EXPECT_TRUE(testsupport::TestAccess::waitingForRowsOf(*screen));
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(5);
    // One request for the top and one for the friends. The second press is dropped, not queued:
    // even after the reply is in, the tab is still 2, and the neighbourhood has to be pressed
    // again.
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 2);
    EXPECT_EQ(screen->getCurrentTab(), 2);
    EXPECT_FALSE(testsupport::TestAccess::waitingForRowsOf(*screen));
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
    // A popup that exists may not have finished opening, so its state is checked as well as the
    // pointer.
    auto popupOpen = [&] {
        return screen->getCurrentPopup() && screen->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
    };
    ASSERT_TRUE(pumpUntil(popupOpen, 5s));
    EXPECT_FALSE(testsupport::TestAccess::waitingForRowsOf(*screen)) << "the refused request is over";
    PelmoraPopupBase* popup = screen->getCurrentPopup();
    // The retry is taken to be the last button. The list must not be empty, since size() - 1 on an
    // unsigned zero would wrap round to a huge index.
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_FALSE(labels.empty());
    // Keeps the answer back until release(), so the retried request is sure to be in flight when
    // the other tab is pressed. An ordinary reply could arrive first and the press would then be
    // accepted.
    fixture::HeldReply held(kRows);
    server->setHandler(EventRankingLayer::kApiPath, held.handler());
    popup->pressButton(labels.size() - 1); // the retry
    // The third request is the retry, after the top's and the refused one.
    ASSERT_TRUE(pumpUntil([&] { return count(EventRankingLayer::kApiPath) == 3; }, 5s));
    // A retry started from the popup must set the waiting state just as a press on the tab does,
    // though it does not come through btnEvent.
    EXPECT_TRUE(testsupport::TestAccess::waitingForRowsOf(*screen));
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    EXPECT_EQ(screen->getCurrentTab(), 2);
    held.release();
    waitIdle();
    frames(5);
    EXPECT_FALSE(testsupport::TestAccess::waitingForRowsOf(*screen));
    EXPECT_EQ(screen->getCurrentTab(), 2);
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":0,"planEventType":1,"rankingType":3})");
    // The handler belongs to a reply that has already been released, so it is taken off before the
    // next request. What comes back for that one does not matter here; only its count and body are
    // checked.
    server->setHandler(EventRankingLayer::kApiPath, nullptr);
    screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
    waitIdle();
    EXPECT_EQ(count(EventRankingLayer::kApiPath), 4)
        << "the near rows are asked for, not taken from the friends' reply";
    EXPECT_EQ(lastBody(), R"({"eventId":"5001","limit":20,"offset":47,"planEventType":1,"rankingType":2})");
}

// The rows go into the shown tab's table; only that tab's table shows, and its button is the
// one that cannot be pressed.
TEST_F(EventRankingLayerTest, TheRowsFillTheShownTabsTableOnly) {
    eventWithRows(kTwoRows);
    screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
    frames(30);
    // Looked up afresh at each call, because a tab's table is added only once that tab is shown.
    // The newest table is the last child found.
    auto tables = [this] {
        std::vector<PelmoraTableView*> found;
        for (engine::Node* child : screen->getObject("node_position")->getChildren())
            if (auto* table = dynamic_cast<PelmoraTableView*>(child)) found.push_back(table);
        return found;
    };
    // Any missing link, from the cell to the label, gives "?", so a row that was not built fails
    // as a readable mismatch instead of a null access.
    auto name = [](PelmoraTableView* table, ssize_t row) {
        engine::TableViewCell* cell = table->cellAtIndex(row);
        auto* item =
            cell ? dynamic_cast<EventRankingItem*>(cell->getChildByTag(EventRankingLayer::kRowTag)) : nullptr;
        auto* label = item ? dynamic_cast<engine::Label*>(item->getObject("txt_name")) : nullptr;
        return label ? label->getString() : std::string("?");
    };
    // Must stop the test on failure, as front() on an empty vector is undefined.
    ASSERT_EQ(tables().size(), 1u);
    PelmoraTableView* top = tables().front();
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(name(top, 0), "first");
    EXPECT_EQ(name(top, 1), "second");
    auto enabled = [this](const char* button) {
        auto* b = dynamic_cast<engine::ControlButton*>(screen->getObject(button));
        return b && b->isEnabled();
    };
    EXPECT_FALSE(enabled("btn_total"));
    EXPECT_TRUE(enabled("btn_friend"));

    server->setReply(
        EventRankingLayer::kApiPath,
        R"({"status":0,"result":{"rankingDtoList":[{"ranking":3,"nickname":"friend","point":"1"}]}})");
    screen->btnEvent(screen->getObject("btn_friend"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(30);
    ASSERT_EQ(tables().size(), 2u);
    PelmoraTableView* friends = tables().back();
    EXPECT_FALSE(top->isVisible());
    EXPECT_TRUE(friends->isVisible());
    EXPECT_EQ(name(friends, 0), "friend");
    EXPECT_EQ(name(top, 0), "first") << "the top's table keeps its own rows";
    EXPECT_TRUE(enabled("btn_total"));
    EXPECT_FALSE(enabled("btn_friend"));
}

// The player's neighbourhood: "txt_not_rank" says there is none exactly when its reply is empty.
TEST_F(EventRankingLayerTest, AnEmptyNeighbourhoodSaysSo) {
    // The same steps run with an empty and a filled reply, so the text is shown to depend on the
    // rows and not on the tab alone.
    const struct {
        const char* reply;
        bool notRanked;
    } cases[] = {{R"({"status":0,"result":{"rankingDtoList":[]}})", true}, {kTwoRows, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notRanked);
        // Puts the filled reply back for the top tab, as the case before left its own reply on the
        // path.
        eventWithRows(kTwoRows);
        screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
        EXPECT_FALSE(screen->getNodeVisible("txt_not_rank"));
        server->setReply(EventRankingLayer::kApiPath, c.reply);
        screen->btnEvent(screen->getObject("btn_personal"), PartsBase::kTouchUpInside);
        waitIdle();
        frames(5);
        EXPECT_EQ(screen->getCurrentTab(), 1);
        EXPECT_EQ(screen->getNodeVisible("txt_not_rank"), c.notRanked);
        // Each case needs a new screen, since one that has already asked for a tab's rows does not
        // ask again.
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// The guild tab of a player in no guild asks for its rows all the same, makes no table, and
// shows the way to a guild when guilds are open to the player, else why not.
TEST_F(EventRankingLayerTest, TheGuildTabWithoutAGuildShowsTheWayToOne) {
    const struct {
        bool guildsOpen;
        const char* shown;
        const char* hidden;
    } cases[] = {{true, "node_commu", "node_not_join"}, {false, "node_not_join", "node_commu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        GuildBelongingDao::getInstance()->setJoinedGuild(false);
        // The list is returned by reference, so this replaces the config's own. In these cases a
        // playStatus of 2 opens guilds to the player and 0 closes them.
        ConfigMypage::getInstance()->getRestrictFunctionList() =
            engine::ValueVector{engine::Value(engine::ValueMap{
                {"functionType", engine::Value(1)}, {"playStatus", engine::Value(c.guildsOpen ? 2 : 0)}})};
        eventWithRows(kTwoRows);
        screen = openScreen<EventRankingLayer>(EventRankingLayer::kLayout);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("node_top"); }, 10s));
        // The requests of the case before are still counted, so the press is measured against the
        // count taken just ahead of it.
        const int asked = count(EventRankingLayer::kApiPath);
        screen->btnEvent(screen->getObject("btn_community"), PartsBase::kTouchUpInside);
        waitIdle();
        frames(5);
        EXPECT_EQ(count(EventRankingLayer::kApiPath), asked + 1);
        EXPECT_EQ(screen->getCurrentTab(), 3);
        // Only visible tables are counted: the top's table is still a child here, but hidden. The
        // reply does hold two rows, so it is the missing guild that keeps a table from showing.
        int tables = 0;
        for (engine::Node* child : screen->getObject("node_position")->getChildren())
            tables += dynamic_cast<PelmoraTableView*>(child) && child->isVisible() ? 1 : 0;
        EXPECT_EQ(tables, 0);
        EXPECT_FALSE(screen->getNodeVisible("node_rank"));
        EXPECT_TRUE(screen->getNodeVisible(c.shown));
        EXPECT_FALSE(screen->getNodeVisible(c.hidden));
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
    // The config is a singleton that outlives the test, so the restriction is taken out again
    // before other tests read it.
    ConfigMypage::getInstance()->getRestrictFunctionList().clear();
}

} // namespace
