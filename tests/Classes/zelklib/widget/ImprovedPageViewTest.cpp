/*
 * Drives page views with simulated touches and counted frames, then checks page index, page
 * positions and callbacks. The fixture steps the engine clock along with the frames, so the end of
 * a settle depends on the number of frames and not on real time. A test fills its view and puts it
 * in the scene with pages(), then moves it by touch or by a direct scroll call and runs enough
 * frames for the settle.
 */
#include "Classes/zelklib/widget/ImprovedPageView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Clock.h"
#include "engine/events/Input.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Turns {
    int count = 0;
};
} // namespace

class ImprovedPageViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scrollers' clock follows the frames.
        engine::clock::useSteppedTime();
    }
    // The stepped clock is engine-wide, so it would stay in force for later tests if wall time
    // were not put back.
    void TearDown() override {
        engine::clock::useWallTime();
        EngineFixture::TearDown();
    }
    // The tags 100, 101 and so on identify pages after their order has changed. The view enters
    // the scene here, so a callback that must catch its first frame has to be set before this
    // call.
    template <class T> T* pages(T* view, int n) {
        view->setContentSize(engine::Size(320, 400));
        for (int i = 0; i < n; ++i) {
            auto* page = engine::Layout::create();
            page->setContentSize(engine::Size(320, 400));
            page->setTag(100 + i);
            view->addPage(page);
        }
        scene->addChild(view);
        view->addEventListener([this](engine::Ref*, engine::PageView::EventType) { ++turns.count; });
        return view;
    }
    // Runs a frame after every move, so the view sees a path and not one jump: 250 to 100 in 5
    // steps is 30 per frame. It needs at least one step, or the finger lifts without having moved.
    void drag(float fromX, float toX, int steps) {
        engine::input::touchBegan(0, fromX, 200);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::input::touchMoved(0, fromX + (toX - fromX) * i / steps, 200);
            frames(1);
        }
        engine::input::touchEnded(0, toX, 200);
        frames(1);
    }
    Turns turns;
};

TEST_F(ImprovedPageViewTest, TapSettlesOnTheSamePage) {
    ImprovedPageView* view = pages(ImprovedPageView::create(), 3);
    std::vector<std::pair<long long, long long>> starts;
    view->pageChangeStartCallback = [&](std::int64_t n, std::int64_t p) { starts.emplace_back(n, p); };
    engine::input::tap(160, 200);
    frames(1);
    // A tap also starts a settle, from page 0 to page 0, and later sends one page event although
    // the page is the same.
    EXPECT_EQ(starts, (std::vector<std::pair<long long, long long>>{{0, 0}}));
    EXPECT_TRUE(view->isMovingPage());
    frames(12); // 0.4 s
    EXPECT_FALSE(view->isMovingPage());
    EXPECT_EQ(turns.count, 1);
}

TEST_F(ImprovedPageViewTest, FlickLeftGoesToTheNextPageAndNotPastTheLast) {
    ImprovedPageView* view = pages(ImprovedPageView::create(), 2);
    // The finger travels 150, less than half of the 320 page width, and the page still turns. The
    // index changes at release, while the page reaches its place only after the settle.
    drag(250, 100, 5);
    EXPECT_EQ(view->getCurPageIndex(), 1);
    frames(12);
    EXPECT_NEAR(view->getPage(1)->getPosition().x, 0, 0.5);
    drag(250, 100, 5); // already the last page
    EXPECT_EQ(view->getCurPageIndex(), 1);
}

TEST_F(ImprovedPageViewTest, ViewCleanedUpDuringASettleSettlesAgainOnceReAdded) {
    ImprovedPageView* view = pages(ImprovedPageView::create(), 3);
    // Leaving the scene drops the scene's reference, so this one keeps the view alive until it has
    // been added again.
    view->retain();
    drag(250, 100, 5);
    ASSERT_EQ(view->getCurPageIndex(), 1);
    // Taken out with clean-up mid-settle: its settle timer is gone.
    view->removeFromParent();
    scene->addChild(view);
    view->release();
    // Counting from here leaves out events of the drag, so the sum at the end stands for the new
    // settle alone.
    const int before = turns.count;
    // If the view still took the interrupted settle for a running one, this scroll would get no
    // timer and page 2 would never arrive.
    view->startAutoScrollTo(2);
    frames(12);
    EXPECT_FALSE(view->isMovingPage());
    EXPECT_NEAR(view->getPage(2)->getPosition().x, 0, 0.5);
    EXPECT_EQ(turns.count, before + 1);
}

