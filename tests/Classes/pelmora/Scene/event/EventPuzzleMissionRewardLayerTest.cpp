// The puzzle-mission reward list against the fixture server: the reply's groups as rows with
// a title per still, the scroll position of the next mission reward, the first still reward
// row made taller, the next-reward note, the jigsaw of the owned pieces, the still list's
// thumbnails (a locked one explains, a completed one opens full screen and the back key
// closes it) and the back key leaving for the top with the kept positions cleared.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRewardLayer.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using Layer = EventPuzzleMissionRewardLayer;

// One more than 2 to the power of 32, so an id cut to 32 bits on its way would arrive as 1 and the
// check for "4294967297" in the request would fail.
constexpr std::int64_t kEvent = 4294967297LL;

// One entry of a group's "rewardList" as parsed values, for the test that calls buildRows without
// a server. The type and count are small numbers, while the id is handed in as a long long.
engine::ValueMap reward(int type, long long id, int count) {
    return {{"objectType", engine::Value(type)},
            {"objectId", engine::Value(id)},
            {"rewardCount", engine::Value(count)}};
}

// A parsed reward group. The two flags go in as the numbers 1 and 0, not as booleans, and the text
// is made from the still number, so still 1 carries "text1" and a row can be traced back to its
// group.
engine::ValueMap group(int still, bool got, bool next, engine::ValueVector rewards) {
    return {{"rewardGetFlg", engine::Value(got ? 1 : 0)},
            {"nextRewardFlg", engine::Value(next ? 1 : 0)},
            {"stillNo", engine::Value(still)},
            {"rewardText", engine::Value("text" + std::to_string(still))},
            {"rewardList", engine::Value(std::move(rewards))}};
}

// The same group as JSON text for the fixture server's reply. All its rewards are alike; only
// their number matters to the tests, since each one becomes a row.
std::string groupJson(int still, bool got, bool next, int rewards) {
    std::string list;
    // The comma goes before every entry but the first, so three rewards get two commas and none at
    // all leaves an empty list.
    for (int i = 0; i < rewards; ++i)
        list += std::string(i ? "," : "") + R"({"objectType":2,"objectId":"3","rewardCount":5})";
    // std::to_string takes the bool as an int, so a flag is written as 1 or 0, the same form that
    // group() uses.
    return R"({"rewardGetFlg":)" + std::to_string(got) + R"(,"nextRewardFlg":)" + std::to_string(next) +
           R"(,"stillNo":)" + std::to_string(still) + R"(,"rewardText":"Clear","rewardList":[)" + list + "]}";
}

