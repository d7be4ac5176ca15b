// The story menu from its layout: each row opens its own list screen with what that screen
// needs (the one-day kind, the memory-piece view), once; the caption's back waits for the
// caption to hide.
#include "Classes/pelmora/Scene/prince/story/PrinceStoryLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/prince/story/StoryListScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Layer = PrinceStoryLayer;

// The inherited fixture installs a scene manager that records each requested scene type and builds
// nothing, so the menu stays on the running scene after a row is touched and has to be taken off
// with close() or in TearDown.
class PrinceStoryLayerTest : public storylisttest::StoryListScreenTest {
protected:
    // Gives null when the layout does not load as a Layer, so callers assert on the result. The
    // added node goes into the shared screen field, which both close() and TearDown remove.
    Layer* open() {
        auto* layer = dynamic_cast<Layer*>(PartsBase::loadUI("ccbi/scene/prince/story/PrinceStoryLayer"));
        if (!layer) return nullptr;
        screen = addToScene(layer);
        frames(2);
        return layer;
    }
    // Clearing the pointer keeps TearDown from removing the same node twice. A Layer pointer from
    // open() must not be used after this.
    void close() {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
};

TEST_F(PrinceStoryLayerTest, EachRowOpensItsListOnceWithWhatThatListNeeds) {
    // One stored event group is enough to list the event row. Without it the menu has 7 rows and
    // the row numbers below would no longer match their scenes.
    MEventGroup group;
    group.eventId = 1;
    MEventGroupDao::updateEntity(group);
    struct Case {
        int row;
        int scene;
    };
    // Main, prince stories, memory pieces, relation, side, event, situation, one-day.
    const Case cases[] = {{0, SCENE_PRINCE_MAIN_STORY},      {1, SCENE_PRINCE_PRINCE_STORY},
                          {2, SCENE_ARCHIVE_PRINCE_SELECT},  {3, SCENE_PRINCE_CORRELATIVE_STORY},
                          {4, SCENE_PRINCE_SIDE_STORY},      {5, SCENE_PRINCE_EVENT_STORY},
                          {6, SCENE_PRINCE_SITUATION_STORY}, {7, SCENE_PRINCE_GENERAL_STORY_LIST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        history->types.clear();
        // The config is a singleton and outlives each screen, so it starts from 0 in each pass.
        // Row 7 is the case that must turn it into 6.
        ConfigPrinceStory::getInstance()->setGeneralStoryType(0);
        int archiveView = -1;
        // The value is copied out inside the hook because changeScene deletes the parameter as
        // soon as the hook returns. The hook also holds a reference to this pass's archiveView, so
        // it is taken off again before the pass ends.
        history->seen = [&](int, SceneParameter* parameter) {
            if (auto* archive = dynamic_cast<ArchivePrinceSelectLayerParameter*>(parameter))
                archiveView = archive->value;
        };
        Layer* layer = open();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->numberOfCellsInTableView(nullptr), 8);
        PelmoraTableView* table = nullptr;
        // The table has no name to look up, so it is found by type. The assignment in the
        // condition leaves null when no child is a table, which the assertion then catches.
        for (engine::Node* child : layer->getObject("node_scroll")->getChildren())
            if ((table = dynamic_cast<PelmoraTableView*>(child))) break;
        ASSERT_NE(table, nullptr);
        // A row outside the visible part has no cell yet, so a lower row needs the scroll and one
        // frame before it can be touched.
        if (!table->cellAtIndex(c.row)) {
            table->setContentOffset(engine::Vec2(0, 0), false); // scrolled to the end
            frames(1);
        }
        ASSERT_NE(table->cellAtIndex(c.row), nullptr);
        layer->tableCellTouched(table, table->cellAtIndex(c.row));
        // Without the guard on a second touch, the history would hold the same scene twice and the
        // one-element comparison would fail.
        layer->tableCellTouched(table, table->cellAtIndex(c.row));
        EXPECT_EQ(history->types, (std::vector<int>{c.scene})) << "one change, the second touch ignored";
        // The hook sets the value just for the archive parameter type, so row 2 gives 3 and the
        // other rows keep -1.
        EXPECT_EQ(archiveView, c.scene == SCENE_ARCHIVE_PRINCE_SELECT ? 3 : -1) << "the memory-piece view";
        EXPECT_EQ(ConfigPrinceStory::getInstance()->getGeneralStoryType(),
                  c.scene == SCENE_PRINCE_GENERAL_STORY_LIST ? 6 : 0);
        history->seen = nullptr;
        close();
    }
}

// The back key takes an open popup away first; then it, like the caption's back, leaves for the
// screen before only once the caption has hidden.
TEST_F(PrinceStoryLayerTest, TheBackClosesAnOpenPopupFirstAndLeavesOnceTheCaptionHasHidden) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "the back key" : "the caption's back");
        history->types.clear();
        // The history holds the top page and then this menu, so a way back from the menu must ask
        // for the top page.
        cameFrom(SCENE_TOP_PAGE, SCENE_PRINCE_STORY);
        Layer* layer = open();
        ASSERT_NE(layer, nullptr);
        frames(30);
        if (byKey) {
            layer->viewSingleButtonPopup("note", "OK",
                                         engine::CallFunc::create([layer] { layer->hidePopup(false); }), "");
            // Waits for isOpen() and not just for a popup to exist, so that the key meets a fully
            // opened popup.
            ASSERT_TRUE(
                pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); },
                          std::chrono::seconds(3)));
            layer->keyBackClicked(nullptr);
            ASSERT_TRUE(
                pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, std::chrono::seconds(3)));
            // These extra frames give a scene change wrongly started by the first key press time
            // to reach the history before it is checked.
            frames(30);
            EXPECT_TRUE(history->types.empty()) << "the popup went, the screen stays";
            layer->keyBackClicked(nullptr);
        } else {
            layer->pressedBack(nullptr);
        }
        // No frame has run since the back was pressed, so an entry here would mean that the scene
        // changed inside the call itself.
        EXPECT_TRUE(history->types.empty()) << "the caption hides first";
        ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, std::chrono::seconds(3)));
        EXPECT_EQ(history->types, (std::vector<int>{SCENE_TOP_PAGE}));
        close();
        // Leftover entries would put the second pass on top of the first one's history, so both
        // passes start from an empty one.
        ApplicationManager::getInstance()->clearSceneHistory();
    }
}

