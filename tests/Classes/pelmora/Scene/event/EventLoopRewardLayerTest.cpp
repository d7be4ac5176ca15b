// The point reward list: where the next mark goes and how far each list opens scrolled, and a
// refused first list taking the error road instead of showing empty lists.
#include "Classes/pelmora/Scene/event/EventLoopRewardLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using Reward = EventLoopRewardLayer::EventReward;

// Rows from marks: 'g' received, '-' not.
std::vector<Reward> rows(const std::string& marks) {
    std::vector<Reward> out;
    for (char m : marks) {
        Reward r;
        r.rewardGetFlg = m == 'g';
        out.push_back(r);
    }
    return out;
}

// One character per row, in list order, so a whole list compares as a single string: a misplaced
// mark and a second mark both fail, and the message shows where.
std::string nextMarks(const std::vector<Reward>& list) {
    std::string out;
    for (const Reward& r : list)
        out += r.nextRewardFlg ? 'N' : '.';
    return out;
}

TEST(EventLoopRewardLayerRules, OneNextMarkAndTheOpeningScroll) {
    // The three mark strings are the input, in the form rows() takes; the rest is what must come
    // out. The index in scroll0 to scroll2 is the list type: 0 first-time, 1 repeat, 2 guild.
    struct Case {
        const char *first, *loop, *guild;
        int listType;
        float scroll0, scroll1, scroll2, firstExtra;
        const char *firstMarks, *loopMarks;
        int received;               // what a return from a prince's details counts (nothing taken off)
        bool loopListGiven = false; // besides the rows: the reply's repeat list has entries
    };
    // Plain rows are 88 high, and a scroll stops 33 short of the received rows, so that a strip of
    // the last one still shows. In the guild case that is 88 x 2 - 33 = 143 for the guild and 88 -
    // 33 = 55 for the first list. Its received count is 1 because guild rows are left out, while
    // repeat rows do count: "gg" with "gg-" gives 4. The extra height of 13 is 101 - 88.
    const Case cases[] = {
        {"---", "", "", 0, 0, 0, 0, 13, "N..", "", 0},        // nothing received: row 0 is 101 high
        {"g--", "", "", 0, 55, 0, 0, 0, ".N.", "", 1},        // one received: 88 - 33
        {"ggg", "", "", 0, 231, 0, 0, 13, "...", "", 3},      // all received, no repeats: 88 x 3 - 33
        {"gg", "gg-", "", 1, 0, 203, 0, 0, "..", "..N", 4},   // the repeat list: 88 x 2 + 60 - 33
        {"gg", "---", "", 1, 0, 0, 0, 0, "..", "N..", 2},     // no repeat row received: its top
        {"", "-", "", 1, 0, 0, 0, 0, "", "N", 0},             // no first-time rows: the repeat list
        {"g-", "--", "gg-", 0, 55, 0, 143, 0, ".N", "..", 1}, // the guild list has its own mark
        // A repeat list whose entries grant nothing still opens on the repeat list.
        {"gg", "", "", 1, 0, 0, 0, 0, "..", "", 2, true},
    };
    for (const Case& c : cases) {
        // Named, changeable lists: the call below writes the next marks into them, and nextMarks()
        // reads them afterwards.
        std::vector<Reward> first = rows(c.first), loop = rows(c.loop), guild = rows(c.guild);
        // The last argument says whether the reply had repeat entries at all. Rows imply entries,
        // but entries may yield no rows, which is why the last case sets the flag by hand and
        // still expects list type 1.
        const auto o = testsupport::TestAccess::markNextRewardsOf<EventLoopRewardLayer>(
            first, loop, guild, c.loopListGiven || !loop.empty());
        const std::string what = std::string(c.first) + "/" + c.loop + "/" + c.guild;
        EXPECT_EQ(o.listType, c.listType) << what;
        EXPECT_FLOAT_EQ(o.scroll[0], c.scroll0) << what;
        EXPECT_FLOAT_EQ(o.scroll[1], c.scroll1) << what;
        EXPECT_FLOAT_EQ(o.scroll[2], c.scroll2) << what;
        EXPECT_FLOAT_EQ(o.firstRowExtraHeight, c.firstExtra) << what;
        EXPECT_EQ(nextMarks(first), c.firstMarks) << what;
        EXPECT_EQ(nextMarks(loop), c.loopMarks) << what;
        EXPECT_EQ(o.receivedCount, c.received) << what;
    }
}

