// The thumbnail view itself: rows, taps, drags, direction lock and the scroll bar. The
// prince and memory-piece grids built on it are in PrinceMemopiThumbnailViewTest.cpp.
#include "Classes/pelmora/parts/common/ThumbnailView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
// Five columns of 64 points fill the 320-point row width used by the delegate below. With rows 64
// high, a 256-point view shows four whole rows.
constexpr int kColumns = 5;
constexpr float kRowHeight = 64;
// Row 0, column c, seen on screen with the list at its top (table at y 100, 256 high).
engine::Vec2 cellCentre(int column) {
    // The table's top edge is at 100 + 256 = 356, and half a row below it is 324. Column 2, for
    // example, has its centre at x = 32 + 128 = 160.
    return engine::Vec2(32 + 64.f * static_cast<float>(column), 324);
}

// A page view that only records what reaches it.
class RecordingPageView : public ImprovedPageView {
public:
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    void onTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void onTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    void handlePressLogic(engine::Touch*) override { ++pressed; }
    int began = 0, moved = 0, ended = 0, pressed = 0;
};
} // namespace

// Builds grids from two delegates whose lambdas read the fixture's fields at the moment they are
// called. A test therefore sets rows, doubleTap and longTap before build(); changing a tap switch
// later does not reach items already created.
class ThumbnailViewTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("ThumbnailViewItem", ThumbnailViewItemLoader::loader());
        library->registerNodeLoader("SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader::loader());
        itemDelegate = ThumbnailViewItemDelegate::create();
        // Held by the fixture because items are created across many frames, after the autorelease
        // pool has been emptied. TearDown gives this reference back.
        itemDelegate->retain();
        // Makes one handler for each kind of gesture. An entry reads column first, then row: a tap
        // on column 1 of row 0 becomes "tap 1,0".
        auto gesture = [this](const char* kind) {
            return [this, kind](ThumbnailViewItem*, int c, int r) {
                log.push_back(std::string(kind) + " " + std::to_string(c) + "," + std::to_string(r));
            };
        };
        itemDelegate->onTap = gesture("tap");
        itemDelegate->onDoubleTap = gesture("double");
        itemDelegate->onLongTap = gesture("long");
        // Looks the grid up on each call, since no grid exists yet when this is set and build()
        // may replace it later.
        itemDelegate->getScrollView = [this]() -> engine::ScrollView* { return grid->getTableView(); };
        auto* d = ThumbnailViewDelegate::create();
        d->columnNum = [] { return kColumns; };
        d->rowNum = [this] { return rows; };
        d->cellSize = [](int) { return engine::Size(320, kRowHeight); };
        d->viewSize = [] { return engine::Size(320, 256); };
        d->onTableViewCreated = [this](PelmoraTableView* table) {
            table->setPosition(engine::Vec2(0, 100));
            scene->addChild(table);
        };
        d->onScrollBarCreated = [this](SpriteBuilderScrollBar* bar) {
            if (bar) scene->addChild(bar);
        };
        // Only makes and places an item; its text comes from updateItem, so that a reused item can
        // be given a new index without being created again.
        d->createItem = [this](ThumbnailView*, int c, int) -> ThumbnailViewItem* {
            ThumbnailViewItem* item =
                ThumbnailViewItem::createFromFile("ccbi/parts/common/TestThumbnailItem", itemDelegate);
            if (!item) return nullptr;
            item->setPosition(engine::Vec2(2 + 64.f * static_cast<float>(c), 2));
            item->setButtonEnabled(true);
            item->setLongTapEnabled(longTap);
            item->setDoubleTapEnabled(doubleTap);
            ++created;
            return item;
        };
        d->updateItem = [](ThumbnailView*, ThumbnailViewItem* item, int c, int r) {
            // Numbers the items row by row: column 4 of row 1 gives 1 * 5 + 4 = 9.
            item->setText("txt_index", std::to_string(r * kColumns + c));
        };
        delegate = d;
    }
    void TearDown() override {
        // The grid goes first, while the item delegate and the scene its table was added to are
        // still there.
        grid.reset();
        itemDelegate->release();
        PartsFixture::TearDown();
    }
    void build() {
        // The new grid is created before reset() destroys the old one, so for a moment both exist.
        // The frame that follows lets the new table settle before it is touched.
        grid.reset(ThumbnailView::create(delegate));
        frames(1);
    }
    void drag(float fromY, float toY) {
        const engine::Vec2 at = cellCentre(2);
        engine::input::touchBegan(1, at.x, fromY);
        // Moves in five equal steps with a frame after each, so the list sees a motion and not a
        // jump: from 200 to 300 the finger passes 220, 240, 260 and 280.
        for (int i = 1; i <= 5; ++i) {
            engine::input::touchMoved(1, at.x, fromY + (toY - fromY) * static_cast<float>(i) / 5);
            frames(1);
        }
        engine::input::touchEnded(1, at.x, toY);
        // Ends any scrolling that goes on after the finger is lifted, so the offset read next does
        // not depend on later frames.
        grid->forceStopScrolling();
    }

    int rows = 10;
    bool doubleTap = false;
    bool longTap = true;
    // Counts items made, not items shown; it must stay a multiple of the column count because rows
    // are filled whole.
    int created = 0;
    std::vector<std::string> log;
    ThumbnailViewDelegate* delegate = nullptr;
    ThumbnailViewItemDelegate* itemDelegate = nullptr;
    std::unique_ptr<ThumbnailView> grid;
};