TEST_F(ImprovedPageViewTest, SmallPressIsNotAMove) {
    ImprovedPageView* view = pages(ImprovedPageView::create(), 2);
    engine::input::touchBegan(0, 160, 200);
    frames(1);
    // The distance from the touch's start at 160 decides: 5 is not yet a move, 20 is.
    engine::input::touchMoved(0, 155, 200);
    frames(1);
    EXPECT_FALSE(view->isMovingPage());
    engine::input::touchMoved(0, 140, 200);
    frames(1);
    EXPECT_TRUE(view->isMovingPage());
    engine::input::touchEnded(0, 140, 200);
    frames(1);
}

TEST_F(ImprovedPageViewTest, OutOfRangeAutoScrollIsIgnored) {
    ImprovedPageView* view = pages(ImprovedPageView::create(), 2);
    int starts = 0;
    view->pageChangeStartCallback = [&](std::int64_t, std::int64_t) { ++starts; };
    // Two pages have the indices 0 and 1, so 2 is the first one out of range. It is refused before
    // the start callback is called.
    view->startAutoScrollTo(2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(view->getCurPageIndex(), 0);
}

TEST_F(ImprovedPageViewTest, FirstUpdateReportsPageZero) {
    ImprovedPageView* view = ImprovedPageView::create();
    std::vector<int> codes;
    view->pageChangedCallback = [&](std::int64_t, int code) { codes.push_back(code); };
    pages(view, 2);
    frames(1);
    EXPECT_EQ(codes, (std::vector<int>{1}));
}

// In vertical paging a finger flicked up shows the next page, and the page changes are
// reported with the vertical codes (2 added to the horizontal ones).
TEST_F(ImprovedPageViewTest, VerticalFlickUpShowsTheNextPageWithTheVerticalCodes) {
    ImprovedPageView* view = ImprovedPageView::create();
    std::vector<std::pair<long long, int>> changes;
    view->pageChangedCallback = [&](std::int64_t page, int code) { changes.emplace_back(page, code); };
    // The mode has to be set before the first frame, because that frame already reports page 0 and
    // must do so with code 3.
    view->setupVerticalScrollMode();
    pages(view, 3);
    frames(1);
    engine::input::touchBegan(0, 160, 100);
    frames(1);
    for (int i = 1; i <= 5; ++i) {
        engine::input::touchMoved(0, 160, 100 + 30.0f * i);
        frames(1);
    }
    engine::input::touchEnded(0, 160, 250);
    frames(1);
    EXPECT_EQ(view->getCurPageIndex(), 1);
    frames(12);
    EXPECT_NEAR(view->getPage(1)->getPosition().y, 0, 0.5);
    EXPECT_NEAR(view->getPage(1)->getPosition().x, 0, 0.5);
    EXPECT_EQ(changes, (std::vector<std::pair<long long, int>>{{0, 3}, {1, 3}}));
}

TEST_F(ImprovedPageViewTest, LoopWithTwoPagesMakesFour) {
    auto* view = engine::createAutoreleased<LoopPageView>();
    pages(view, 2);
    view->updatePagesForLoop();
    // With two pages the list is doubled, so that the shown page can have a neighbour on both
    // sides.
    EXPECT_EQ(view->getPages().size(), 4u);
    EXPECT_EQ(view->getCurPageIndex(), 1); // index 0 got a neighbour in front
    EXPECT_EQ(view->getPage(1)->getTag(), 100);
}

TEST_F(ImprovedPageViewTest, LoopKeepsThePageShownAtEitherEnd) {
    auto* view = engine::createAutoreleased<LoopPageView>();
    pages(view, 3);
    const std::vector<int> ends = {0, 2};
    for (int end : ends) {
        SCOPED_TRACE(end);
        view->setCurPageIndex(end);
        // The page is remembered by its tag, since its index changes to 1. The second pass works
        // on the order left by the first, so the tag is read anew and not worked out from the
        // index.
        const int shown = view->getPage(end)->getTag();
        view->updatePagesForLoop();
        EXPECT_EQ(view->getCurPageIndex(), 1);
        EXPECT_EQ(view->getPage(1)->getTag(), shown);
    }
}
