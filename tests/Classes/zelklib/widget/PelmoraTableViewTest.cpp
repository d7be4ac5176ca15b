/*
 * Exercises the table views on a live scene: which cells are in use after a scroll, how rows slide
 * in and out, and how the fill order places them. A Rows object supplies the data source, the view
 * asks it for cells on reloadData, and the tests then step frames and read the positions of the
 * row nodes. Frames last 1/30 s, so the number of frames between two checks decides which rows
 * have started or finished moving.
 */
#include "Classes/zelklib/widget/PelmoraTableView.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "tests/support/EngineFixture.h"

namespace {

// A row's UI part, as the game's part base answers.
struct PartNode : CoreCCBNode {
    static PartNode* create() { return engine::createAutoreleased<PartNode>(); }
    // True marks the node as a row's UI part, the kind of child that setListItemVisible acts on.
    bool isPartsBase() const override { return true; }
};

// Answers with a fixed count and one size for all rows. The cell callback captures this, so a Rows
// must stay where it was built; a copy's callback would still count into the original.
struct Rows {
    PelmoraTableViewDataSource source;
    int made = 0;
    // withPart: a plain layout node first, then the row's part.
    explicit Rows(ssize_t count, engine::Size size = engine::Size(320, 40), bool withContent = true,
                  bool withPart = false) {
        source.cellCountCallback = [count](engine::TableView*) { return count; };
        source.cellSizeCallback = [size](engine::TableView*, ssize_t) { return size; };
        source.cellAtIndexCallback = [this, size, withContent, withPart](engine::TableView* table, ssize_t) {
            // Counts requests for a cell, recycled or new, so a rise means the table has asked for
            // rows again.
            ++made;
            engine::TableViewCell* cell = table->dequeueCell();
            // A recycled cell still has the children from its first use, so only a new cell is
            // given content; otherwise rows would pile up inside it.
            if (!cell) {
                cell = engine::TableViewCell::create();
                if (withContent) {
                    auto* row = CoreCCBNode::create();
                    row->setContentSize(engine::Size(200, size.height));
                    cell->addChild(row);
                }
                if (withPart) cell->addChild(PartNode::create());
            }
            return cell;
        };
    }
};

std::vector<ssize_t> indicesOf(const std::vector<engine::TableViewCell*>& cells) {
    std::vector<ssize_t> out;
    // A null cell becomes -2, which matches no row index, so a gap shows up as a failed comparison
    // instead of a crash.
    for (auto* c : cells)
        out.push_back(c ? c->getIdx() : -2);
    return out;
}

} // namespace

class PelmoraTableViewTest : public EngineFixture {
protected:
    PelmoraTableView* vertical(Rows& rows, float height = 200) {
        PelmoraTableView* table = PelmoraTableView::create(&rows.source, engine::Size(320, height));
        // Set before reloadData, so the first layout already has row 0 at the top.
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        scene->addChild(table);
        table->reloadData();
        return table;
    }
    // Reads the first child because the slide moves the content and not the cell. The row must be
    // in use and have content.
    float rowX(PelmoraTableView* table, ssize_t idx) {
        return table->cellAtIndex(idx)->getChildren().front()->getPosition().x;
    }
};