// One entry granting two objects must give two rows. The text and the received flag belong to the
// entry, so both rows have to carry them; the id arrives as a string and is read as a number.
TEST(EventLoopRewardLayerRules, EveryGrantedObjectIsARow) {
    engine::ValueMap object{{"objectType", engine::Value(2)},
                            {"objectId", engine::Value("94001")},
                            {"rewardCount", engine::Value(5)}};
    engine::ValueMap entry{
        {"rewardText", engine::Value("1,000pt")},
        {"rewardGetFlg", engine::Value(1)},
        {"rewardList", engine::Value(engine::ValueVector{engine::Value(object), engine::Value(object)})}};
    const std::vector<Reward> out = testsupport::TestAccess::readRewardsOf<EventLoopRewardLayer>(
        engine::ValueVector{engine::Value(entry)});
    // Stops the test here on a wrong size, since out[1] below would otherwise read past the end.
    // The second row is the one checked because a reader that filled the entry's fields only once
    // would leave it bare.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].objectId, 94001);
    EXPECT_EQ(out[1].rewardCount, 5);
    EXPECT_EQ(out[1].rewardText, "1,000pt");
    EXPECT_TRUE(out[1].rewardGetFlg);
}

class EventLoopRewardLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // Runs after a failed ASSERT too. The screen leaves the scene and gets two frames to go before
    // the class-wide state is reset; that state outlives a screen, so without the reset a
    // remembered guild tab could decide how the next test's screen opens.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        EventLoopRewardLayer::resetForTests();
        ScreenRequestTest::TearDown();
    }
    int count(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    // Not owned here: the scene holds the screen, so it has to be taken off its parent before this
    // pointer is given another one.
    EventLoopRewardLayer* screen = nullptr;
};

TEST_F(EventLoopRewardLayerTest, ARefusedListTakesTheErrorRoad) {
    ConfigEvent::getInstance()->setEventId(3001);
    server->setReply("rankingevent/disp/rewardList", R"({"status":66,"result":{}})");
    // A good guild reply is ready on purpose: if that request is missing below, it is because the
    // first refusal stopped the sequence.
    server->setReply("rankingevent/disp/guildRewardList", R"({"status":0,"result":{"rewardList":[]}})");
    screen = openScreen<EventLoopRewardLayer>(EventLoopRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    // Waits for the request itself first, as an idle state before it was sent would prove nothing.
    // The frames after that leave time for the popup, and for a guild request that should not
    // come.
    pumpUntil([this] { return count("rankingevent/disp/rewardList") >= 1; }, 10s);
    waitIdle();
    frames(30);
    EXPECT_EQ(count("rankingevent/disp/guildRewardList"), 0);
    EXPECT_NE(screen->getCurrentPopup(), nullptr);
    EXPECT_EQ(screen->getTableView(0), nullptr);
    const LoadingLayerModule* loading = screen->getLoadingLayerModule();
    EXPECT_FALSE(testsupport::TestAccess::coverUpOf(loading))
        << "the cover is gone, so the screen is not dead once the error is closed";
}

TEST_F(EventLoopRewardLayerTest, TheListsFromBothRepliesInOrder) {
    ConfigEvent::getInstance()->setEventId(3001);
    // Row 0 is received and row 1 is not, so the next mark is expected on index 1.
    server->setReply(
        "rankingevent/disp/rewardList",
        R"({"status":0,"result":{"rewardList":[)"
        R"({"rewardList":[{"objectType":2,"objectId":"1","rewardCount":1}],"rewardText":"a","rewardGetFlg":1},)"
        R"({"rewardList":[{"objectType":2,"objectId":"1","rewardCount":2}],"rewardText":"b","rewardGetFlg":0}]}})");
    server->setReply("rankingevent/disp/guildRewardList", R"({"status":0,"result":{"rewardList":[]}})");
    screen = openScreen<EventLoopRewardLayer>(EventLoopRewardLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return screen->getTableView(0) != nullptr; }, 10s));
    const auto paths = server->apiPaths();
    // Guards the size() - 2 below, which would wrap round on a shorter list. Only the last two
    // paths are compared, so requests sent earlier do not matter.
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[paths.size() - 2], "rankingevent/disp/rewardList");
    EXPECT_EQ(paths.back(), "rankingevent/disp/guildRewardList");
    ASSERT_EQ(testsupport::TestAccess::firstTimeRewardsOf(*screen).size(), 2u);
    EXPECT_TRUE(testsupport::TestAccess::firstTimeRewardsOf(*screen)[1].nextRewardFlg);
    EXPECT_TRUE(screen->getNodeVisible("_withoutGuildRewardNode"));
}

// Rows of prince rewards: 'g' received, '-' not.
std::string princeEntries(const std::string& marks) {
    // Each entry grants exactly one object, so marks and rows pair one to one: "g-" gives row 0
    // received and row 1 not. No marks give an empty string, which still makes a valid empty
    // array.
    std::string out;
    for (char m : marks) {
        if (!out.empty()) out += ",";
        out += R"({"rewardList":[{"objectType":1,"objectId":"7001","rewardCount":1}],"rewardText":"t",)"
               R"("rewardGetFlg":)" +
               std::string(m == 'g' ? "1" : "0") + "}";
    }
    return out;
}

