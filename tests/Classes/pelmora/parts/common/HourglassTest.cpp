#include "Classes/pelmora/parts/common/Hourglass.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/ProgressTimer.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class HourglassTest : public CustomClassPartsFixture {
protected:
    static std::int64_t now() { return static_cast<std::int64_t>(TimeUtil::getTime()); }
    // The sand timer that took the place of a sand sprite, found by the sprite's z-order in the
    // layout: 3 for the upper sand, 2 for the lower.
    static engine::ProgressTimer* timer(Hourglass* glass, int z) {
        for (engine::Node* child : glass->getChildren())
            if (auto* t = dynamic_cast<engine::ProgressTimer*>(child); t && t->getLocalZOrder() == z)
                return t;
        return nullptr;
    }
    static engine::ProgressTimer* upper(Hourglass* glass) { return timer(glass, 3); }
    static engine::ProgressTimer* lower(Hourglass* glass) { return timer(glass, 2); }
};

TEST_F(HourglassTest, TheSandFollowsTheTimeLeft) {
    struct Case {
        std::int64_t endIn; // seconds from now
        float showTime;
        float upper, lower;
        bool finishesAtFirstTick;
    };
    const Case cases[] = {
        {-5, 10, 0, 100, true},   // already over
        {50, 100, 50, 50, false}, // half the show time left
        {100, 10, 100, 0, false}, // more time left than shown: the percentage is below 0
        {100, 0, 100, 0, false},  // no show time: full on top until the end
    };
    for (const Case& c : cases) {
        int ended = 0;
        Hourglass* glass = Hourglass::createGlass();
        ASSERT_NE(glass, nullptr);
        glass->setEndTime(now() + c.endIn);
        glass->setShowTime(c.showTime);
        glass->setEndAnimationCallback([&] { ++ended; });
        scene->addChild(glass);
        ASSERT_NE(upper(glass), nullptr);
        EXPECT_NEAR(upper(glass)->getPercentage(), c.upper, 2) << c.endIn << "/" << c.showTime;
        EXPECT_NEAR(lower(glass)->getPercentage(), c.lower, 2) << c.endIn << "/" << c.showTime;
        EXPECT_EQ(upper(glass)->getPosition(), engine::Vec2(0, 10));
        EXPECT_EQ(glass->getObject("_hourGlass1")->getParent(), nullptr);
        glass->retain();
        glass->startAnimation();
        seconds(0.25f);
        EXPECT_EQ(ended, c.finishesAtFirstTick ? 1 : 0) << c.endIn << "/" << c.showTime;
        EXPECT_EQ(glass->getParent() == nullptr, c.finishesAtFirstTick);
        seconds(0.5f);
        EXPECT_EQ(ended, c.finishesAtFirstTick ? 1 : 0);
        glass->removeFromParent();
        glass->release();
    }
}

// A glass taken off the stage and put back shows the sand of its second entry, on one pair of
// timers.
TEST_F(HourglassTest, AGlassEnteringAgainShowsTheSandOfThatTime) {
    Hourglass* glass = Hourglass::createGlass();
    ASSERT_NE(glass, nullptr);
    glass->retain();
    glass->setEndTime(now() + 100);
    glass->setShowTime(100);
    scene->addChild(glass);
    engine::ProgressTimer* top = upper(glass);
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->getPercentage(), 100, 2);
    const auto children = glass->getChildrenCount();
    glass->removeFromParent();
    glass->setEndTime(now() + 25); // as if 75 s had passed off the stage
    scene->addChild(glass);
    EXPECT_EQ(upper(glass), top);
    EXPECT_EQ(glass->getChildrenCount(), children);
    EXPECT_NEAR(top->getPercentage(), 25, 2);
    EXPECT_NEAR(lower(glass)->getPercentage(), 75, 2);
    glass->removeFromParent();
    glass->release();
}

TEST_F(HourglassTest, AGlassWithoutSandSpritesStillEndsWithItsTime) {
    auto* glass = Hourglass::create();
    glass->setEndTime(now() - 1);
    int ended = 0;
    glass->setEndAnimationCallback([&] { ++ended; });
    scene->addChild(glass);
    EXPECT_EQ(upper(glass), nullptr);
    glass->startAnimation();
    seconds(0.25f);
    EXPECT_EQ(ended, 1);
}

} // namespace
