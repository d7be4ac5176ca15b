// The relation story list from its layout: the released groups in their order, a row's touch
// opening the group once, the way back at the touched row's place, the caption's way out, and
// a section tutorial whose finish fails leaving the list usable.
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/prince/story/StoryListScreenFixture.h"

namespace {

using Layer = PrinceCorrelativeStoryLayer;
using Ids = std::vector<int>;
// SetUp installs this as the server time, so release dates are written relative to it: kNow - 60
// is out already, kNow + 60 is not, whatever the real clock says.
constexpr std::int64_t kNow = 1700000000;
// The tag under which overlay() looks for the tutorial among the screen's children; the layer has
// to add its overlay with the same tag or overlay() gives null.
constexpr int kTutorialTag = 101;

// The list reads its rows, tutorial state and kept scroll place from singletons and statics, which
// outlive a test. So each test starts and ends with clear(), fills the tables through group(), and
// only then calls open().
class PrinceCorrelativeStoryLayerTest : public storylisttest::StoryListScreenTest {
protected:
    // The old server time is saved before it is overwritten, and clear() comes before the tutorial
    // row is written, because clear() empties that table too.
    void SetUp() override {
        StoryListScreenTest::SetUp();
        savedServerTime = ConfigBase::_ttServerTime;
        ConfigBase::_ttServerTime = kNow;
        clear();
        // The forced tutorial is over and the section was offered before: no overlay unless asked.
        account(1);
        // The row carries the same account id as account() writes, and its tutorial id is looked
        // up from the scene type, so it stands for this screen's own tutorial.
        TTutorial started;
        started.accountId = 100001;
        started.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_PRINCE_CORRELATIVE_STORY, 0);
        started.tutorialStatus = ConfigTutorialState::kStatusFinished;
        TTutorialDao::updateEntity(started);
    }
    // The tables are cleared after the base has torn down, and the clock goes back to the saved
    // value so that later tests in the process do not run at kNow.
    void TearDown() override {
        StoryListScreenTest::TearDown();
        clear();
        ConfigBase::_ttServerTime = savedServerTime;
    }
    // The last two lines matter as much as the tables: a _keepScrollOffsetY left true would make
    // the next test's list open at an old place instead of at the top.
    static void clear() {
        MCorrelationStoryGroupDao::getInstance()->resetEntities(nullptr, false, false);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        MTutorialDao::destroyInstance();
        ConfigPrinceStory::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
        Layer::_keepScrollOffsetY = false;
        Layer::_scrollOffsetY = 0;
    }
    static void account(int registerStatus) {
        TAccount a;
        a.accountId = 100001;
        a.registerStatus = registerStatus;
        TAccountDao::updateEntity(a);
    }
    // By default a group came out a minute before kNow, so a test names a date only when the
    // release itself is in question.
    static void group(int id, int seqNo, std::int64_t releaseDate = kNow - 60) {
        MCorrelationStoryGroup g;
        g.correlationStoryGroupId = id;
        g.groupSeqNo = seqNo;
        g.title = "G" + std::to_string(id);
        g.correlationStoryGroupCardGroupId = id;
        g.releaseDate = releaseDate;
        MCorrelationStoryGroupDao::updateEntity(g);
    }
    // Gives null when the layout does not yield this layer, so callers assert on it first. The
    // screen member is set here because close() and overlay() work through it. Two frames run
    // before the test looks at anything.
    Layer* open() {
        auto* layer = dynamic_cast<Layer*>(PartsBase::loadUI(Layer::kLayout));
        if (!layer) return nullptr;
        screen = addToScene(layer);
        frames(2);
        return layer;
    }
    // Does no harm without a screen. The pointer is nulled so that overlay() cannot reach into a
    // removed layer.
    void close() {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
    // Reads the ids from the shared config's list and not from the table's cells, so it shows the
    // order of the data itself.
    static Ids listed() {
        Ids out;
        for (const MCorrelationStoryGroup& g :
             ConfigPrinceStory::getInstance()->getMCorrelationStoryGroupList())
            out.push_back(g.correlationStoryGroupId);
        return out;
    }
    // The content offset that puts the first row at the top of the view. With a view 400 high and
    // rows 1000 high together it is -600; a negative value means the rows overflow, and adding to
    // it scrolls down the list.
    static float top(PelmoraTableView* table) {
        return table->getViewSize().height - table->getContainer()->getContentSize().height;
    }
    // Null without a screen, without a child of that tag, or when that child is of another type.
    TutorialMessageParts* overlay() const {
        return screen ? dynamic_cast<TutorialMessageParts*>(screen->getChildByTag(kTutorialTag)) : nullptr;
    }

    std::int64_t savedServerTime = 0;
};

// Group 4 has the lowest seqNo and would lead if its date were ignored. Groups 3 and 1 share seqNo
// 2 and are written in the wrong order, so only the id can put 1 before 3.
TEST_F(PrinceCorrelativeStoryLayerTest, ReleasedGroupsAreListedBySeqNoThenId) {
    group(3, 2);
    group(1, 2);
    group(2, 1);
    group(4, 0, kNow + 60); // not yet released
    group(5, 3, kNow);      // released this second
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(listed(), (Ids{2, 1, 3, 5}));
    ASSERT_NE(layer->getTableView(), nullptr);
    EXPECT_EQ(layer->numberOfCellsInTableView(layer->getTableView()), 4);
    EXPECT_TRUE(layer->getTableView()->isVisible());
}

TEST_F(PrinceCorrelativeStoryLayerTest, ARowOpensItsGroupOnceAndTheWayBackIsAtItsPlace) {
    // The seqNo equals the id, so index 4 is the fifth group.
    for (int id = 1; id <= 12; ++id)
        group(id, id);
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    ASSERT_LT(top(table), 0) << "twelve rows must overflow the view";
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top(table)) << "from the menu the list starts at the top";
    // Scrolls 170 away from the top, so that a restored offset can be told from the default one.
    table->setContentOffset(engine::Vec2(0, top(table) + 170), false);
    frames(1);
    layer->tableCellTouched(table, table->cellAtIndex(4));
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_PRINCE_CORRELATIVE_DETAIL}));
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getDataindex(), 4);
    // Worked out now, because the table goes with the screen in close() and the value is compared
    // again after reopening.
    const float saved = top(table) + 170;
    EXPECT_FLOAT_EQ(Layer::_scrollOffsetY, saved);
    // A second touch while the first changes scene, or the caption's back, opens nothing more.
    layer->tableCellTouched(table, table->cellAtIndex(5));
    EXPECT_EQ(history->types.size(), 1u);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getDataindex(), 4);
    close();

    // The detail screen's way back: the rows slide in from the right at the touched place.
    Layer::_keepScrollOffsetY = true;
    layer = open();
    ASSERT_NE(layer, nullptr);
    table = layer->getTableView();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, saved);
    // Opening uses up both statics, so the kept place serves one visit only.
    EXPECT_FALSE(Layer::_keepScrollOffsetY);
    EXPECT_FLOAT_EQ(Layer::_scrollOffsetY, 0);
    engine::Node* item = table->cellAtIndex(4)->getChildByTag(Layer::kItemTag);
    ASSERT_NE(item, nullptr);
    // Past the view's right edge: open() runs just two frames, so the slide has barely begun.
    EXPECT_GT(item->getPositionX(), table->getViewSize().width);
    frames(30);
    // At rest the item is centred: a view 600 wide and an item 500 wide give x = 50.
    EXPECT_FLOAT_EQ(item->getPositionX(), (table->getViewSize().width - item->getContentSize().width) / 2);
    close();

    // The next entry from the menu starts at the top again.
    layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getTableView()->getContentOffset().y, top(layer->getTableView()));
}