TEST_F(EventLoopRewardLayerTest, APrincesDetailsReopenOnTheGuildListWhereItWasOnceOnly) {
    // The whole event state is set up here, not just the id, because this test needs a joined
    // guild.
    ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"planEventType":1,"eventId":"3001","eventStatus":0,"joinGuildFlg":true}})"));
    server->setReply("rankingevent/disp/rewardList",
                     R"({"status":0,"result":{"rewardList":[)" + princeEntries("g-") + "]}}");
    // Twelve rows with three received: the next reward is index 3, and enough rows follow it for
    // the list to scroll.
    server->setReply("rankingevent/disp/guildRewardList",
                     R"({"status":0,"result":{"rewardList":[)" + princeEntries("ggg---------") + "]}}");
    // Each call is one visit: the old screen goes, a new one opens, and the wait is for the list
    // that screen chose itself. Waiting for list 0 would time out on a return from the details,
    // where only the guild list is made.
    auto enter = [this] {
        if (screen) screen->removeFromParent();
        frames(2);
        screen = openScreen<EventLoopRewardLayer>(EventLoopRewardLayer::kLayout);
        return screen &&
               pumpUntil(
                   [this] {
                       return screen->getTableView(testsupport::TestAccess::listTypeOf(*screen)) != nullptr;
                   },
                   10s);
    };
    ASSERT_TRUE(enter());
    EXPECT_EQ(testsupport::TestAccess::listTypeOf(*screen), 0);
    screen->onClickedRewardTabButton(EventLoopRewardLayer::kGuildTab);
    PelmoraTableView* guild = screen->getTableView(2);
    ASSERT_NE(guild, nullptr);
    EXPECT_FALSE(screen->getTableView(0)->isVisible());
    // Kept as the reference for the tab switch and for the return below. Offset 0 is the end of a
    // list, so a negative value means there are still rows further down.
    const float left = guild->getContentOffset().y;
    ASSERT_LT(left, 0); // scrolled down to the next reward
    // Back to a list already made: shown where its rows rest, not slid in again.
    frames(60);
    screen->onClickedRewardTabButton(EventLoopRewardLayer::kSelfTab);
    ASSERT_TRUE(screen->getTableView(0)->isVisible());
    EXPECT_FALSE(screen->getTableView(0)->listItemMoving);
    screen->onClickedRewardTabButton(EventLoopRewardLayer::kGuildTab);
    EXPECT_FALSE(guild->listItemMoving);
    EXPECT_FLOAT_EQ(guild->getContentOffset().y, left);
    // Index 3 is the first row not received, the one the list was scrolled to.
    engine::TableViewCell* cell = guild->cellAtIndex(3);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->getChildren().empty());
    auto* row = dynamic_cast<PartsBase*>(cell->getChildren().front());
    ASSERT_NE(row, nullptr);
    auto* face = dynamic_cast<PrinceFace*>(row->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->getCallbackInfo());
    // Calls the face's callback directly in place of a tap. The manager only records the scene
    // type, so the screen stays up until enter() replaces it.
    face->getCallbackInfo()(face);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_DETAIL);

    // Back from the details: the guild tab, at the offset it was left at, and only that list.
    ASSERT_TRUE(enter());
    EXPECT_EQ(testsupport::TestAccess::listTypeOf(*screen), 2);
    EXPECT_TRUE(screen->getNodeVisible("_nodeGuildRewardTab"));
    EXPECT_EQ(screen->getTableView(0), nullptr);
    ASSERT_NE(screen->getTableView(2), nullptr);
    EXPECT_FLOAT_EQ(screen->getTableView(2)->getContentOffset().y, left);

    // The next visit is a fresh one.
    ASSERT_TRUE(enter());
    EXPECT_EQ(testsupport::TestAccess::listTypeOf(*screen), 0);

    // Details again, then a list that cannot be made (a layout without its list area): the
    // return is over all the same, and the next visit is fresh.
    screen->onClickedRewardTabButton(EventLoopRewardLayer::kGuildTab);
    ASSERT_NE(screen->getTableView(2), nullptr);
    cell = screen->getTableView(2)->cellAtIndex(3);
    ASSERT_NE(cell, nullptr);
    row = dynamic_cast<PartsBase*>(cell->getChildren().front());
    ASSERT_NE(row, nullptr);
    face = dynamic_cast<PrinceFace*>(row->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    face->getCallbackInfo()(face);
    // Created without loading the layout, so it has no list area to put a table in. The reference
    // keeps it alive, as it is never added to a scene. Its createTableView() must use up the
    // pending return even though no table comes of it.
    engine::RefPtr<EventLoopRewardLayer> bare(EventLoopRewardLayer::create());
    bare->createTableView();
    EXPECT_EQ(bare->getTableView(testsupport::TestAccess::listTypeOf(*bare)), nullptr);
    ASSERT_TRUE(enter());
    EXPECT_EQ(testsupport::TestAccess::listTypeOf(*screen), 0);
}

} // namespace
