/*
 * Exercises a scrolling list whose rows are made by one callback and filled by another, first in
 * its plain form and then in the typed form that hands each cell its own row. Most tests set up
 * any special callbacks, call fill() to give the list rows of one size and load it, and then look
 * at the running rows and at a shared log of what the callbacks reported. They cover touches,
 * scroll limits, the slide in and out, the reuse of a row's cell, and settings that have to
 * survive a reload. Timed steps move only as the test advances the clock.
 */
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/events/Input.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

class AbstractListboxViewTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // The list builds its scroll bar through this loader, so it has to be registered before
        // the first load of a long list.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("SpriteBuilderScrollBar",
                                                                     SpriteBuilderScrollBarLoader::loader());
        list = new AbstractListboxView();
        list->autorelease(); // first: a failed ASSERT returns and would leak it
        // The view is 120 high and the rows are 40, so exactly three fit.
        ASSERT_TRUE(list->initWithViewSize(engine::Size(200, 120)));
        // Standing at y 100, the view covers y 100 to 220. With three rows shown from the top, the
        // second takes 140 to 180, which is why the taps below go to y 160.
        list->setPosition(engine::Vec2(0, 100));
        scene->addChild(list);
    }
    // Hands over the count and the callbacks before reloadData(), which is what uses them.
    // Callbacks for tags or highlights have to be set before this call to apply to the first load.
    // Each filling of a row raises setups, so a test can tell a refill from a row left alone.
    void fill(long long rows) {
        list->setCellCount(rows);
        list->setCellNodeLoader([] {
            auto* n = engine::Node::create();
            n->setContentSize(engine::Size(200, 40));
            return n;
        });
        list->setCellNodeSetupper([this](engine::Node* n, long long i) {
            n->setName("row" + std::to_string(i));
            ++setups;
        });
        list->_setCallbackOnCellTouched(
            [this](long long i) { log.push_back("touched " + std::to_string(i)); });
        list->reloadData();
        frames(1);
    }
    AbstractListboxView* list = nullptr;
    int setups = 0;
    std::vector<std::string> log;
};

TEST_F(AbstractListboxViewTest, RowsComeFromTheLoaderAndTapsReportTheirIndex) {
    // Until a row has been loaded its size is unknown and stands at (-1, -1). The first load takes
    // it from the node that the loader returns, here 200 by 40.
    EXPECT_EQ(testsupport::TestAccess::defaultCellSizeOf(*list), engine::Size(-1, -1));
    fill(10);
    EXPECT_EQ(testsupport::TestAccess::defaultCellSizeOf(*list), engine::Size(200, 40));
    const std::vector<engine::Node*> rows = list->getRunningCellNodes();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getName(), "row0");
    EXPECT_EQ(rows[0]->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // Ten rows of 40 need 400, more than the 120 in view.
    EXPECT_TRUE(list->isNeedScrollBar());
    // Whoever holds the list as a plain node measures all its rows too.
    const engine::Node* asNode = list;
    // The size is read through the base type on purpose: it must give the height of all ten rows,
    // 400, and not the view's 120.
    EXPECT_EQ(asNode->getContentSize().height, 400.f);
    ASSERT_NE(testsupport::TestAccess::listScrollBarOf(*list), nullptr);
    engine::input::tap(100, 160); // the second row from the top
    EXPECT_EQ(log, (std::vector<std::string>{"touched 1"}));
}

TEST_F(AbstractListboxViewTest, OffsetsClampToTheEnds) {
    fill(10);
    const engine::Vec2 lo = list->getMinContentOffset(), hi = list->getMaxContentOffset();
    // Goes 500 past each end without animation and expects to stop exactly on it. The halfway
    // point afterwards shows that an offset within the range is taken unchanged.
    list->setContentOffset(engine::Vec2(0, lo.y - 500), false);
    EXPECT_EQ(list->getContentOffset().y, lo.y);
    list->setContentOffset(engine::Vec2(0, hi.y + 500), false);
    EXPECT_EQ(list->getContentOffset().y, hi.y);
    list->setContentOffset(engine::Vec2(0, (lo.y + hi.y) / 2), false);
    EXPECT_EQ(list->getContentOffset().y, (lo.y + hi.y) / 2);
}

