#include "Classes/pelmora/parts/common/ThumbnailView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
constexpr int kColumns = 5;
constexpr float kRowHeight = 64;
// Row 0, column c, seen on screen with the list at its top (table at y 100, 256 high).
engine::Vec2 cellCentre(int column) {
    return engine::Vec2(32 + 64.f * static_cast<float>(column), 324);
}
} // namespace

class ThumbnailViewTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("ThumbnailViewItem", ThumbnailViewItemLoader::loader());
        library->registerNodeLoader("SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader::loader());
        itemDelegate = ThumbnailViewItemDelegate::create();
        itemDelegate->retain();
        auto gesture = [this](const char* kind) {
            return [this, kind](ThumbnailViewItem*, int c, int r) {
                log.push_back(std::string(kind) + " " + std::to_string(c) + "," + std::to_string(r));
            };
        };
        itemDelegate->onTap = gesture("tap");
        itemDelegate->onDoubleTap = gesture("double");
        itemDelegate->onLongTap = gesture("long");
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
        d->createItem = [this](ThumbnailView*, int c, int) -> ThumbnailViewItem* {
            ThumbnailViewItem* item =
                ThumbnailViewItem::createFromFile("ccbi/parts/common/TestThumbnailItem", itemDelegate);
            if (!item) return nullptr;
            item->setPosition(engine::Vec2(2 + 64.f * static_cast<float>(c), 2));
            item->setButtonEnabled(true);
            item->setLongTapEnabled(true);
            item->setDoubleTapEnabled(doubleTap);
            ++created;
            return item;
        };
        d->updateItem = [](ThumbnailView*, ThumbnailViewItem* item, int c, int r) {
            item->setText("txt_index", std::to_string(r * kColumns + c));
        };
        delegate = d;
    }
    void TearDown() override {
        grid.reset();
        itemDelegate->release();
        PartsFixture::TearDown();
    }
    void build() {
        grid.reset(ThumbnailView::create(delegate));
        frames(1);
    }
    void drag(float fromY, float toY) {
        const engine::Vec2 at = cellCentre(2);
        engine::input::touchBegan(1, at.x, fromY);
        for (int i = 1; i <= 5; ++i) {
            engine::input::touchMoved(1, at.x, fromY + (toY - fromY) * static_cast<float>(i) / 5);
            frames(1);
        }
        engine::input::touchEnded(1, at.x, toY);
        grid->forceStopScrolling();
    }

    int rows = 10;
    bool doubleTap = false;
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
    EXPECT_EQ(grid->getThumbnailViewItemWorldSpaceRect(1, 0), engine::Rect(66, 294, 60, 60));
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 0);
    grid->setScrollOffset(100);
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), 100);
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
    EXPECT_FLOAT_EQ(grid->getTableView()->getContentOffset().y, 256 - 128);
}

TEST_F(ThumbnailViewTest, TapAndLongTapWithoutDoubleTap) {
    build();
    const engine::Vec2 at = cellCentre(1);
    engine::input::tap(at.x, at.y);
    EXPECT_EQ(log, (std::vector<std::string>{"tap 1,0"}));
    engine::input::touchBegan(1, at.x, at.y);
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
    seconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"tap 3,0"}));
    log.clear();
    engine::input::touchBegan(1, at.x, at.y);
    seconds(0.6f);
    engine::input::touchEnded(1, at.x, at.y);
    seconds(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"long 3,0"}));
}

TEST_F(ThumbnailViewTest, DragsScrollTheListUnlessLockedAndReportNoTap) {
    build();
    drag(200, 300); // the finger moves up: the list scrolls down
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
    engine::input::touchBegan(1, 32, 95);
    seconds(0.6f);
    engine::input::touchEnded(1, 32, 95);
    EXPECT_TRUE(log.empty());
}