TEST_F(PrinceCorrelativeStoryLayerTest, TheBackKeyLeavesOnlyOnceTheCaptionHasHidden) {
    group(1, 1);
    // Sets the scene the list was entered from, which is where the back key must lead.
    cameFrom(SCENE_PRINCE_STORY, SCENE_PRINCE_CORRELATIVE_STORY);
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    frames(30);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(history->types.empty()) << "the caption hides first";
    // The scene change comes some frames after the key, so the test pumps until it is recorded,
    // for three seconds at most.
    ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_PRINCE_STORY}));
}

TEST_F(PrinceCorrelativeStoryLayerTest, AnEmptyListHasNoScrollBarAndOpensNothing) {
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(layer->numberOfCellsInTableView(table), 0);
    int bars = 0;
    // A scroll bar would be a sibling of the table, hence the walk over the parent's children; it
    // is known by its type name.
    for (engine::Node* child : table->getParent()->getChildren())
        bars += std::string(child->getTypeName()) == "SpriteBuilderScrollBar" ? 1 : 0;
    EXPECT_EQ(bars, 0);
    // With no rows there is no cell to pass, so the touch comes with null. It must neither change
    // scene nor set the page-move flag, which would block later touches.
    layer->tableCellTouched(table, nullptr);
    EXPECT_TRUE(history->types.empty());
    EXPECT_FALSE(layer->getIsMovePage());
}

TEST_F(PrinceCorrelativeStoryLayerTest, AFailedTutorialFinishUncoversTheList) {
    for (int id = 1; id <= 3; ++id)
        group(id, id);
    const int tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_PRINCE_CORRELATIVE_STORY, 0);
    ASSERT_EQ(tutorialId, 106);
    TTutorialDao::getInstance()->resetEntities(nullptr, false, false); // never offered
    // Ties the tutorial to story unit 9001, the same unit the storyText reply below carries;
    // without the match there would be no message to show.
    MTutorial row;
    row.tutorialId = tutorialId;
    row.storyUnitId = 9001;
    MTutorialDao::updateEntity(row);
    server->setReply("tutorial/exec/start",
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":106,"tutorialStatus":0}}})");
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"rows"}]}})");
    // The start succeeds and only the finish is refused, so the overlay is already up when the
    // failure arrives.
    server->setReply("tutorial/exec/finish", R"({"status":2,"errorCode":500,"result":{}})");
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlay() != nullptr; }, std::chrono::seconds(5)))
        << "laid after the start's reply";
    EXPECT_EQ(count("tutorial/exec/start"), 1);
    TutorialMessageParts* parts = overlay();
    ASSERT_TRUE(pumpUntil([&] { return !parts->getMessageList().empty() && parts->isWindowVisible(); },
                          std::chrono::seconds(5)));
    // The limit of 20 keeps a window that never closes from hanging the test; the wait for the
    // finish request then fails instead.
    for (int i = 0; i < 20 && parts->isWindowVisible(); ++i) {
        parts->advanceMessage();
        frames(2);
    }
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, std::chrono::seconds(5)));
    // The request being counted does not mean its reply was handled, so the checks wait until the
    // failure has been worked through.
    waitIdle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(
        ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_CORRELATIVE_STORY, 0));
    // Offered again on a later visit; meanwhile the list takes its rows' touches.
    layer->tableCellTouched(layer->getTableView(), layer->getTableView()->cellAtIndex(1));
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_PRINCE_CORRELATIVE_DETAIL}));
}

} // namespace