TEST_F(AbstractListboxViewTest, RowsSlideInStaggeredAndOut) {
    fill(3);
    EXPECT_FALSE(list->isNeedScrollBar()); // three rows fill the view exactly
    list->setCallbackCompletedShowList([this] { log.push_back("shown"); });
    list->setCallbackCompletedHideList([this] { log.push_back("hidden"); });
    list->showList();
    EXPECT_TRUE(list->isNowAnimation());
    // The containers rest at x 100, the middle of the 200 wide view, so at 300 they wait one full
    // width to the right.
    for (engine::Node* row : list->getRunningCellNodes())
        EXPECT_EQ(row->getParent()->getPositionX(), 300.f);
    seconds(0.3f);
    EXPECT_TRUE(log.empty()); // the last row starts 0.133 s late
    // At 0.4 seconds in all, the last row has arrived too. The callback therefore belongs to the
    // end of the whole list and not to that of the first row.
    seconds(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(testsupport::TestAccess::listStateOf(*list), AbstractListboxView::kShown);
    for (engine::Node* row : list->getRunningCellNodes())
        EXPECT_EQ(row->getParent()->getPositionX(), 100.f);
    // Hiding runs the same way back, so the rows end at 300 where they came from, and its callback
    // must not fire the one for showing again.
    list->hideList();
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden"}));
    for (engine::Node* row : list->getRunningCellNodes())
        EXPECT_EQ(row->getParent()->getPositionX(), 300.f);
}

TEST_F(AbstractListboxViewTest, AnEmptyListFinishesAtOnce) {
    fill(0);
    list->setCallbackCompletedShowList([this] { log.push_back("shown"); });
    // With no rows there is no slide whose end could report, so the callback has to run inside
    // showList() itself. No time passes before the check.
    list->showList();
    EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(testsupport::TestAccess::listStateOf(*list), AbstractListboxView::kShown);
}

TEST_F(AbstractListboxViewTest, AReusedRowShowsOnlyTheContentOfItsTag) {
    // Captured by reference below, so changing it later changes the tag that the list is told for
    // row 1.
    int rowOneTag = 1002;
    list->setCallbackCellTag([&](long long i, int fallback) { return i == 1 ? rowOneTag : fallback; });
    // Gives the tags that a row's content may carry. The list needs the full set in order to find
    // the content that is not wanted at the moment and hide it.
    list->setCallbackGetTagList([](int fallback) { return std::vector<int>{fallback, 2002}; });
    list->_setCallbackOnCellHighlight([this](long long i) { log.push_back("down " + std::to_string(i)); });
    list->_setCallbackOnCellUnhighlight([this](long long i) { log.push_back("up " + std::to_string(i)); });
    fill(3);
    engine::TableView* table = list->getTableView();
    engine::TableViewCell* cell = table->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    engine::Node* container = cell->getChildByTag(1001);
    ASSERT_NE(container, nullptr);
    engine::Node* first = container->getChildByTag(1002);
    ASSERT_NE(first, nullptr);
    // The same row asked for again while its cell is shown, now with the other tag.
    rowOneTag = 2002;
    // Counts from here, so that each of the two requests below can be shown to fill the row
    // exactly once.
    const int before = setups;
    EXPECT_EQ(list->tableCellAtIndex(table, 1), cell);
    engine::Node* second = container->getChildByTag(2002);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(setups, before + 1);
    // The running nodes must name the content now shown, not the hidden one it replaced.
    EXPECT_EQ(list->getRunningCellNodes()[1], second);
    // Asked again with the tag it already has: the node is refilled, not made anew.
    EXPECT_EQ(list->tableCellAtIndex(table, 1), cell);
    // Both contents stay in the container, the one tagged 1002 hidden and the one tagged 2002
    // shown. A third child would mean that the node had been made again.
    EXPECT_EQ(container->getChildrenCount(), 2u);
    EXPECT_EQ(setups, before + 2);
    engine::input::tap(100, 160);
    // A tap highlights the row, lets it go and only then reports the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1", "up 1", "touched 1"}));
}

// The bar's offset and visibility set before the first load hold for every later load, and
// hiding the list reaches every running row and the table.
TEST_F(AbstractListboxViewTest, BarSettingsOutliveAReloadAndHidingReachesEveryRow) {
    // There is no bar yet, so the list has to keep both settings and apply them when the load
    // creates one.
    list->setScrollBarOffset(engine::Vec2(5, -3));
    list->setScrollBarVisible(false);
    fill(10);
    SpriteBuilderScrollBar* bar = testsupport::TestAccess::listScrollBarOf(*list);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    const engine::Vec2 first = bar->getPosition();
    // A zero offset gives the bar's natural place, which must lie (5, -3) away from where it stood
    // first.
    list->setScrollBarOffset(engine::Vec2(0, 0));
    const engine::Vec2 base = testsupport::TestAccess::listScrollBarOf(*list)->getPosition();
    EXPECT_EQ(first, base + engine::Vec2(5, -3));
    list->setScrollBarOffset(engine::Vec2(-2, 4));
    list->setScrollBarVisible(true);
    list->reloadData();
    frames(1);
    ASSERT_NE(testsupport::TestAccess::listScrollBarOf(*list), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::listScrollBarOf(*list)->isVisible());
    // A new offset replaces the old one and does not add to it: (5, -3) followed by (-2, 4) ends
    // at base + (-2, 4). The bar is fetched anew because the reload may have put another in its
    // place.
    EXPECT_EQ(testsupport::TestAccess::listScrollBarOf(*list)->getPosition(), base + engine::Vec2(-2, 4));

    // Hidden first and shown last, so the list is fully visible again before setListVisible() is
    // tried on its own.
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        list->setVisible(visible);
        EXPECT_EQ(list->isVisible(), visible);
        const std::vector<engine::Node*> rows = list->getRunningCellNodes();
        ASSERT_FALSE(rows.empty());
        for (engine::Node* row : rows)
            EXPECT_EQ(row->getParent()->isVisible(), visible) << row->getName(); // its container
        EXPECT_EQ(list->getTableView()->isVisible(), visible);
    }
    list->setListVisible(false);
    EXPECT_TRUE(list->isVisible()) << "the list alone hides, not the node";
    for (engine::Node* row : list->getRunningCellNodes())
        EXPECT_FALSE(row->getParent()->isVisible());
    EXPECT_FALSE(list->getTableView()->isVisible());
}

