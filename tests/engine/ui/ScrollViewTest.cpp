/*
 * Checks a scroll view whose container moves by an offset: what bounds the offset has, how
 * fingers, flicks and timed calls change it, and how zoom changes both scale and bounds. Tests set
 * an offset, feed touches or start a motion, let frames run at 1/30 s each and read the offset
 * back. A finger drag passes through a start threshold, then follows the finger, and after the
 * release may glide and spring back. Touches and running motions outlast a single call, so tests
 * that loop over cases cancel the finger and stop the view before the next one.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/events/Touch.h"
#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

// Counts the view's notifications so that tests can tell whether and how often they came.
struct Recorder : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewWillZoom(ScrollView*) override { ++willZooms; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0, willZooms = 0, zooms = 0;
};

// A 200x200 view at (50, 50) over a 200x600 container: y offsets run from -400 (top
// shown) to 0 (bottom shown).
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create(Size(200, 200));
        view->setPosition(50, 50);
        view->setDirection(ScrollView::Direction::VERTICAL);
        // This sizes the container, not the visible area, which stays 200x200. The lowest y offset
        // is therefore 200 - 600 = -400.
        view->setContentSize(Size(200, 600));
        view->setDelegate(&recorder);
        scene->addChild(view);
    }

    // A vertical drag at x = 150 from y0: the first move of 8 points starts the drag
    // (it travels past the threshold without moving the content), then each delta applies.
    void drag(float y0, const std::vector<float>& deltas, bool release = true) {
        input::touchBegan(1, 150, y0);
        float y = y0 + 8;
        input::touchMoved(1, 150, y);
        for (float d : deltas) {
            y += d;
            input::touchMoved(1, 150, y);
        }
        // Without the release the finger stays down, so the offset can be read before inertia or
        // spring-back sets in. The caller must then cancel touch 1 itself.
        if (release) input::touchEnded(1, 150, y);
    }

    float offsetY() const { return view->getContentOffset().y; }

    ScrollView* view = nullptr;
    Recorder recorder;
};

TEST_F(ScrollViewTest, ContainerOffsetBoundsFollowContentAndZoom) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -400));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    // The upper limit is raised first because a zoom request is clamped to the limits in force. At
    // zoom 2 the content is 400x1200, which gives the bounds 200 - 400 and 200 - 1200.
    view->setMaxScale(2.f);
    view->setZoomScale(2.f);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-200, -1000));
}

TEST_F(ScrollViewTest, UnbouncedOffsetsAreClamped) {
    struct Case {
        Size content;
        Vec2 requested;
        Vec2 expected;
    };
    // For content 100 high the lower bound is 200 - 100 = 100, above the upper bound of 0. The
    // lower bound wins, so the content's top edge stays at the top of the view.
    const Case cases[] = {
        {{200, 600}, {0, 100}, {0, 0}},
        {{200, 600}, {0, -500}, {0, -400}},
        {{200, 600}, {0, -150}, {0, -150}},
        {{200, 600}, {30, -150}, {30, -150}}, // vertical view: x is left alone
        {{200, 100}, {0, -20}, {0, 100}},     // shorter than the view: pinned to the top
    };
    view->setBounceable(false);
    for (const Case& c : cases) {
        view->setContentSize(c.content);
        view->setContentOffset(c.requested);
        EXPECT_EQ(view->getContentOffset(), c.expected) << c.requested.x << "," << c.requested.y;
    }
    view->setBounceable(true);
    view->setContentOffset(Vec2(0, 100));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 100));
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAfterTheThreshold) {
    view->setContentOffset(Vec2(0, -200));
    input::touchBegan(1, 150, 100);
    input::touchMoved(1, 150, 105); // under the threshold
    EXPECT_FALSE(view->isTouchMoved());
    // The 8 points that start the drag are used up by it and do not scroll. Later moves apply in
    // full: +30 gives -170, then -10 gives -180.
    input::touchMoved(1, 150, 108); // the drag starts here
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_FLOAT_EQ(offsetY(), -200);
    input::touchMoved(1, 150, 138);
    EXPECT_FLOAT_EQ(offsetY(), -170);
    input::touchMoved(1, 150, 128);
    EXPECT_FLOAT_EQ(offsetY(), -180);
    EXPECT_GT(recorder.scrolls, 0);
}

TEST_F(ScrollViewTest, OverDragBouncesBackAfterRelease) {
    view->setContentOffset(Vec2(0, 0));
    // The last move sets the release speed: a final step of 1 point leaves almost no inertia, so
    // the bounce can be seen without a glide before it.
    drag(60, {50, 1}); // past the bottom edge by 51, slow at the end
    EXPECT_FLOAT_EQ(offsetY(), 51);
    frames(1); // the slow inertia stops at once and the spring-back starts
    EXPECT_TRUE(view->isAnimating());
    frames(2);
    EXPECT_GT(offsetY(), 0);
    EXPECT_LT(offsetY(), 51);
    // A spring-back of 0.15 s is 4.5 frames. Two plus three frames after the one that started it
    // are enough to finish.
    frames(3); // 0.15 s of spring-back at 1/30 s frames
    EXPECT_FLOAT_EQ(offsetY(), 0);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_FALSE(view->isDecelerating());
}

TEST_F(ScrollViewTest, FlickGlidesThenRestsInsideTheBounds) {
    view->setContentOffset(Vec2(0, -300));
    // The offset is -260 at release, and the last step of 20 points in one move is fast enough to
    // start a glide upwards.
    drag(60, {10, 10, 20});
    float released = offsetY();
    frames(1);
    EXPECT_TRUE(view->isDecelerating());
    EXPECT_GT(offsetY(), released);
    int n = 0;
    // The glide may be followed by a spring-back, so both states are waited for, with a cap of 200
    // frames in case neither ends.
    while ((view->isDecelerating() || view->isAnimating()) && n < 200) {
        frames(1);
        ++n;
    }
    EXPECT_LT(n, 200);
    EXPECT_GE(offsetY(), -400);
    EXPECT_LE(offsetY(), 0);
}

TEST_F(ScrollViewTest, DragFactorAppliesOnlyPastTheEdge) {
    struct Case {
        float start, delta, factor, expected;
    };
    // The factor works on the part of a move that lies beyond the edge. From -20 with 100 at
    // factor 0.5, the first 20 reach the edge in full and the other 80 count as 40.
    const Case cases[] = {
        {0, 100, 1.f, 100},       // no factor: follows the finger
        {0, 100, 0.5f, 50},       // at the edge: half
        {0, 100, 0.01f, 1},       // the room's 1 %
        {-20, 100, 0.5f, 40},     // 20 inside at full, then 80 at half
        {-300, 100, 0.01f, -200}, // never past the edge
        {0, -100, 0.01f, -100},   // back inside: full
    };
    for (const Case& c : cases) {
        view->setOverEdgeDragFactor(c.factor);
        view->setContentOffset(Vec2(0, c.start));
        // An upward drag runs from 60 to 168 and a downward one from 230 to 138, both within the
        // view's world range of 50..250.
        drag(c.delta < 0 ? 230.f : 60.f, {c.delta}, false); // the finger stays in the view
        EXPECT_NEAR(offsetY(), c.expected, 1e-3) << c.start << " " << c.delta << " " << c.factor;
        // The finger is still down and the content may lie past the edge. Both are ended without
        // animation, so nothing runs on into the next case.
        input::touchCancelled(1, 150, 60);
        view->forceStopScrolling(false);
    }
}

TEST_F(ScrollViewTest, OverscrollMarginScalesWithZoom) {
    struct Case {
        float zoom, margin, expected;
    };
    // The margin caps how far content goes past the edge and grows with zoom: 25 at zoom 2 allows
    // 50. A negative margin sets no cap, so the content follows the finger for the full 100.
    const Case cases[] = {{1.f, 25.f, 25.f}, {2.f, 25.f, 50.f}, {1.f, -1.f, 100.f}};
    view->setMaxScale(2.f);
    for (const Case& c : cases) {
        view->setZoomScale(c.zoom);
        view->setOverscrollMargin(c.margin);
        // The offset is set after the zoom because zooming moves the container to keep the view's
        // centre in place.
        view->setContentOffset(Vec2(0, 0));
        drag(60, {100}, false);
        EXPECT_FLOAT_EQ(offsetY(), c.expected) << c.zoom << " " << c.margin;
        input::touchCancelled(1, 150, 60);
        view->forceStopScrolling(false);
    }
}

TEST_F(ScrollViewTest, ForcedStopEndsGlideAndAnimation) {
    view->setContentOffset(Vec2(0, -300));
    drag(60, {10, 10, 30});
    frames(2);
    ASSERT_TRUE(view->isDecelerating());
    view->forceStopScrolling(false);
    float stopped = offsetY();
    EXPECT_FALSE(view->isDecelerating());
    frames(10);
    EXPECT_FLOAT_EQ(offsetY(), stopped);

    view->setContentOffsetInDuration(Vec2(0, -400), 1.f);
    frames(3);
    view->forceStopScrolling(false);
    stopped = offsetY();
    EXPECT_GT(stopped, -400);
    // The full motion takes 1 s, or 30 frames, and 40 frames would carry it to its end if the stop
    // had not dropped it.
    frames(40);
    EXPECT_FLOAT_EQ(offsetY(), stopped);

    // A stop while past the edge springs back (animated by default).
    view->setContentOffset(Vec2(0, 30));
    view->forceStopScrolling();
    frames(5);
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesOnTime) {
    view->setContentOffset(Vec2(0, -400));
    view->setContentOffsetInDuration(Vec2(0, -100), 0.5f);
    // Half a second is 15 frames: after 7 the offset is strictly between start and goal, and after
    // 16 it has arrived.
    frames(7);
    EXPECT_GT(offsetY(), -400);
    EXPECT_LT(offsetY(), -100);
    frames(9);
    EXPECT_FLOAT_EQ(offsetY(), -100);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, MotionWorksAgainAfterRemovalAndReturn) {
    // The scene may hold the last reference, so the test takes its own before removal. It gives it
    // back only after addChild has made the scene an owner again.
    view->retain();
    view->setContentOffsetInDuration(Vec2(0, -100), 0.5f);
    frames(2);
    view->removeFromParentAndCleanup(true); // drops the running motion
    EXPECT_FALSE(view->isAnimating());
    scene->addChild(view);
    view->release();
    // A new motion of 0.1 s needs three frames, and four are run. It only arrives if the view can
    // schedule motion again after the cleanup.
    view->setContentOffsetInDuration(Vec2(0, -300), 0.1f);
    frames(4);
    EXPECT_FLOAT_EQ(offsetY(), -300);
}

TEST_F(ScrollViewTest, ZoomIsClampedAndKeepsTheViewCentre) {
    view->setMinScale(0.5f);
    view->setMaxScale(2.f);
    view->setDirection(ScrollView::Direction::BOTH);
    view->setContentOffset(Vec2(0, -200));
    // Each pair is a requested zoom and the one that results within 0.5..2. The last pair returns
    // to 1, where the timed zoom below starts.
    const float requests[][2] = {{3.f, 2.f}, {0.1f, 0.5f}, {1.5f, 1.5f}, {1.f, 1.f}};
    for (const auto& r : requests) {
        // The content point under the view's centre is taken before and after each zoom and must
        // be the same one.
        Vec2 centreWorld = view->convertToWorldSpace(Vec2(100, 100));
        Vec2 before = view->getContainer()->convertToNodeSpace(centreWorld);
        view->setZoomScale(r[0]);
        EXPECT_FLOAT_EQ(view->getZoomScale(), r[1]);
        Vec2 after = view->getContainer()->convertToNodeSpace(centreWorld);
        EXPECT_NEAR(after.x, before.x, 1e-3);
        EXPECT_NEAR(after.y, before.y, 1e-3);
    }
    EXPECT_EQ(recorder.zooms, 4);

    view->setZoomScaleInDuration(2.f, 0.5f);
    frames(7);
    EXPECT_GT(view->getZoomScale(), 1.f);
    EXPECT_LT(view->getZoomScale(), 2.f);
    frames(9);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
}

TEST_F(ScrollViewTest, TwoFingersZoomWithinTheLimits) {
    view->setMaxScale(1.5f);
    view->setDirection(ScrollView::Direction::BOTH);
    // The fingers start 100 apart, and zoom follows their distance: 120 gives 1.2 and 149 gives
    // 1.49. When finger 1 moves to 60 the distance is 189, and the result stops at the limit of
    // 1.5.
    input::touchBegan(1, 100, 150);
    input::touchBegan(2, 200, 150);
    EXPECT_EQ(recorder.willZooms, 1);
    input::touchMoved(2, 220, 150);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.2f);
    input::touchMoved(2, 245, 150);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.45f);
    input::touchMoved(2, 249, 150);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.49f);
    input::touchMoved(1, 60, 150);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    input::touchEnded(2, 249, 150);
    input::touchEnded(1, 60, 150);
    frames(10);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
}

TEST_F(ScrollViewTest, ScrollLockKeepsFingersFromScrolling) {
    view->setContentOffset(Vec2(0, -200));
    view->setScrollLock(true);
    drag(60, {50});
    EXPECT_TRUE(view->isScrollLock());
    // Frames run after the release to show that a locked drag leaves no inertia either. The lock
    // affects fingers only: setting the offset by call still works.
    frames(10);
    EXPECT_FLOAT_EQ(offsetY(), -200);
    view->setContentOffset(Vec2(0, -250));
    EXPECT_FLOAT_EQ(offsetY(), -250);
    view->setScrollLock(false);
    drag(60, {50});
    EXPECT_FLOAT_EQ(offsetY(), -200);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotClaimed) {
    // These touches go straight to the handlers, without the dispatcher. The view begins at x 50,
    // so 40 is outside and 60 inside.
    Touch outside, inside;
    outside.setTouchInfo(7, Vec2(40, 100));
    inside.setTouchInfo(8, Vec2(60, 100));
    EXPECT_FALSE(view->onTouchBegan(&outside, nullptr));
    EXPECT_TRUE(view->onTouchBegan(&inside, nullptr));
    // The claimed touch is cancelled so that the view does not take the next finger as a second
    // one.
    view->onTouchCancelled(&inside, nullptr);

    view->setContentOffset(Vec2(0, -200));
    // The finger goes down below the view and then moves into it. Being outside at the start, it
    // never scrolls.
    swipe(1, Vec2(150, 20), {{150, 30}, {150, 80}});
    EXPECT_FLOAT_EQ(offsetY(), -200);
}

TEST_F(ScrollViewTest, ForwardedTouchesScrollAndResetForgetsThem) {
    view->setTouchEnabled(false); // only what a parent feeds
    view->setContentOffset(Vec2(0, -200));
    Touch t;
    t.setTouchInfo(3, Vec2(150, 60));
    ASSERT_TRUE(view->onTouchBegan(&t, nullptr));
    t.setTouchInfo(3, Vec2(150, 68));
    view->onTouchMoved(&t, nullptr);
    t.setTouchInfo(3, Vec2(150, 88));
    view->onTouchMoved(&t, nullptr);
    EXPECT_FLOAT_EQ(offsetY(), -180);
    // After the reset the view no longer knows this touch, so the later move of 32 points changes
    // nothing.
    view->resetTouches();
    EXPECT_FALSE(view->isDragging());
    t.setTouchInfo(3, Vec2(150, 120));
    view->onTouchMoved(&t, nullptr);
    EXPECT_FLOAT_EQ(offsetY(), -180);
}

TEST_F(ScrollViewTest, FingerLiftedWhileHiddenIsForgotten) {
    view->setContentOffset(Vec2(0, -200));
    input::touchBegan(1, 150, 100);
    view->setVisible(false);
    // The finger is lifted while the view is hidden. If the view kept it, the next finger would
    // count as the second of a pinch.
    input::touchEnded(1, 150, 100);
    view->setVisible(true);
    EXPECT_FALSE(view->isDragging());
    drag(60, {20}); // a new finger drags, not a pinch with the old one
    EXPECT_FLOAT_EQ(offsetY(), -180);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.f);
}

TEST_F(ScrollViewTest, DumpShowsOffsetAndZoom) {
    view->setContentOffset(Vec2(0, -120));
    std::string d = dump(view);
    EXPECT_NE(d.find("ScrollView"), std::string::npos) << d;
    EXPECT_NE(d.find("offsetY=-120"), std::string::npos) << d;
    EXPECT_NE(d.find("zoom=1"), std::string::npos) << d;
}

} // namespace
} // namespace engine::testing
