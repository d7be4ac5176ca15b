// The story archive's list over small tables: which rows a tap opens and through which
// callback, the info button of a relation row, one row cell per reused table cell, and the
// scroll bar and position of a list taller or shorter than its view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/archive/story/StoryArchiveTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/archive/story/StoryArchivePartsFixture.h"

namespace {

using namespace storyarchivetest;
using Row = StoryArchiveCellData;

class StoryArchiveTableViewTest : public StoryArchivePartsFixture {
protected:
    // The rows are handed over before reloadData, which builds the cells from them. Gives null if
    // the view cannot be created.
    StoryArchiveTableView* list(float height, const std::vector<Row>& rows) {
        StoryArchiveTableView* view = StoryArchiveTableView::create(engine::Size(320, height));
        if (!view) return nullptr;
        scene->addChild(view);
        view->setupDataSource(rows);
        view->reloadData();
        return view;
    }
    // Counts the row cells inside one table cell by their node name. 1 is right for a known kind
    // and 0 for an unknown one; 2 would mean that a reused table cell kept its old row.
    static int rowCellsIn(engine::TableViewCell* cell) {
        int n = 0;
        for (engine::Node* child : cell->getChildren())
            n += child->getName() == "StoryArchiveCell" ? 1 : 0;
        return n;
    }
};

TEST_F(StoryArchiveTableViewTest, ATapOpensOnlyWhatMayBeOpenedThroughTheCallbackOfItsKind) {
    archivetest::card(10001);
    archivetest::card(10002);
    archivetest::met(10001);
    // Story 101 is read and 102 merely opened, while 103, used by a side story row below, gets no
    // status.
    story(101);
    story(102);
    status(101, 2);
    status(102, 1);
    event(1, 0);
    questGroup(77, 13);
    // The values after the kind are the card, quest group, story and event ids; a row fills in
    // those its kind needs and leaves the rest 0.
    const std::vector<Row> rows = {
        {Row::kPrinceStory, 10001, 0, 0, 0},                                               // met
        {Row::kPrinceStory, 10002, 0, 0, 0},                                               // not met
        {Row::kCorrelativeStory, 0, 77, 101, 0},                                           // read
        {Row::kCorrelativeStory, 0, 77, 102, 0},                                           // opened, not read
        {Row::kSideStory, 0, 77, 101, 0},                                                  // read
        {Row::kSideStory, 0, 77, 103, 0},                                                  // no status
        {Row::kEventGroup, 0, 0, 0, 1},          {Row::kOneDayPrinceStory, 0, 77, 102, 0}, // any status
        {Row::kSituationStory, 0, 0, 0, 1},      {9, 0, 0, 0, 0},                          // no such kind
    };
    // Matches rows index by index, and an empty string means that no callback may run. Story 102
    // with status 1 shows the difference between kinds: its relation row stays silent, while its
    // one-day row opens.
    const std::vector<std::string> expected = {
        "prince 10001", "", "relation 101/77", "", "side 101/77", "", "event 1", "one-day 102/77",
        "situation 1",  "",
    };
    // Room for all ten rows at 85 each, so that every index has a cell on show and cellAtIndex can
    // return it.
    StoryArchiveTableView* view = list(85 * 10, rows);
    ASSERT_NE(view, nullptr);
    std::string heard;
    view->setCallbackOnClickedPrinceStory([&](long id) { heard = "prince " + std::to_string(id); });
    // From here on this name hides the story() helper used above. The inner lambda outlives the
    // call that makes it, so it copies kind, while heard is shared by reference.
    auto story = [&](const char* kind) {
        return [&heard, kind](const MStory& s, const MQuestGroup& g) {
            heard =
                std::string(kind) + " " + std::to_string(s.storyId) + "/" + std::to_string(g.questGroupId);
        };
    };
    view->setCallbackOnClickedCorrelativeStory(story("relation"));
    view->setCallbackOnClickedSideStory(story("side"));
    view->setCallbackOnClickedOneDayPrinceStory(story("one-day"));
    view->setCallbackOnClickedEventGroup(
        [&](const MEventGroup& e) { heard = "event " + std::to_string(e.eventId); });
    view->setCallbackOnClickedSituationStory(
        [&](const MEventGroup& e) { heard = "situation " + std::to_string(e.eventId); });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Without this a row that stays silent would still show the text of the row before it.
        heard.clear();
        engine::TableViewCell* cell = view->cellAtIndex(static_cast<ssize_t>(i));
        ASSERT_NE(cell, nullptr) << i;
        view->cellTouched(cell);
        EXPECT_EQ(heard, expected[i]) << "row " << i;
        EXPECT_EQ(rowCellsIn(cell), rows[i].type == 9 ? 0 : 1) << "row " << i;
    }