TEST_F(ThumbnailViewTest, RowsHoldTheirColumnsAndOffsetsClamp) {
    build();
    ThumbnailViewItem* first = grid->getThumbnailViewItem(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getText("txt_index"), "0");
    EXPECT_EQ(grid->getThumbnailViewItem(4, 1)->getText("txt_index"), "9");
    EXPECT_EQ(grid->getThumbnailViewItem(5, 0), nullptr);
    EXPECT_EQ(grid->getThumbnailViewItem(0, 9), nullptr); // not in use
    EXPECT_EQ(created % kColumns, 0);
    // Row 0 spans y 292 to 356 on screen. The item sits 2 points in from its cell's corner, so
    // column 1 starts at x = 64 + 2 = 66 and y = 292 + 2 = 294.
    EXPECT_EQ(grid->getThumbnailViewItemWorldSpaceRect(1, 0), engine::Rect(66, 294, 60, 60));
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 0);
    grid->setScrollOffset(100);
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 100);
    // Ten rows make 640 points, of which 256 are visible, so scrolling stops at 384 however much
    // is asked for.
    grid->setScrollOffset(10000);
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 640 - 256);
    grid->setScrollOffset(0);
    EXPECT_TRUE(grid->getScrollBar()->isVisible());
    EXPECT_FLOAT_EQ(grid->getScrollBar()->getPositionX(), 315);
}

TEST_F(ThumbnailViewTest, AShortListIsPinnedToTheTop) {
    rows = 2;
    build();
    grid->setScrollOffset(50);
    // Two rows are 128 points high in a 256-point view. A content offset of 128 lifts them against
    // the top edge, and the request to scroll by 50 must not move them.
    EXPECT_FLOAT_EQ(grid->getTableView()->getContentOffset().y, 256 - 128);
}

TEST_F(ThumbnailViewTest, TapAndLongTapWithoutDoubleTap) {
    build();
    const engine::Vec2 at = cellCentre(1);
    engine::input::tap(at.x, at.y);
    EXPECT_EQ(log, (std::vector<std::string>{"tap 1,0"}));
    engine::input::touchBegan(1, at.x, at.y);
    // Long enough for the long tap to fire while the finger is down. The release after it must not
    // add a tap, so the log grows by one entry only.
    seconds(0.6f);
    engine::input::touchEnded(1, at.x, at.y);
    EXPECT_EQ(log, (std::vector<std::string>{"tap 1,0", "long 1,0"}));
}

TEST_F(ThumbnailViewTest, DoubleTapAndTheDelayedSingleTap) {
    doubleTap = true;
    build();
    const engine::Vec2 at = cellCentre(3);
    engine::input::tap(at.x, at.y);
    frames(2);
    engine::input::tap(at.x, at.y);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"double 3,0"}));
    log.clear();
    engine::input::tap(at.x, at.y);
    seconds(0.1f);
    EXPECT_TRUE(log.empty()); // waiting for a second touch
    // The single tap is reported between 0.1 and 0.3 seconds after the release, once no second
    // touch can turn it into a double tap.
    seconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"tap 3,0"}));
    log.clear();
    engine::input::touchBegan(1, at.x, at.y);
    seconds(0.6f);
    engine::input::touchEnded(1, at.x, at.y);
    // Waits past the double-tap window as well, to show that a long tap leaves no delayed single
    // tap behind.
    seconds(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"long 3,0"}));
}

TEST_F(ThumbnailViewTest, DragsScrollTheListUnlessLockedAndReportNoTap) {
    build();
    drag(200, 300); // the finger moves up: the list scrolls down
    // The finger travels 100 points; asking for more than 50 leaves room for the part of the drag
    // spent before scrolling starts.
    EXPECT_GT(grid->getScrollOffset(), 50);
    EXPECT_TRUE(log.empty());
    grid->setScrollOffset(0);
    grid->setScrollLock(true);
    EXPECT_TRUE(grid->isScrollLock());
    drag(200, 300);
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 0);
    EXPECT_TRUE(log.empty());
    grid->setScrollLock(false);
    const engine::Vec2 at = cellCentre(0);
    engine::input::tap(at.x, at.y); // taps work while and after locking
    EXPECT_EQ(log, (std::vector<std::string>{"tap 0,0"}));
}