// Puts the layer on stage against canned replies. SetUp fills the tables, pictures and settings
// the layer reads, open() sets the reply and brings the layer up, and the tests then call its
// handlers directly.
class EventPuzzleMissionRewardLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // Everything here has to be in place before a layer is loaded. The order matters within it
    // too: the language file is written, then the search paths are set, and only then are the
    // lines read.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The count line takes %s because the number is put in already grouped, as in "1,234
        // pieces to go"; the title line takes %d and gives "Still 1" for still 1.
        tmp.write(testsupport::kLanguageFile, "00513=%s pieces to go\n00514=Still %d\n00515=locked\n");
        // getenv gives null when the variable is not set; the resources are then looked for below
        // the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temporary directory is listed ahead of the resources, so the language file written
        // above is met first, while the layouts come from the resources.
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        // These three are static and outlive any one layer. Without setting them back, the tab or
        // scroll position left by one test would decide how the next one opens.
        Layer::_tabType = Layer::MISSION_REWARD;
        Layer::_keepScrollOffsetY = false;
        Layer::_scrollOffsetY = {0, 0};
        // Rows 1 to 3 point at stills 71 to 73, so row ids and still ids cannot be mixed up
        // unnoticed. The plan event id ties each row to the event, and seq puts them in order.
        for (int i = 1; i <= 3; ++i) {
            MPuzzleEventStill still;
            still.puzzleEventStillId = i;
            still.planEventId = kEvent;
            still.seq = i;
            still.stillId = 70 + i;
            // Two rows by two columns make four pieces, enough to have one piece owned and its
            // neighbour missing.
            still.numOfRows = 2;
            still.numOfCols = 2;
            MPuzzleEventStillDao::updateEntity(still);
            // The picture's path comes from the still id, 71 to 73, not from the row id. Tests
            // that want still 2 without a picture therefore remove the file of 72.
            const std::string path = ScenarioStillLoader::getStillImagePath(70 + i);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // Four bytes for each of the 160 x 200 pixels, 128000 in all, every one set to 200: an
            // evenly coloured picture is enough, as only its loading is tested.
            std::vector<unsigned char> rgba(160 * 200 * 4, 200);
            engine::Image image;
            image.initWithRawData(rgba.data(), 160, 200);
            image.saveToFile(path);
        }
        // The layer sends the id found in this row. The test that drops the plan events shows that
        // without it 0 is sent, even though ConfigEvent still holds the event.
        MPlanEvent plan;
        plan.planEventId = kEvent;
        MPlanEventDao::updateEntity(plan);
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setEventId(kEvent);
        event->setPuzzleEventStillId(1);
        // Piece 0 alone is owned; on the jigsaw that is the one at (0, 0).
        event->setOwnedPiecesVector({engine::Value(0)});
    }
    // The layer may be null, either because loading failed or because the test removed it already.
    // It leaves the stage before the base class tears down what it runs on.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Missions: stills 1 (three rows, the next one at row 5 of the list with titles) and 2;
    // the still rewards: the first one next.
    Layer* open(const char* completed = "false,true,false") {
        // The argument holds three JSON words, which are pasted into the reply without quotes.
        // "false,true,false" makes still 2 the only completed one.
        std::string flags[3];
        {
            std::string list = completed;
            // Each round takes the text up to the next comma. At the last word find gives npos, so
            // substr takes the rest and the list becomes empty. Fewer than three words would leave
            // a flag empty and the reply would no longer be valid JSON.
            for (std::string& f : flags) {
                const auto comma = list.find(',');
                f = list.substr(0, comma);
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        }
        std::string missions = groupJson(1, true, false, 3) + "," + groupJson(2, false, true, 1);
        // Six more groups of one reward each bring the missions to 3 + 1 + 6 = 10 rewards. They
        // share still 3 and so one title, and they make the list taller than its view, which the
        // flick test relies on.
        for (int i = 0; i < 6; ++i)
            missions += "," + groupJson(3, false, false, 1);
        // The reply is set before the layer goes on stage, because entering the stage is what
        // makes the layer ask for its list. Both kinds of reward come in this one answer, so
        // changing tabs needs no other reply.
        server->setReply("puzzlemission/disp/rewardList",
                         R"({"status":0,"result":{"missionRewardList":[)" + missions + R"(],"rewardList":[)" +
                             groupJson(1, false, true, 1) + "," + groupJson(1, false, false, 1) +
                             R"(],"requirePieceCount":1234,"stillInfo":{"selectedStillId":1,)"
                             R"("stillStatusDtoList":[{"puzzleEventStillId":1,"isCompleteStillFlg":)" +
                             flags[0] + R"(},{"puzzleEventStillId":2,"isCompleteStillFlg":)" + flags[1] +
                             R"(},{"puzzleEventStillId":3,"isCompleteStillFlg":)" + flags[2] + "}]}}}");
        // The cast gives null when the layout did not load or is of another class. Callers check
        // for it with ASSERT_NE before they touch the layer.
        layer = dynamic_cast<Layer*>(PartsBase::loadUI(Layer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        // The table and the jigsaw appear only once the reply has been read, so both are waited
        // for. The outcome is not looked at here: after a timeout the caller's own checks fail
        // instead.
        pumpUntil([this] { return layer->getTableView() && board(); }, 10s);
        return layer;
    }
    // Counts the jigsaws on the background node rather than stopping at the first, so a second one
    // built by another entry shows up.
    int boards() {
        int n = 0;
        for (engine::Node* child : layer->getObject("_puzzleBackgroundNode")->getChildren())
            n += dynamic_cast<JigsawPuzzleNode*>(child) != nullptr;
        return n;
    }
    // The first jigsaw on the background node, or null as long as none has been built; open() uses
    // that as its sign that the reply was worked through.
    JigsawPuzzleNode* board() {
        for (engine::Node* child : layer->getObject("_puzzleBackgroundNode")->getChildren())
            if (auto* b = dynamic_cast<JigsawPuzzleNode*>(child)) return b;
        return nullptr;
    }
    // Asks the layer for the row directly, in its role as the table's data source, so a test need
    // not first scroll the row into view. Null comes back for a missing or empty cell, or when its
    // first child is not a part.
    PartsBase* rowPart(ssize_t index) {
        engine::TableViewCell* cell = layer->tableCellAtIndex(layer->getTableView(), index);
        if (!cell || cell->getChildren().empty()) return nullptr;
        return dynamic_cast<PartsBase*>(cell->getChildren().front());
    }
    testsupport::TempDir tmp{"pelmora-puzzle-reward"};
    // A plain pointer that does not keep the layer alive. A test that removes the layer itself
    // must set this to null, or TearDown would remove it a second time through a pointer that may
    // be stale.
    Layer* layer = nullptr;
};

// buildRows is called on plain values, so this test needs neither the fixture nor a loaded layer.
TEST(EventPuzzleMissionRewardRows, GroupsBecomeRowsWithATitleBeforeEachStill) {
    // Still 1 comes in two groups that follow each other and must get a single title. Still 5 has
    // no reward list and must leave no trace, not even a title.
    const engine::ValueVector groups{
        engine::Value(group(1, true, false, {engine::Value(reward(2, 3, 5))})),
        engine::Value(group(1, false, true, {engine::Value(reward(1, 4, 1))})),
        engine::Value(engine::ValueMap{{"stillNo", engine::Value(5)}}), // no rewards: no rows
        engine::Value(group(2, false, false, {engine::Value(reward(16, 9, 1))})),
    };
    // The second argument asks for titles, as in the mission list; the still rewards further down
    // are built from the same groups without them.
    const std::vector<Layer::PuzzleReward> missions = Layer::buildRows(groups, true);
    // The expected rows in order. A title carries only its still number: its type stays 0 and
    // neither flag is set, so it cannot be taken for the next reward.
    struct Want {
        bool title;
        int still, type;
        bool got, next;
    } want[] = {{true, 1, 0, false, false},
                {false, 1, 2, true, false},
                {false, 1, 1, false, true},
                {true, 2, 0, false, false},
                {false, 2, 16, false, false}};
    // An ASSERT, because the loop below indexes want by the length of the rows and would read past
    // the array if there were more of them.
    ASSERT_EQ(missions.size(), std::size(want));
    for (std::size_t i = 0; i < missions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(missions[i].isTitle, want[i].title);
        EXPECT_EQ(missions[i].stillNo, want[i].still);
        EXPECT_EQ(missions[i].objectType, want[i].type);
        EXPECT_EQ(missions[i].rewardGetFlg, want[i].got);
        EXPECT_EQ(missions[i].nextRewardFlg, want[i].next);
    }
    // Row 2 is the reward from the second group of still 1, and the text of the group has to reach
    // the row.
    EXPECT_EQ(missions[2].rewardText, "text1");
    // The next reward is at index 2, behind the title of still 1 and its first reward.
    EXPECT_EQ(testsupport::TestAccess::lastNextIndexOf<Layer>(missions, -1), 2);
    const std::vector<Layer::PuzzleReward> still = Layer::buildRows(groups, false);
    EXPECT_EQ(still.size(), 3u);
    // Without titles the same reward moves up by one, from 2 to 1, as only one title stood before
    // it.
    EXPECT_EQ(testsupport::TestAccess::lastNextIndexOf<Layer>(still, 0), 1);
    // With no rows to search, the -1 handed in comes back.
    EXPECT_EQ(testsupport::TestAccess::lastNextIndexOf<Layer>({}, -1), -1);
}

TEST_F(EventPuzzleMissionRewardLayerTest, TheMissionTabOpensAtTheNextRewardOverTheJigsaw) {
    ASSERT_NE(open(), nullptr);
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    const std::string body = requestfixture::ownFields(requests.front());
    // The event id travels as a string and the still id as a number, so the quotes are part of
    // what is checked.
    EXPECT_NE(body.find(R"("eventId":"4294967297")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("puzzleEventStillId":1)"), std::string::npos) << body;
    // Titles 1, 2, 3 among ten rewards; the next one at row 5, still 2.
    ASSERT_EQ(testsupport::TestAccess::missionRewardsOf(*layer).size(), 13u);
    // The title of still 2 follows the title of still 1 at index 0 and its three rewards at 1 to
    // 3.
    EXPECT_TRUE(testsupport::TestAccess::missionRewardsOf(*layer)[4].isTitle);
    PelmoraTableView* table = layer->getTableView();
    // The offset at which the first row sits at the upper edge. It is negative when the rows
    // together are taller than the view, and scrolling down the list raises the offset from there.
    const float top = table->getViewSize().height - table->getContentSize().height;
    // The height of the five rows above the next reward: 88 x 5 = 440 if all were rewards, less 58
    // for each of the two titles, which are 30 high instead of 88. That is 324, the same as 3 x 88
    // + 2 x 30.
    EXPECT_FLOAT_EQ(table->getContentOffset().y - top, 88.f * 5 - 58.f * 2);
    EXPECT_FLOAT_EQ(layer->tableCellSizeForIndex(table, 0).height, 30);
    EXPECT_FLOAT_EQ(layer->tableCellSizeForIndex(table, 1).height, 88);
    PartsBase* title = rowPart(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText("_txtStillNo"), "Still 1");
    JigsawPuzzleNode* jigsaw = board();
    ASSERT_NE(jigsaw, nullptr);
    // Only piece 0 was set as owned, so the neighbour at (1, 0) has to stay hidden.
    EXPECT_TRUE(jigsaw->isPieceVisible(0, 0));
    EXPECT_FALSE(jigsaw->isPieceVisible(1, 0));
    // Taken from the flags in the reply, where open() marks only still 2 as complete unless told
    // otherwise.
    EXPECT_EQ(testsupport::TestAccess::completedStillsOf(*layer), std::list<int>{2});
}

TEST_F(EventPuzzleMissionRewardLayerTest, TheStillTabMarksTheNextRewardOnATallerFirstRow) {
    ASSERT_NE(open(), nullptr);
    // The handler is called as the button would call it, with the touch-up event; the sender is
    // left null.
    layer->onClickedStillRewardTabButton(nullptr, PartsBase::kTouchUpInside);
    PelmoraTableView* table = layer->getTableView();
    EXPECT_EQ(Layer::_tabType, Layer::STILL_REWARD);
    // The reply holds two still reward groups with one reward each, both for still 1. A title
    // would make it three rows, so this also shows that this tab has none.
    EXPECT_EQ(layer->numberOfCellsInTableView(table), 2);
    // The first row is 13 higher than an ordinary reward row of 88 while it carries the note on
    // the next reward.
    EXPECT_FLOAT_EQ(layer->tableCellSizeForIndex(table, 0).height, 101);
    EXPECT_FLOAT_EQ(layer->tableCellSizeForIndex(table, 1).height, 88);
    PartsBase* first = rowPart(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getNodeVisible("_targetItemNode"));
    EXPECT_FALSE(first->getNodeVisible("_getNode"));
    // The reply's requirePieceCount of 1234, grouped by thousands before it is put into the
    // language line.
    EXPECT_EQ(first->getText("nextAnnounce"), "1,234 pieces to go");
    PartsBase* second = rowPart(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->getNodeVisible("_targetItemNode"));
    // Back to the missions and again: the still list in between keeps no position.
    layer->onClickedStillTabButton(nullptr, PartsBase::kTouchUpInside);
    // Copied while the still list is up, so the step back to the missions is the only thing that
    // could change the entry between the copy and the check.
    const std::array<float, 2> kept = Layer::_scrollOffsetY;
    layer->onClickedMissionRewardTabButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_FLOAT_EQ(Layer::_scrollOffsetY[Layer::STILL_REWARD], kept[Layer::STILL_REWARD]);
}

// The tabs share one list: a tab pressed while the list still glides stops it, so the rows
// stay where the tab puts them (for the missions, where they were left) instead of gliding on.
TEST_F(EventPuzzleMissionRewardLayerTest, ATabStopsTheListStillMovingForTheTabBefore) {
    ASSERT_NE(open(), nullptr);
    PelmoraTableView* table = layer->getTableView();
    // The same upper-edge offset as in the opening test. If it were not negative there would be
    // nothing to scroll and the flick could not set the list gliding.
    const float top = table->getViewSize().height - table->getContentSize().height;
    ASSERT_LT(top, 0) << "the mission list is taller than its view";
    // A quick flick up the list: it glides on after the finger has left.
    const engine::Rect area = table->getViewRect();
    // The middle of the view, so that the touch lands on the table wherever the layout puts it.
    const float x = area.getMidX(), y = area.getMidY();
    engine::Touch finger;
    finger.setTouchInfo(1, engine::Vec2(x, y));
    ASSERT_TRUE(table->onTouchBegan(&finger, nullptr));
    // Four moves of 12 each, 48 in all, with no frame run between them or before the release.
    for (int step = 1; step <= 4; ++step) {
        finger.setTouchInfo(1, engine::Vec2(x, y + 12.f * step));
        table->onTouchMoved(&finger, nullptr);
    }
    table->onTouchEnded(&finger, nullptr);
    frames(1);
    // Makes sure that there is a glide to stop; without it the checks at the end would hold even
    // if the tabs did nothing about one.
    ASSERT_TRUE(table->isDecelerating());
    // There and back without a frame in between, so the glide has no chance to run out by itself
    // before the missions are shown again.
    layer->onClickedStillRewardTabButton(nullptr, PartsBase::kTouchUpInside);
    layer->onClickedMissionRewardTabButton(nullptr, PartsBase::kTouchUpInside);
    // Read at once after the tab has placed the rows. The 40 frames that follow would carry the
    // list away from here if the glide were still going.
    const float placed = table->getContentOffset().y;
    frames(40);
    EXPECT_FALSE(table->isDecelerating());
    EXPECT_FLOAT_EQ(table->getContentOffset().y, placed);
}

TEST_F(EventPuzzleMissionRewardLayerTest, ThumbnailsExplainALockedStillAndOpenACompletedOne) {
    ASSERT_NE(open(), nullptr);
    // The still list is there before any viewer exists. Waiting for both conditions shows that the
    // viewer is only made by the tap further down.
    ASSERT_TRUE(pumpUntil(
        [this] { return !testsupport::TestAccess::stillViewerOf(*layer) && layer->getObject("ccb_still"); },
        5s));
    auto* grid = dynamic_cast<EventPuzzleMissionStillNode*>(layer->getObject("ccb_still"));
    ASSERT_NE(grid, nullptr);
    // The test calls this callback itself in place of a tap, so it has to wait until the layer has
    // set it.
    ASSERT_TRUE(pumpUntil([grid] { return static_cast<bool>(grid->getCallbackOnClickThumbnail()); }, 5s));
    // The arguments are the still and whether it is complete. Still 3 is not, so a popup explains
    // instead of the viewer opening.
    grid->getCallbackOnClickThumbnail()(3, false);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_TRUE(layer->getCurrentPopup()->isOpen());
    layer->keyBackClicked(nullptr);
    frames(20);
    // A popup that is gone and one that is still held but closed both count as closed.
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());

    // The same callback for the completed still 2 must now create the viewer and show it at once.
    grid->getCallbackOnClickThumbnail()(2, true);
    ASSERT_NE(testsupport::TestAccess::stillViewerOf(*layer), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::stillViewerOf(*layer)->isVisible());
    layer->keyBackClicked(nullptr);
    // Closing takes some frames, hence the wait. The viewer is hidden, not removed, so the pointer
    // can still be asked and the viewer used again.
    ASSERT_TRUE(
        pumpUntil([this] { return !testsupport::TestAccess::stillViewerOf(*layer)->isVisible(); }, 3s));
    EXPECT_TRUE(manager->types.empty()); // the viewer took the back key, not the screen
}

// A viewer layout without its "end" timeline still closes on the back key.
TEST_F(EventPuzzleMissionRewardLayerTest, AViewerWithoutItsEndTimelineStillCloses) {
    // Takes the "end" timeline out of the viewer's layout for as long as this object lives. It is
    // set up before the layer opens, so the viewer cannot be loaded from the full layout.
    testsupport::LayoutWithoutTimelines layout("ccbi/parts/common/FullScreenPopup", {"end"});
    ASSERT_TRUE(layout.ok());
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pumpUntil(
        [this] { return !testsupport::TestAccess::stillViewerOf(*layer) && layer->getObject("ccb_still"); },
        5s));
    auto* grid = dynamic_cast<EventPuzzleMissionStillNode*>(layer->getObject("ccb_still"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(pumpUntil([grid] { return static_cast<bool>(grid->getCallbackOnClickThumbnail()); }, 5s));
    grid->getCallbackOnClickThumbnail()(2, true);
    ASSERT_NE(testsupport::TestAccess::stillViewerOf(*layer), nullptr);
    layer->keyBackClicked(nullptr);
    // With no closing animation to wait for, the viewer must still end up hidden; otherwise it
    // would lie over the screen and go on taking the back key.
    EXPECT_TRUE(
        pumpUntil([this] { return !testsupport::TestAccess::stillViewerOf(*layer)->isVisible(); }, 3s));
    EXPECT_TRUE(manager->types.empty());
}

// The plan event's row gives the id sent; without a row none is known and 0 goes.
TEST_F(EventPuzzleMissionRewardLayerTest, TheListIsAskedForThePlanEventOfItsRow) {
    // Drops the row that SetUp wrote. ConfigEvent keeps its event id, so the 0 expected below
    // proves that the id sent is read from the row.
    MPlanEventDao::destroyInstance();
    ASSERT_NE(open(), nullptr);
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    const std::string body = requestfixture::ownFields(requests.front());
    EXPECT_NE(body.find(R"("eventId":"0")"), std::string::npos) << body;
}

// Back on stage (a scene pushed over it and popped): the list is asked for again and built
// anew, with one jigsaw and one table as before.
TEST_F(EventPuzzleMissionRewardLayerTest, AnotherEntryAsksAgainAndBuildsTheListOnce) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(boards(), 1);
    // Leaving and entering are called directly, as happens when another scene covers this one and
    // goes away again. The layer object stays the same throughout.
    layer->onExit();
    layer->onEnter();
    ASSERT_TRUE(pumpUntil([this] { return server->requests().size() >= 2; }, 10s));
    // The condition is never met, so this simply runs frames for a full second: time for the
    // second reply to be worked through and for a third request, if there were one, to turn up.
    pumpUntil([] { return false; }, 1s);
    EXPECT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(boards(), 1);
    // Adds one for every table among the children, so a table left over from the first entry would
    // make it two.
    int tables = 0;
    for (engine::Node* child : layer->getObject("node_scroll")->getChildren())
        tables += dynamic_cast<PelmoraTableView*>(child) != nullptr;
    EXPECT_EQ(tables, 1);
    // Still 13 rows: the second reply has to replace the rows of the first, not be added to them.
    EXPECT_EQ(testsupport::TestAccess::missionRewardsOf(*layer).size(), 13u);
}

// The viewer opens at the tapped still's place among the pages that loaded, also when the
// tapped still's own picture is missing.
TEST_F(EventPuzzleMissionRewardLayerTest, TheViewerStartsAfterThePagesThatLoadedBeforeTheStill) {
    // 72 is the still id of row 2, so that still is complete but has no picture to make a page
    // from.
    std::filesystem::remove(ScenarioStillLoader::getStillImagePath(72));
    // Only stills 1 and 3 have pages, at 0 and 1. Still 3 therefore opens at 1, not at its place
    // among the completed stills, which is 2; still 2 opens at 1 because one page comes before it.
    struct Case {
        int tapped;
        std::size_t page;
    } cases[] = {{2, 1}, {3, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        // All three stills are complete here, so the missing picture is the only reason for having
        // two pages instead of three.
        ASSERT_NE(open("true,true,true"), nullptr);
        pumpUntil([] { return false; }, 500ms);
        layer->showStillViewPopup(c.tapped);
        ASSERT_NE(testsupport::TestAccess::stillPagesOf(*layer), nullptr);
        EXPECT_EQ(testsupport::TestAccess::stillPagesOf(*layer)->getPages().size(), 2u);
        EXPECT_EQ(static_cast<std::size_t>(testsupport::TestAccess::stillPagesOf(*layer)->getCurPageIndex()),
                  c.page);
        // Each round opens a layer of its own. Without the removal the earlier one would stay on
        // stage, since open() overwrites the pointer, and the viewer would not be a new one each
        // time.
        layer->removeFromParent();
        layer = nullptr;
    }
}

// Opened again, the viewer turns to the tapped still's own page although an earlier completed
// still has none, and shows once it has turned.
TEST_F(EventPuzzleMissionRewardLayerTest, TheViewerOpenedAgainTurnsToTheStillsOwnPage) {
    std::filesystem::remove(ScenarioStillLoader::getStillImagePath(72));
    ASSERT_NE(open("true,true,true"), nullptr);
    pumpUntil([] { return false; }, 500ms);
    layer->showStillViewPopup(1);
    ASSERT_NE(testsupport::TestAccess::stillPagesOf(*layer), nullptr);
    ASSERT_EQ(testsupport::TestAccess::stillPagesOf(*layer)->getPages().size(), 2u);
    EXPECT_EQ(testsupport::TestAccess::stillPagesOf(*layer)->getCurPageIndex(), 0);
    // The order makes every opening change the page, from 0 to 1, back to 0 and to 1 again, so a
    // viewer that stayed where it was would fail each time.
    struct Case {
        int tapped;
        ssize_t page;
    } cases[] = {{3, 1}, {1, 0}, {2, 1}}; // still 2 has no page: the next one, as at the first opening
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        // Hidden by hand, so that the wait below sees the viewer being shown again and not the
        // visibility left over from the round before.
        testsupport::TestAccess::stillViewerOf(*layer)->setVisible(false);
        layer->showStillViewPopup(c.tapped);
        EXPECT_TRUE(
            pumpUntil([this] { return testsupport::TestAccess::stillViewerOf(*layer)->isVisible(); }, 3s));
        EXPECT_EQ(testsupport::TestAccess::stillPagesOf(*layer)->getCurPageIndex(), c.page);
    }
}

// Does not use open(), which would put its own good reply in place of this one and then wait for a
// table that must not come.
TEST_F(EventPuzzleMissionRewardLayerTest, ARefusedListBuildsNoListAndShowsTheError) {
    server->setReply("puzzlemission/disp/rewardList", R"({"status":61})");
    layer = dynamic_cast<Layer*>(PartsBase::loadUI(Layer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    pumpUntil([this] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s);
    // A few more frames after the error has appeared, so that a table built late would be seen as
    // well.
    frames(10);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
    EXPECT_EQ(layer->getTableView(), nullptr) << "no list from nothing";
}

TEST_F(EventPuzzleMissionRewardLayerTest, BackClearsTheKeptPositionsAndReturnsToTheTop) {
    ASSERT_NE(open(), nullptr);
    // Moves away from the starting tab and then sets the keep flag, so that the back key has
    // something to clear; from the starting values the checks below would prove nothing.
    layer->onClickedStillRewardTabButton(nullptr, PartsBase::kTouchUpInside);
    Layer::_keepScrollOffsetY = true;
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(Layer::_tabType, Layer::MISSION_REWARD);
    EXPECT_FALSE(Layer::_keepScrollOffsetY);
    EXPECT_FLOAT_EQ(Layer::_scrollOffsetY[0], 0);
    EXPECT_FLOAT_EQ(Layer::_scrollOffsetY[1], 0);
    // The notice that the caption has finished closing, given by hand here. After it the move to
    // the top must have been recorded.
    layer->notifyCaptionEndComplete(nullptr);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_PUZZLE_MISSION_TOP);
    // A second back while leaving does nothing.
    layer->keyBackClicked(nullptr);
    // The layer is still marked as leaving, so the second press has not called the move off.
    EXPECT_TRUE(layer->getIsMovePage());
}

} // namespace