    // The info button of a relation row not read yet still asks for its relation.
    auto* relation =
        dynamic_cast<CorrelativeStoryCell*>(view->cellAtIndex(3)->getChildByName("StoryArchiveCell"));
    ASSERT_NE(relation, nullptr);
    std::int64_t asked = 0;
    // Set after the cell was built, so the view has to look up its callback at the time of the
    // click.
    view->setCallbackOnClickedCorrelativeStoryInfo([&](const MStory& s) { asked = s.storyId; });
    auto* info = dynamic_cast<engine::Control*>(relation->getObject("_btnInfo"));
    ASSERT_NE(info, nullptr);
    // Sends the button's own event instead of calling a handler, so the link from button to cell
    // to view is tested too. Story 102 does not open on a tap, yet its info does.
    info->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(asked, 102);

    // Rows shown again on reused cells: one row cell each, none where the row has no kind.
    const std::vector<Row> reversed(rows.rbegin(), rows.rend());
    view->setupDataSource(reversed);
    view->reloadData();
    for (std::size_t i = 0; i < reversed.size(); ++i)
        EXPECT_EQ(rowCellsIn(view->cellAtIndex(static_cast<ssize_t>(i))), reversed[i].type == 9 ? 0 : 1) << i;
}

TEST_F(StoryArchiveTableViewTest, TheBarComesWithRowsTallerThanTheViewAndTheListShowsTheRememberedDistance) {
    // A kind without a row cell needs no table data, but it still takes up its 85 in height.
    const Row empty{9, 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::size_t rows;
        float distance;
        bool bar;
        // At the top the offset is the view's height less that of the rows: 200 - 5 * 85 = -225.
        // The distance is added, so 100 gives -125, and the sum stops at 0, the bottom. Rows that
        // fit ignore the distance: one row gives 200 - 85 = 115, even with 50 asked for.
        float offsetY;
    } cases[] = {
        {"no rows", 0, 0, false, 200},
        {"shorter than the view: at its top", 1, 50, false, 115},
        {"at the top", 5, 0, true, -225},
        {"partway down", 5, 100, true, -125},
        {"past the bottom: the bottom", 5, 1000, true, 0},
        {"a bar shown before goes", 2, 0, false, 30},
    };
    // One view serves all the cases, so the last one starts with the bar that the case before it
    // left behind.
    StoryArchiveTableView* view = list(200, {});
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setupDataSource(std::vector<Row>(c.rows, empty));
        view->reloadData();
        // Comes after reloadData, since both the need for a bar and the offset depend on the
        // height of the new rows.
        view->setupScrollBar(c.distance);
        EXPECT_EQ(view->getScrollBar() != nullptr, c.bar);
        if (view->getScrollBar()) {
            // The bar hangs on the scene beside the list, so it does not inherit the list's
            // visibility; setVisible has to pass it on, as checked below.
            EXPECT_EQ(view->getScrollBar()->getParent(), scene);
        }
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.offsetY);
    }
    // The bar goes with the list, and a hidden list gets its bar hidden.
    view->setupDataSource(std::vector<Row>(5, empty));
    view->reloadData();
    view->setupScrollBar(0);
    ASSERT_NE(view->getScrollBar(), nullptr);
    view->setVisible(false);
    EXPECT_FALSE(view->getScrollBar()->isVisible());
    StoryArchiveTableView* hidden = list(200, std::vector<Row>(5, empty));
    // The other order: the list is hidden before it has a bar, so a bar made later has to start
    // out hidden.
    hidden->setVisible(false);
    hidden->setupScrollBar(0);
    ASSERT_NE(hidden->getScrollBar(), nullptr);
    EXPECT_FALSE(hidden->getScrollBar()->isVisible());
}

} // namespace
