// The prince and memory-piece grids built on the thumbnail view, and the support editor's two
// on the support grid: their rows, items and scrolling, each case on all four. The view's own
// gestures are in ThumbnailViewTest.cpp.
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailView.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PrinceThumbnailFixture.h"

namespace {

// The grids behave alike; each case runs on all of them. Names reach the record's fields;
// ready makes an item take taps at once.
template <class V, class I, class D, class N> struct Grid {
    using View = V;
    using Item = I;
    using Delegate = D;
    using Names = N;
    static constexpr bool kAppLayouts = false; // the fixture's own item layouts
    static void ready(I* item) { item->setStatus(I::Status::createEmptyStatus(true, 0, 0)); }
};
template <class V, class I, class D> struct SupportGrid : Grid<V, I, D, SupportTypedThumbnailViewNames> {
    static constexpr bool kAppLayouts = true; // the shipped support item layouts
    static void ready(I* item) {
        typename I::Status status;
        status.isEmpty = true;
        status.isButtonEnabled = true;
        item->setStatus(status);
    }
};
using Grids = ::testing::Types<
    Grid<PrinceThumbnailView, PrinceThumbnailViewItem, PrinceThumbnailViewDelegate, TypedThumbnailViewNames>,
    Grid<MemopiThumbnailView, MemopiThumbnailViewItem, MemopiThumbnailViewDelegate, TypedThumbnailViewNames>,
    SupportGrid<SupportPrinceThumbnailView, SupportPrinceThumbnailViewItem,
                SupportPrinceThumbnailViewDelegate>,
    SupportGrid<SupportMemopiThumbnailView, SupportMemopiThumbnailViewItem,
                SupportMemopiThumbnailViewDelegate>>;

// A placeholder of 275 x 165 at (0, 100): three rows of 55 are visible.
template <class G> class ThumbnailViewsTest : public PrinceThumbnailFixture {
    using View = typename G::View;
    using Item = typename G::Item;
    using Delegate = typename G::Delegate;
    using Names = typename G::Names;

protected:
    void SetUp() override {
        PrinceThumbnailFixture::SetUp();
        if (G::kAppLayouts) {
            const char* src = std::getenv("PELMORA_SOURCE_DIR");
            engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
            LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        }
        placeholder = engine::Node::create();
        placeholder->setContentSize(engine::Size(275, 165));
        placeholder->setPosition(engine::Vec2(0, 100));
        scene->addChild(placeholder);
        delegate = Delegate::create();
        Names::itemCount(*delegate) = [this] { return count; };
        Names::updateItem(*delegate) = [this](View*, Item* item, int c, int r) {
            updated.push_back(View::convertIndex(c, r));
            G::ready(item);
        };
        Names::onTap(*delegate) = [this](View* v, Item*, int c, int r) {
            taps.push_back(View::convertIndex(c, r));
            offsetAtTap = v->getScrollOffset();
        };
        // The grid's table, which the view puts under the placeholder.
        Names::getScrollView(*delegate) = [this]() -> engine::ScrollView* {
            for (engine::Node* child : placeholder->getChildren())
                if (auto* table = dynamic_cast<PelmoraTableView*>(child)) return table;
            return nullptr;
        };
        Names::isClickEventEnabled(*delegate) = [this] { return clickEvent; };
    }
    void TearDown() override {
        view.reset();
        PrinceThumbnailFixture::TearDown();
        if (G::kAppLayouts) LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    void build() {
        view.reset(View::create(placeholder, delegate));
        frames(1);
    }
    // The centre of a cell of row 0 with the list at its top.
    static engine::Vec2 centre(int column) {
        return engine::Vec2(3 + 55.f * static_cast<float>(column) + 25, 235);
    }
    void drag(float fromY, float toY, int steps) {
        engine::input::touchBegan(1, 140, fromY);
        for (int i = 1; i <= steps; ++i) {
            engine::input::touchMoved(1, 140, fromY + (toY - fromY) * static_cast<float>(i) / steps);
            frames(1);
        }
        engine::input::touchEnded(1, 140, toY);
    }

    int count = 7;
    bool clickEvent = false;
    std::vector<int> updated;
    std::vector<int> taps;
    float offsetAtTap = -1;
    engine::Node* placeholder = nullptr;
    Delegate* delegate = nullptr;
    std::unique_ptr<View> view;
};
TYPED_TEST_SUITE(ThumbnailViewsTest, Grids);

TYPED_TEST(ThumbnailViewsTest, FivePerRowCentredAndTheRestHidden) {
    this->build();
    EXPECT_EQ(TypeParam::View::getColumnNum(), 5);
    int column = -1, row = -1;
    EXPECT_EQ(TypeParam::View::convertIndex(12, column, row), 2);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(TypeParam::View::convertIndex(2, 2), 12);
    // The table may fill its rows more than once; never for the empty places.
    EXPECT_EQ(std::set<int>(this->updated.begin(), this->updated.end()),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int c = 0; c < 5; ++c) {
        typename TypeParam::Item* item = this->view->getThumbnailViewItem(c, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->getPositionX(), 3 + 55.f * static_cast<float>(c));
        EXPECT_TRUE(item->isVisible());
    }
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(this->view->getThumbnailViewItem(c, 1)->isVisible(), c < 2) << c;
    EXPECT_EQ(this->view->getThumbnailViewItem(0, 2), nullptr);
    // No click-event node was asked for.
    EXPECT_EQ(engine::dumpSceneText(this->placeholder).find("ClickEventNode"), std::string::npos);
}

TYPED_TEST(ThumbnailViewsTest, NoItemsNoRows) {
    this->count = 0;
    this->clickEvent = true;
    this->build();
    EXPECT_EQ(this->view->getThumbnailViewItem(0, 0), nullptr);
    EXPECT_TRUE(this->updated.empty());
    EXPECT_NE(engine::dumpSceneText(this->placeholder).find("ClickEventNode"), std::string::npos);
}

TYPED_TEST(ThumbnailViewsTest, ScrollingTheLockAndTapsAfterTheListStops) {
    this->count = 20; // four rows, one more than fits
    this->build();
    this->drag(150, 250, 5);
    this->frames(1);
    EXPECT_GT(this->view->getScrollOffset(), 20);
    EXPECT_TRUE(this->taps.empty()); // a drag is no tap
    // The glide ends: the offset holds still from one frame to the next.
    bool still = false;
    for (int i = 0; i < 600 && !still; ++i) {
        const float before = this->view->getScrollOffset();
        this->frames(1);
        still = this->view->getScrollOffset() == before;
    }
    ASSERT_TRUE(still);
    this->view->setScrollOffset(0);

    this->view->setScrollLock(true);
    EXPECT_TRUE(this->view->isScrollLock());
    this->drag(150, 250, 5);
    this->frames(3);
    EXPECT_FLOAT_EQ(this->view->getScrollOffset(), 0);
    this->view->setScrollLock(false);

    // Fling, then tap while the list still glides: the list stops before the tap arrives.
    this->drag(150, 200, 2);
    const float gliding = this->view->getScrollOffset();
    this->frames(1);
    EXPECT_NE(this->view->getScrollOffset(), gliding);
    // Column 1 in the middle of the view (y 182).
    engine::input::tap(this->centre(1).x, 182);
    ASSERT_EQ(this->taps.size(), 1u);
    const int row = static_cast<int>((265 + this->offsetAtTap - 182) / 55); // row r spans 210 + o - 55r up 55
    EXPECT_EQ(this->taps[0], row * 5 + 1); // the cell under the finger when the list stopped
    const float stopped = this->view->getScrollOffset();
    EXPECT_FLOAT_EQ(this->offsetAtTap, stopped);
    this->frames(5);
    EXPECT_FLOAT_EQ(this->view->getScrollOffset(), stopped);
}

} // namespace