namespace {

// A cell that takes its row for its name; its form (height) was chosen from its row.
class NamedCell : public engine::Node, public ListboxCell<std::string> {
public:
    // The name makes the row that a cell received readable from outside, through the list's
    // running nodes.
    void setDispData(const std::string& row) override { setName(row); }
};

} // namespace

// A typed list whose cells are made for their rows: each shown cell gets the row of its index,
// rows set anew reach the cells, and a tap reports its row.
TEST_F(AbstractListboxViewTest, ATypedListMakesEachCellForItsRowAndFillsItWithIt) {
    auto* typed = ListboxView<std::string>::create(engine::Size(200, 120));
    ASSERT_NE(typed, nullptr);
    typed->setPosition(engine::Vec2(0, 100));
    scene->addChild(typed);
    std::vector<std::string> made;
    // The loader is given the row itself, so it can pick a cell to suit it. Noting each row in
    // made shows how many cells were made and for which rows.
    typed->setCellLoader([&](const std::string& row) -> ListboxCell<std::string>* {
        made.push_back(row);
        auto* cell = engine::createAutoreleased<NamedCell>();
        cell->setContentSize(engine::Size(200, 40));
        return cell;
    });
    // The height is answered by index and needs no cell, so none has to be made just to be
    // measured.
    typed->setCallbackTableCellSizeForIndex(
        [](engine::TableView*, long long) { return engine::Size(200, 40); });
    typed->setCallbackOnCellTouched(
        [this](long long i, std::string row) { log.push_back("touched " + std::to_string(i) + " " + row); });
    // Setting the rows is enough to load them; no separate reload is called for.
    typed->resetRows({"a", "b"});
    frames(1);
    // Two rows must cause exactly two cells, made in row order.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], "a");
    EXPECT_EQ(made[1], "b");
    ASSERT_EQ(typed->getRunningCellNodes().size(), 2u);
    EXPECT_EQ(typed->getRunningCellNodes()[1]->getName(), "b");
    // The list grows from two rows to three and no old value is kept, so a cell still showing "a"
    // or "b" would be caught here.
    typed->resetRows({"c", "d", "e"});
    frames(1);
    const std::vector<engine::Node*> cells = typed->getRunningCellNodes();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->getName(), "c");
    EXPECT_EQ(cells[2]->getName(), "e");
    engine::input::tap(100, 160); // the second row from the top
    // The touch reports both the index and the row now at that index, "d", and not the "b" that
    // stood there before.
    EXPECT_EQ(log, (std::vector<std::string>{"touched 1 d"}));
}
