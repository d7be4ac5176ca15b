/*
 * Checks a table that creates cells only for the rows in view and takes its counts, sizes and
 * cells from a data source. As the offset changes, rows that leave view give their cells to a
 * queue, and the source can take them back from there for rows that come in. Rows plays both
 * source and delegate and counts what the table asks of it, so tests compare these counts and the
 * visible indices with the offset. The row count belongs to the source: it must be changed before
 * the table is told to reload, insert or remove.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

// Rows of a fixed size; counts the cells it had to make.
struct Rows : TableViewDataSource, TableViewDelegate {
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        ++asked;
        // A queued cell is tried first. Its content child was added when the cell was made, so a
        // reused cell only needs a new name and never gets a second child.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            Node* content = Node::create();
            cell->addChild(content, 0, 100);
            ++created;
        }
        cell->getChildByTag(100)->setName("row" + std::to_string(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }

    // Touch events are logged as "event:index" in the order they come, so tests can compare the
    // sequence as well as the rows.
    void tableCellTouched(TableView*, TableViewCell* c) override { log.push_back("touched:" + idx(c)); }
    void tableCellHighlight(TableView*, TableViewCell* c) override { log.push_back("highlight:" + idx(c)); }
    void tableCellUnhighlight(TableView*, TableViewCell* c) override {
        log.push_back("unhighlight:" + idx(c));
    }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    static std::string idx(TableViewCell* c) { return std::to_string(c->getIdx()); }

    Size cellSize{320, 80};
    ssize_t count = 20;
    int created = 0, asked = 0, recycled = 0;
    std::vector<std::string> log;
};

// Both ends are included, so range(0, 4) has five entries.
std::vector<ssize_t> range(ssize_t from, ssize_t to) {
    std::vector<ssize_t> v;
    for (ssize_t i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// A 320x400 table at (0, 40): five 80-point rows fit.
class TableViewTest : public UiTest {
protected:
    TableView* makeTable(TableView::VerticalFillOrder order, ssize_t count) {
        // The count, the delegate and the fill order are set before the reload, which lays the
        // rows out from them.
        rows.count = count;
        TableView* t = TableView::create(&rows, Size(320, 400));
        t->setDelegate(&rows);
        t->setVerticalFillOrder(order);
        t->setPosition(0, 40);
        scene->addChild(t);
        t->reloadData();
        return t;
    }
    Rows rows;
};

TEST_F(TableViewTest, ScrollingTheWholeTableReusesCells) {
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN, 100);
    std::size_t mostVisible = 0;
    float top = t->minContainerOffset().y;
    // Steps of 7 points are far smaller than a row of 80, so no row is skipped, and the rows meet
    // the view's edges in many positions. A view of 400 then shows parts of six rows at a time.
    for (float y = top; y <= 0.f; y += 7.f) {
        t->setContentOffset(Vec2(0, y));
        mostVisible = std::max(mostVisible, t->getVisibleIndices().size());
    }
    EXPECT_EQ(mostVisible, 6u);
    EXPECT_LE(rows.created, 7); // the rows in view and one more at most
    EXPECT_GE(rows.created, 6);
    // About 94 of the 100 rows scroll out of view on the way, and each gives up its cell.
    EXPECT_GT(rows.recycled, 90);
    EXPECT_GE(rows.asked, 100);
    // Rows that touch an edge of the view count as in view.
    EXPECT_EQ(t->getVisibleIndices(), range(94, 99));
    EXPECT_EQ(t->getContainer()->getChildrenCount(), 6u);
}

// A source that makes a new cell every time and never takes one from the queue.
struct WastefulRows : Rows {
    // Since the queue is never drawn on, every recycled cell would pile up there unless the table
    // limits it.
    TableViewCell* tableCellAtIndex(TableView*, ssize_t) override {
        ++created;
        return TableViewCell::create();
    }
};

TEST_F(TableViewTest, QueueStaysBoundedWhenNothingIsDequeued) {
    WastefulRows wasteful;
    wasteful.count = 1000;
    TableView* t = TableView::create(&wasteful, Size(320, 400));
    scene->addChild(t);
    t->reloadData();
    // Half a row per step brings each of the 1000 rows into view, and each needs a new cell.
    for (float y = t->minContainerOffset().y; y <= 0.f; y += 40.f)
        t->setContentOffset(Vec2(0, y));
    EXPECT_GT(wasteful.created, 900);
    EXPECT_LE(t->getFreedCellCount(), TableView::MIN_FREED_CELLS);
}

TEST_F(TableViewTest, VisibleRowsFollowTheOffset) {
    struct Case {
        TableView::VerticalFillOrder order;
        float scrolledDown; // points below the top
        std::vector<ssize_t> visible;
    };
    using O = TableView::VerticalFillOrder;
    // The content is 1600 high, so offsets run from -1200 to 0. At 120 below the top the view
    // covers 120..520 from the top: row 1 (80..160) to row 6 (480..560). A row that only touches
    // an edge is listed at the low-index end but not at the high one: row 14 appears at 1200, row
    // 5 is absent at 0.
    const Case cases[] = {
        {O::TOP_DOWN, 0, range(0, 4)},      {O::TOP_DOWN, 40, range(0, 5)},
        {O::TOP_DOWN, 120, range(1, 6)},    {O::TOP_DOWN, 1200, range(14, 19)},
        {O::BOTTOM_UP, 0, range(14, 19)},   {O::BOTTOM_UP, 1200, range(0, 4)},
        {O::BOTTOM_UP, 120, range(13, 18)},
    };
    for (const Case& c : cases) {
        TableView* t = makeTable(c.order, 20);
        // After a reload the top of the content is shown.
        EXPECT_FLOAT_EQ(t->getContentOffset().y, -1200);
        t->setContentOffset(Vec2(0, -1200 + c.scrolledDown));
        EXPECT_EQ(t->getVisibleIndices(), c.visible) << static_cast<int>(c.order) << " " << c.scrolledDown;
        for (ssize_t i : c.visible)
            ASSERT_NE(t->cellAtIndex(i), nullptr) << i;
        // The row after the last visible one has no cell. Where the last is 19, this asks for
        // index 20, past the end, and also expects null.
        EXPECT_EQ(t->cellAtIndex(c.visible.back() + 1), nullptr);
        t->removeFromParent();
    }
}

TEST_F(TableViewTest, ReloadReturnsToTheTop) {
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN, 20);
    t->setContentOffset(Vec2(0, 0));
    ASSERT_EQ(t->getVisibleIndices(), range(14, 19));
    rows.count = 30;
    t->reloadData();
    // The new offset comes from the new count: 30 rows are 2400 high, and the top shows at 400 -
    // 2400 = -2000.
    EXPECT_FLOAT_EQ(t->getContentOffset().y, 400 - 30 * 80);
    EXPECT_EQ(t->getVisibleIndices(), range(0, 4));
    EXPECT_FLOAT_EQ(t->getContentSize().height, 2400);
}

TEST_F(TableViewTest, FillOrderPlacesRows) {
    TableView* down = makeTable(TableView::VerticalFillOrder::TOP_DOWN, 20);
    // A row's position is its lower edge in the container. From the top, row 0 sits at 1600 - 80 =
    // 1520 and row 1 one row lower.
    EXPECT_FLOAT_EQ(down->cellAtIndex(0)->getPositionY(), 1520);
    EXPECT_FLOAT_EQ(down->cellAtIndex(1)->getPositionY(), 1440);
    down->removeFromParent();
    TableView* up = makeTable(TableView::VerticalFillOrder::BOTTOM_UP, 20);
    // A reload shows the top, which holds the last rows in this order. Row 0 has a cell only after
    // scrolling to the bottom.
    up->setContentOffset(Vec2(0, 0));
    EXPECT_FLOAT_EQ(up->cellAtIndex(0)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(up->cellAtIndex(1)->getPositionY(), 80);
}

TEST_F(TableViewTest, HorizontalStripFillsFromTheLeft) {
    rows.cellSize = Size(70.25f, 56.25f);
    rows.count = 12;
    TableView* t = TableView::create(&rows, Size(300, 56.25f));
    t->setDirection(ScrollView::Direction::HORIZONTAL);
    scene->addChild(t);
    // The direction is set before the reload. A horizontal table then starts at offset 0 with its
    // left end shown.
    t->reloadData();
    EXPECT_EQ(t->getContentOffset(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(t->getContentSize().width, 12 * 70.25f);
    EXPECT_EQ(t->getVisibleIndices(), range(0, 4));
    EXPECT_FLOAT_EQ(t->cellAtIndex(2)->getPositionX(), 140.5f);
    // The view now covers x 300..600: column 4 spans 281..351.25 and column 8 spans 562..632.25,
    // so both are partly in view.
    t->setContentOffset(Vec2(-300, 0));
    EXPECT_EQ(t->getVisibleIndices(), range(4, 8));
}

TEST_F(TableViewTest, UpdateInsertAndRemoveKeepIndicesInStep) {
    TableView* t = makeTable(TableView::VerticalFillOrder::BOTTOM_UP, 20);
    // Going from the top to the bottom also fills the queue with the cells of the rows left
    // behind, which the update below relies on.
    t->setContentOffset(Vec2(0, 0));
    ASSERT_EQ(t->getVisibleIndices(), range(0, 4));
    int asked = rows.asked, created = rows.created;
    std::size_t queued = t->getFreedCellCount();
    t->updateCellAtIndex(2);
    EXPECT_EQ(rows.asked, asked + 1);
    EXPECT_EQ(rows.created, created); // the old cell went to the queue, a queued one came back
    EXPECT_EQ(t->getFreedCellCount(), queued);
    ASSERT_NE(t->cellAtIndex(2), nullptr);
    EXPECT_EQ(t->cellAtIndex(2)->getChildByTag(100)->getName(), "row2");

    TableViewCell* first = t->cellAtIndex(0);
    // The source's count goes up before the insert. The cell that was row 0 stays the same object
    // and becomes row 1 with a new index and position.
    rows.count = 21;
    t->insertCellAtIndex(0);
    EXPECT_EQ(t->cellAtIndex(1), first);
    EXPECT_EQ(first->getIdx(), 1);
    EXPECT_EQ(t->getVisibleIndices(), range(0, 4));
    EXPECT_FLOAT_EQ(t->getContentSize().height, 21 * 80);
    for (ssize_t i = 0; i <= 4; ++i) {
        EXPECT_EQ(t->cellAtIndex(i)->getIdx(), i);
        EXPECT_FLOAT_EQ(t->cellAtIndex(i)->getPositionY(), 80 * i);
    }

    rows.count = 20;
    t->removeCellAtIndex(0);
    EXPECT_EQ(t->cellAtIndex(0), first);
    EXPECT_EQ(first->getIdx(), 0);
    // As many children as visible rows means that no cell was left in the container by the update,
    // insert or remove.
    EXPECT_EQ(t->getContainer()->getChildrenCount(), t->getVisibleIndices().size());
}

TEST_F(TableViewTest, TapTouchesTheRowAndDragOnlyHighlights) {
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN, 20);
    // Row 0 spans world y 360..440, row 1 280..360.
    input::tap(100, 300);
    // The row is released from its highlight before the touch is reported. The parentheses keep
    // the macro from splitting the list at its commas.
    EXPECT_EQ(rows.log, (std::vector<std::string>{"highlight:1", "unhighlight:1", "touched:1"}));
    rows.log.clear();
    // The first 10 points start a drag, which takes the highlight away, and the next 20 scroll the
    // content. No touch is reported for the row.
    swipe(1, Vec2(100, 400), {{100, 390}, {100, 370}});
    EXPECT_EQ(rows.log, (std::vector<std::string>{"highlight:0", "unhighlight:0"}));
    EXPECT_NE(t->getContentOffset().y, -1200);
}

// Rows of uneven heights: 40, 120, 40, 120, ...
struct UnevenRows : Rows {
    Size tableCellSizeForIndex(TableView*, ssize_t idx) override { return Size(320, idx % 2 ? 120.f : 40.f); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    int scrolls = 0;
};

TEST_F(TableViewTest, UnevenRowsAreFoundAtEveryOffset) {
    UnevenRows uneven;
    uneven.count = 50; // 25 pairs of 160 points: 4000 in all
    TableView* t = TableView::create(&uneven, Size(320, 400));
    t->setDelegate(&uneven);
    t->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    scene->addChild(t);
    t->reloadData();
    ASSERT_FLOAT_EQ(t->getContentSize().height, 4000);
    // The loop ends at 3600, the content height of 4000 less the view's 400. It sets 38 offsets,
    // enough for the scroll count checked at the end.
    for (float down = 3; down <= 3600; down += 97) {
        t->setContentOffset(Vec2(0, -3600 + down));
        // Rows overlapping the band [down, down + 400) from the top of the list.
        std::vector<ssize_t> expected;
        float top = 0;
        for (ssize_t i = 0; i < uneven.count; ++i) {
            float h = i % 2 ? 120.f : 40.f;
            // Visible rows are worked out from the heights alone. At 3 the band is 3..403, which
            // meets rows 0 (0..40) to 5 (360..480).
            if (top < down + 400 && top + h > down) expected.push_back(i);
            top += h;
        }
        EXPECT_EQ(t->getVisibleIndices(), expected) << down;
        for (ssize_t i : expected)
            ASSERT_NE(t->cellAtIndex(i), nullptr) << i;
    }
    EXPECT_GT(uneven.scrolls, 30);
}

TEST_F(TableViewTest, EmptySourceMakesNoRows) {
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN, 0);
    EXPECT_TRUE(t->getVisibleIndices().empty());
    // With no rows the source is never asked for a cell, and a tap where row 1 would be reports
    // nothing.
    EXPECT_EQ(rows.asked, 0);
    input::tap(100, 300);
    EXPECT_TRUE(rows.log.empty());
}

TEST_F(TableViewTest, DumpListsTheRowsInView) {
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN, 20);
    // At 120 below the top rows 1 to 6 are in view, and the dump lists them in rising order.
    t->setContentOffset(Vec2(0, -1200 + 120));
    std::string d = dump(t);
    EXPECT_NE(d.find("cells=1,2,3,4,5,6"), std::string::npos) << d;
    EXPECT_NE(d.find("TableViewCell"), std::string::npos);
    EXPECT_NE(d.find("idx=6"), std::string::npos);
}

} // namespace
} // namespace engine::testing
