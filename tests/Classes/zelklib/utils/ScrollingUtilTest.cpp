/*
 * Covers touch dragging and timed scrolling in ScrollingUtil. A drag adds the distance from the
 * touch's start to the value given there, once a threshold is passed; a timed scroll runs at
 * constant speed and then slows down to its target. The timed tests step a shared clock and then
 * call handleTimer, so that the value follows the clock.
 */
#include "Classes/zelklib/utils/ScrollingUtil.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"

using engine::Vec2;

namespace {

// Timed scrolls on the app's clock, stepped by the test from 1000 s.
class ScrollingUtilClock : public ::testing::Test {
protected:
    void SetUp() override { engine::clock::useSteppedTime(1000); }
    void TearDown() override { engine::clock::useWallTime(); }
    // Moves the clock on to ms milliseconds after the start.
    void moveTo(uint64_t ms) {
        // ms counts from the start of the test and must not be below elapsed: both are unsigned,
        // so the difference would wrap to a huge step.
        engine::clock::advance(static_cast<double>(ms - elapsed) / 1000.0);
        elapsed = ms;
    }
    // Ticks are milliseconds, so the 1000 s set in SetUp read as 1000000.
    static constexpr uint64_t kStart = 1000000;
    uint64_t elapsed = 0;
};

TEST(ScrollingUtil, DragThresholdAndTap) {
    ScrollingUtil s;
    s.handleTouchBegan(Vec2(0, 0), 50);
    // Exactly 7 along x is not yet a drag, and the 30 along y is ignored because the default axis
    // is x.
    s.handleTouchMoved(Vec2(7.0f, 30));
    EXPECT_FALSE(s.isDragging);
    EXPECT_FLOAT_EQ(50, s.currentValue);
    s.handleTouchEnded(Vec2(7.0f, 30));
    EXPECT_TRUE(s.isTapped);

    s.handleTouchBegan(Vec2(0, 0), 50);
    EXPECT_FALSE(s.isTapped);
    s.handleTouchMoved(Vec2(7.01f, 0));
    EXPECT_TRUE(s.isDragging);
    EXPECT_FLOAT_EQ(57.01f, s.currentValue);
    s.handleTouchMoved(Vec2(-3, 0)); // stays a drag below the threshold
    // Measured from the touch's start, not from the previous move: 50 - 3 = 47.
    EXPECT_FLOAT_EQ(47, s.currentValue);
    s.handleTouchEnded(Vec2());
    EXPECT_FALSE(s.isTapped);
    EXPECT_FALSE(s.isDragging);
}

TEST(ScrollingUtil, DefaultAxisAndReplacedFunctions) {
    ScrollingUtil s;
    EXPECT_FLOAT_EQ(20, s.calcTangentLength(Vec2(10, 10), Vec2(30, 50)));
    EXPECT_FLOAT_EQ(20, s.calcDependentValue(Vec2(10, 10), Vec2(30, 50)));
    // The move (20, 40) taken along the new axis (0, 1) gives 40.
    s.tangentFunction = [](const Vec2&, const Vec2&) { return Vec2(0, 1); };
    s.dependentValueFunction = [](const Vec2& a, const Vec2& b) { return b.y - a.y; };
    EXPECT_FLOAT_EQ(40, s.calcTangentLength(Vec2(10, 10), Vec2(30, 50)));
}

TEST(ScrollingUtil, LastDirectionFromHistory) {
    const std::pair<float, int> cases[] = {{8, 1}, {-8, -1}, {7, 0}};
    for (auto [x, dir] : cases) {
        ScrollingUtil s;
        s.handleTouchBegan(Vec2(0, 0), 0);
        EXPECT_EQ(0, s.getLastDirection());
        s.handleTouchMoved(Vec2(x, 0));
        EXPECT_EQ(dir, s.getLastDirection()) << x;
    }
    ScrollingUtil s;
    s.handleTouchBegan(Vec2(0, 0), 0);
    // The seven moves reach x = 2 to 14, but the history keeps five points, so 6 is the oldest
    // left.
    for (int i = 1; i <= 7; ++i)
        s.handleTouchMoved(Vec2(float(i * 2), 0));
    ASSERT_EQ(5u, s.touchHistory.size());
    EXPECT_FLOAT_EQ(6, s.touchHistory.front().x);
    EXPECT_FLOAT_EQ(14, s.touchHistory.back().x);
    EXPECT_EQ(1, s.getLastDirection()); // 14 - 6 = 8
}

TEST_F(ScrollingUtilClock, TimedScrollPhases) {
    ScrollingUtil s;
    ASSERT_EQ(kStart, ScrollingUtil::getTick());
    s.startConstantScroll(100, 0, 0.3f, 0.1f);
    // Slowing evenly to zero covers half the distance of full speed, so the speed is -100 / (0.3 +
    // 0.1 / 2).
    EXPECT_NEAR(-285.714f, s.constantSpeed, 0.01f);
    // 350 ms is halfway through the slow-down, where a quarter of its 14.29 is left.
    const std::pair<uint64_t, float> at[] = {{150, 57.14f}, {300, 14.29f}, {350, 3.57f}};
    for (auto [ms, value] : at) {
        moveTo(ms);
        s.handleTimer(0);
        EXPECT_NEAR(value, s.currentValue, 0.01f) << ms;
        EXPECT_TRUE(s.isConstantScrolling);
    }
    moveTo(400);
    s.handleTimer(0);
    EXPECT_FLOAT_EQ(0, s.currentValue);
    EXPECT_FALSE(s.isConstantScrolling);
}

TEST_F(ScrollingUtilClock, StopDuringConstantPhaseOnly) {
    ScrollingUtil s;
    s.startConstantScroll(0, 100, 0.3f, 0.1f);
    moveTo(100);
    s.handleTimer(0);
    float v = s.currentValue;
    s.stopConstantScroll(0, 0.1f);
    // Stopping at 100 ms starts the 0.1 s slow-down at once, so it ends at 200 ms.
    EXPECT_EQ(kStart + 200, s.decelerationEndTick);
    EXPECT_NEAR(v + s.constantSpeed * 0.05f, s.targetValue, 0.001f);
    moveTo(200);
    s.handleTimer(0);
    EXPECT_FALSE(s.isConstantScrolling);

    ScrollingUtil late;
    late.startConstantScroll(0, 100, 0.3f, 0.1f); // from 200 ms
    // The constant phase lasts from 200 to 500 ms, so at 520 the slow-down is running and the stop
    // changes neither its end nor its target.
    moveTo(520);
    uint64_t end = late.decelerationEndTick;
    float target = late.targetValue;
    late.stopConstantScroll(0, 0.1f);
    EXPECT_EQ(end, late.decelerationEndTick);
    EXPECT_FLOAT_EQ(target, late.targetValue);
}

} // namespace