// A row that does not open (a kind past the table, a disabled or unlisted row) plays nothing,
// changes nothing and leaves the next touch free.
TEST_F(PrinceStoryLayerTest, ARowThatDoesNotOpenLeavesTheScreenAsItWas) {
    using S = PrinceStoryListItem::StoryListItemState;
    // Kinds 9 and -1 lie on either side of the table and are refused even in the open state. Kind
    // 0 is a real row, so there the state alone is the reason.
    const struct {
        int kind;
        S state;
    } cases[] = {{9, S::STATE_OPEN}, {-1, S::STATE_OPEN}, {0, S::STATE_CLOSED}, {0, S::STATE_NOT_LISTED}};
    // The cases share one layer on purpose: a move flag left set by a refused row would make the
    // successful opening at the end fail.
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        history->types.clear();
        EXPECT_FALSE(testsupport::TestAccess::openStoryTypeOf(*layer, c.kind, c.state));
        EXPECT_FALSE(layer->getIsMovePage());
        EXPECT_TRUE(history->types.empty());
    }
    EXPECT_TRUE(
        testsupport::TestAccess::openStoryTypeOf(*layer, ConfigPrinceStory::STORY_TYPE_MAIN, S::STATE_OPEN));
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_PRINCE_MAIN_STORY}));
}

// No event group is stored here, so the count is one below the 8 rows of the full menu.
TEST_F(PrinceStoryLayerTest, WithoutEventGroupsTheEventRowIsNotListed) {
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 7);
}

} // namespace