TEST_F(ThumbnailViewTest, ATouchStartingOutsideTheListIsRefused) {
    build();
    grid->setScrollOffset(30); // row 4 now reaches below the visible area
    // Scrolled by 30, row 4 spans y 66 to 130, so y = 95 lies on one of its items but under the
    // table's lower edge at 100. The hold is long enough for a long tap, so an empty log means
    // that the touch was refused.
    engine::input::touchBegan(1, 32, 95);
    seconds(0.6f);
    engine::input::touchEnded(1, 32, 95);
    EXPECT_TRUE(log.empty());
}

TEST_F(ThumbnailViewTest, GestureSwitchesAndMovesDecideWhatIsReported) {
    // d: finger down, u: up, m: move to (x + a, y + b), w: wait a seconds.
    struct Step {
        char kind;
        float a = 0, b = 0;
    };
    struct Case {
        const char* name;
        bool doubleTap, longTap;
        std::vector<Step> steps;
        std::vector<std::string> log;
    };
    // The two move cases fix how the limit is measured: (8, 8) is about 11.3 points away in a
    // straight line and still taps, while (11, 0) does not. Each axis is thus held against the
    // limit by itself.
    const std::vector<Case> cases = {
        {"long tap off: holding gives nothing, the release still taps",
         false,
         false,
         {{'d'}, {'w', 0.6f}, {'u'}},
         {"tap 2,0"}},
        {"a move within 10 points is still a tap", false, true, {{'d'}, {'m', 8, 8}, {'u'}}, {"tap 2,0"}},
        {"a touch moved 11 points gives neither tap nor long tap",
         false,
         true,
         {{'d'}, {'m', 11, 0}, {'w', 0.6f}, {'u'}},
         {}},
        {"double tap with long tap off: the timer never runs, no delayed tap",
         true,
         false,
         {{'d'}, {'u'}, {'w', 0.6f}},
         {}},
        {"double tap on: a moved hold gives no long tap and no tap",
         true,
         true,
         {{'d'}, {'m', 0, -11}, {'w', 0.6f}, {'u'}, {'w', 0.6f}},
         {}},
        {"double tap on: a third touch inside the window changes nothing",
         true,
         true,
         {{'d'}, {'u'}, {'w', 0.05f}, {'d'}, {'u'}, {'d'}, {'u'}, {'w', 0.6f}},
         {"double 2,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doubleTap = c.doubleTap;
        longTap = c.longTap;
        log.clear();
        // Both switches are handed to items as they are created, so every case needs a fresh grid,
        // built after they are set.
        build();
        const engine::Vec2 at = cellCentre(2);
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case 'd':
                engine::input::touchBegan(1, at.x, at.y);
                break;
            case 'u':
                engine::input::touchEnded(1, at.x, at.y);
                break;
            case 'm':
                engine::input::touchMoved(1, at.x + s.a, at.y + s.b);
                break;
            default:
                seconds(s.a);
                break;
            }
        }
        // Stops what a case has left in motion before the next one puts its finger on the same
        // spot.
        grid->forceStopScrolling();
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(ThumbnailViewTest, DirectionLockSendsADragToOneViewByItsFirstAxis) {
    auto* page = engine::createAutoreleased<RecordingPageView>();
    ASSERT_NE(page, nullptr);
    // The page view is in no scene, and the frames run below would let the autorelease pool free
    // it while the delegate still returns its raw pointer.
    engine::RefPtr<RecordingPageView> keep(page);
    itemDelegate->getPageView = [page]() -> ImprovedPageView* { return page; };
    itemDelegate->isDirectionLock = [] { return true; };
    itemDelegate->isPageViewPress = [] { return true; };
    build();
    const engine::Vec2 at = cellCentre(2);

    // Starts vertically, then turns sideways: only the list gets the moves.
    engine::input::touchBegan(1, at.x, at.y - 60);
    for (int i = 1; i <= 4; ++i) {
        engine::input::touchMoved(1, at.x, at.y - 60 + 15.f * static_cast<float>(i));
        frames(1);
    }
    engine::input::touchMoved(1, at.x + 120, at.y - 10);
    frames(1);
    engine::input::touchEnded(1, at.x + 120, at.y - 10);
    grid->forceStopScrolling();
    // Beginning and end reach the page view even though the list owns this drag; only the moves
    // are divided between the two. That is why began and ended are 1 while moved stays 0.
    EXPECT_EQ(page->began, 1);
    EXPECT_EQ(page->pressed, 1);
    EXPECT_EQ(page->moved, 0);
    EXPECT_EQ(page->ended, 1);
    EXPECT_GT(grid->getScrollOffset(), 5);

    // Starts sideways: the first move picks the axis and, with the next, goes to the page
    // view; the later vertical move goes nowhere and the list stays put.
    grid->setScrollOffset(0);
    engine::input::touchBegan(1, at.x, at.y);
    engine::input::touchMoved(1, at.x + 30, at.y);
    engine::input::touchMoved(1, at.x + 35, at.y);
    engine::input::touchMoved(1, at.x + 40, at.y + 60);
    engine::input::touchEnded(1, at.x + 40, at.y + 60);
    grid->forceStopScrolling();
    EXPECT_EQ(page->moved, 2);
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 0);
    EXPECT_TRUE(log.empty());

    // Without the lock the list, being there, takes every move; a disabled page view nothing.
    itemDelegate->isDirectionLock = [] { return false; };
    page->setEnabled(false);
    engine::input::touchBegan(1, at.x, at.y);
    engine::input::touchMoved(1, at.x + 30, at.y);
    engine::input::touchEnded(1, at.x + 30, at.y);
    // None of the three counts has changed since the sideways drag: began and ended stand at 2
    // from the two earlier touches, and both moves came from the second.
    EXPECT_EQ(page->began, 2);
    EXPECT_EQ(page->moved, 2);
    EXPECT_EQ(page->ended, 2);
}

TEST_F(ThumbnailViewTest, RefreshVisibilityAndTheScrollBar) {
    build();
    std::vector<std::string> updates;
    // Replaced after build(), so the list holds only the calls made by updateAllItems() and none
    // from the first filling of the rows.
    delegate->updateItem = [&](ThumbnailView*, ThumbnailViewItem*, int c, int r) {
        updates.push_back(std::to_string(c) + "," + std::to_string(r));
    };
    grid->updateAllItems();
    // Every item of every row in use, with its own column and row.
    EXPECT_EQ(updates.size() % kColumns, 0u);
    EXPECT_NE(std::find(updates.begin(), updates.end(), "4,3"), updates.end());
    EXPECT_EQ(std::find(updates.begin(), updates.end(), "0,9"), updates.end());

    grid->setScrollBarOffset(engine::Vec2(7, 9));
    // The offset is added to the bar's own place: 315 + 7 = 322 across and 0 + 9 = 9 up.
    EXPECT_EQ(grid->getScrollBar()->getPosition(), engine::Vec2(322, 9));
    grid->setVisible(false);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(grid->getScrollBar()->isVisible());
    grid->setVisible(true);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(grid->getScrollBar()->isVisible());
    EXPECT_EQ(grid->getContentSize(), engine::Size(320, 256));

    // A list shorter than its view shows no bar.
    rows = 2;
    build();
    // Showing the grid must not bring the bar back by force: two rows need 128 of 256 points, so
    // there is nothing to scroll.
    grid->setVisible(true);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(grid->getScrollBar()->isVisible());
}

TEST_F(ThumbnailViewTest, MissingPiecesGiveNothing) {
    EXPECT_EQ(ThumbnailViewItem::createFromFile("ccbi/parts/common/TestPart", itemDelegate), nullptr);
    EXPECT_EQ(ThumbnailViewItem::createFromFile("ccbi/parts/common/NoSuchFile", itemDelegate), nullptr);
    // A grid whose delegate answers nothing has no rows, no size and no items.
    std::unique_ptr<ThumbnailView> bare(ThumbnailView::create(ThumbnailViewDelegate::create()));
    frames(1);
    EXPECT_EQ(bare->getContentSize(), engine::Size::ZERO);
    EXPECT_EQ(bare->getThumbnailViewItem(0, 0), nullptr);
    EXPECT_EQ(bare->getThumbnailViewItemWorldSpaceRect(0, 0), engine::Rect::ZERO);
    // With no rows to visit this must simply return, and the scroll request after it is held to 0
    // because there is no content to move.
    bare->updateAllItems();
    bare->setScrollOffset(10);
    EXPECT_FLOAT_EQ(bare->getScrollOffset(), 0);
}

TEST_F(ThumbnailViewTest, TheFirstGridOfTheAppStillGetsItsBar) {
    // Takes back the registration made in SetUp, so the grid has to obtain its bar without finding
    // a loader already in the library.
    engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader("SpriteBuilderScrollBar");
    build();
    // Checked here because the fixture's onScrollBarCreated quietly accepts a null bar, so a
    // missing one would not show up during build().
    ASSERT_NE(grid->getScrollBar(), nullptr);
    EXPECT_EQ(grid->getScrollBar()->getParent(), scene);
}