TEST_F(PelmoraTableViewTest, CellListFollowsTheScroll) {
    Rows rows(20);
    PelmoraTableView* table = vertical(rows);
    // Twenty rows of 40 points make 800; a 200-point view at the top holds five of them.
    EXPECT_EQ(indicesOf(table->getCellList()), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(table->getScrollPosition(), 0);
    // Scrolled to the bottom.
    table->setContentOffset(table->maxContainerOffset());
    EXPECT_FLOAT_EQ(table->getScrollPosition(), 800 - 200);
    EXPECT_EQ(indicesOf(table->getCellList()).back(), 19);
    // At 600 points down the first visible row is 600 / 40 = 15, but row 14 ends exactly on that
    // edge and may be listed too.
    EXPECT_GE(indicesOf(table->getCellList()).front(), 14);
    // Between row edges: rows 3 to 7 are in use, in ascending order.
    PelmoraTableView* shorter = vertical(rows, 180);
    // The minimum offset, 180 - 800 = -620, shows the top. Adding 125 makes the view cover 125 to
    // 305: 125 / 40 = 3.1 and 305 / 40 = 7.6 give rows 3 and 7.
    shorter->setContentOffset(engine::Vec2(0, shorter->minContainerOffset().y + 125));
    EXPECT_EQ(indicesOf(shorter->getCellList()), (std::vector<ssize_t>{3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(shorter->getScrollPosition(), 125);
}

TEST_F(PelmoraTableViewTest, SlideInIsStaggeredByRow) {
    Rows rows(20);
    PelmoraTableView* table = vertical(rows, 180);
    table->setContentOffset(engine::Vec2(0, table->minContainerOffset().y + 125));
    ASSERT_EQ(indicesOf(table->getCellList()), (std::vector<ssize_t>{3, 4, 5, 6, 7}));
    table->showListItem();
    EXPECT_TRUE(table->listItemMoving);
    // Rows start one and a half view widths out, at 480, and rest centred: 160 less half of the
    // 200-point row is 60.
    const float start = 1.5f * 320, rest = 0.5f * 320 - 100;
    EXPECT_FLOAT_EQ(rowX(table, 3), start);
    // The delay counts from the first row in use, not from row 0: row 7 is four places after row
    // 3, and 4 x 0.02 s = 0.08 s.
    frames(2); // 0.067 s: row 3 moves, row 7 still waits (0.08 s)
    EXPECT_LT(rowX(table, 3), start);
    EXPECT_FLOAT_EQ(rowX(table, 7), start);
    frames(1); // 0.1 s
    EXPECT_LT(rowX(table, 7), start);
    frames(4); // 0.233 s: row 3 has arrived (0.2 s), the flag is cleared
    EXPECT_FLOAT_EQ(rowX(table, 3), rest);
    EXPECT_FALSE(table->listItemMoving);
    // Row 7 is due at 0.08 + 0.2 = 0.28 s, after the flag was cleared; twelve frames in all make
    // 0.4 s.
    frames(5);
    EXPECT_FLOAT_EQ(rowX(table, 7), rest);

    table->hideListItem(); // row 7 first, row 3 after 0.068 s
    // Hiding is staggered by 0.017 s a row. Two frames end at 0.0667 s, just short of row 3's
    // 0.068 s, and the third passes it.
    frames(2);
    EXPECT_GT(rowX(table, 7), rest);
    EXPECT_FLOAT_EQ(rowX(table, 3), rest);
    frames(1);
    EXPECT_GT(rowX(table, 3), rest);
    frames(10);
    EXPECT_FLOAT_EQ(rowX(table, 3), start);
}

TEST_F(PelmoraTableViewTest, OtherOriginsSlideToZero) {
    Rows rows(3);
    PelmoraTableView* table = vertical(rows);
    // Type 2 rests the rows at x 0 instead of centring them. The last of the three is due at 2 x
    // 0.02 + 0.2 = 0.24 s, within the twelve frames.
    table->setCellOriginType(2);
    table->showListItem();
    frames(12);
    for (ssize_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rowX(table, i), 0);
}

TEST_F(PelmoraTableViewTest, RowsWithoutContentAreSkipped) {
    Rows rows(3, engine::Size(320, 40), false);
    PelmoraTableView* table = vertical(rows);
    table->showListItem();
    // With no row to move, no slide would ever end and clear the flag, so it must not be set.
    EXPECT_FALSE(table->listItemMoving);
    table->setListItemVisible(false); // nothing to hide, nothing breaks
    // Only the first UI part of a row is shown or hidden; a layout node before it is left.
    Rows parts(2, engine::Size(320, 40), true, true);
    PelmoraTableView* other = vertical(parts);
    other->setListItemVisible(false);
    for (ssize_t i = 0; i < 2; ++i) {
        const auto& children = other->cellAtIndex(i)->getChildren();
        ASSERT_EQ(children.size(), 2u);
        EXPECT_TRUE(children.at(0)->isVisible());
        EXPECT_FALSE(children.at(1)->isVisible());
    }
    other->setListItemVisible(true);
    EXPECT_TRUE(other->cellAtIndex(0)->getChildren().at(1)->isVisible());
}

TEST_F(PelmoraTableViewTest, EmptyCallbacksGiveNoRows) {
    PelmoraTableViewDataSource empty;
    PelmoraTableView* table = PelmoraTableView::create(&empty, engine::Size(320, 200));
    scene->addChild(table);
    table->reloadData();
    EXPECT_TRUE(table->getCellList().empty());
    PelmoraTableViewDelegate quiet;
    engine::TableViewCell* cell = engine::TableViewCell::create();
    quiet.tableCellTouched(table, cell); // no callback: nothing happens
    int touched = 0;
    quiet.setCallbackOnTouched([&](engine::TableView*, engine::TableViewCell*) { ++touched; });
    quiet.tableCellTouched(table, cell);
    EXPECT_EQ(touched, 1);
}

TEST_F(PelmoraTableViewTest, HorizontalFillFromTheRight) {
    Rows rows(10, engine::Size(80, 100));
    PelmoraHorizontalTableView* table =
        PelmoraHorizontalTableView::create(&rows.source, engine::Size(320, 100));
    scene->addChild(table);
    table->reloadData();
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPosition().x, 0);
    const int madeBefore = rows.made;
    // A change of order reloads by itself; setting the same order again, further down, requests no
    // cell.
    table->setHorizontalFillOrder(PelmoraHorizontalTableView::kFillFromRight);
    EXPECT_GT(rows.made, madeBefore);                     // reloaded
    // The offset 320 - 800 = -480 shows x 480 to 800, where the lowest indices now lie. Index 9
    // has moved to x 0, out of view, and so has no cell.
    table->setContentOffset(table->minContainerOffset()); // the right end
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPosition().x, 800 - 80); // index 0 at the right end
    EXPECT_EQ(table->cellAtIndex(9), nullptr);
    const int madeAfter = rows.made;
    table->setHorizontalFillOrder(PelmoraHorizontalTableView::kFillFromRight);
    EXPECT_EQ(rows.made, madeAfter);
}

// The horizontal slides run on the y axis from the view's content height, keep each row's x and
// leave the moving flag alone.
TEST_F(PelmoraTableViewTest, HorizontalSlidesRunOnTheYAxis) {
    struct Case {
        int origin;
        // Origins 0 and 1 start at 1.5 x 100 = 150. Origin 0 rests at half the content height, 50,
        // and origin 1 takes off half the row as well: 50 - 20 = 30.
        float start, rest;
    };
    // Content height 100, rows 40 high.
    const Case cases[] = {{0, 150, 50}, {1, 150, 30}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        Rows rows(4, engine::Size(80, 100));
        PelmoraHorizontalTableView* table =
            PelmoraHorizontalTableView::create(&rows.source, engine::Size(320, 100));
        scene->addChild(table);
        table->reloadData();
        table->setHorizontalCellOriginType(c.origin);
        std::vector<engine::Node*> nodes;
        for (engine::TableViewCell* cell : table->getCellList()) {
            engine::Node* row = cell->getChildren().front();
            row->setContentSize(engine::Size(200, 40));
            // An x other than 0 would reveal a slide that resets it.
            row->setPosition(engine::Vec2(7, 0));
            nodes.push_back(row);
        }
        ASSERT_EQ(nodes.size(), 4u);
        table->showListItem();
        EXPECT_FALSE(table->listItemMoving);
        EXPECT_FLOAT_EQ(nodes[0]->getPosition().y, c.start);
        frames(12);
        for (engine::Node* row : nodes) {
            EXPECT_FLOAT_EQ(row->getPosition().x, 7);
            EXPECT_FLOAT_EQ(row->getPosition().y, c.rest);
        }
        table->hideListItem();
        EXPECT_FALSE(table->listItemMoving);
        frames(12);
        for (engine::Node* row : nodes) {
            EXPECT_FLOAT_EQ(row->getPosition().x, 7);
            EXPECT_FLOAT_EQ(row->getPosition().y, c.start);
        }
        // The rows object ends with this pass, so the table that points to its source leaves the
        // scene first.
        table->removeFromParent();
    }
}
