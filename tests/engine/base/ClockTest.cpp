#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::clock::useWallTime();
        engine::Director::destroyInstance();
    }
};

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TEST_F(ClockTest, WallClockByDefault) {
    EXPECT_FALSE(engine::clock::isStepped());
    EXPECT_NEAR(engine::clock::now(), wallSeconds(), 1.0);
    engine::clock::advance(3600); // no effect on the wall clock
    EXPECT_NEAR(engine::clock::now(), wallSeconds(), 1.0);
}

TEST_F(ClockTest, SteppedClockFollowsTheFramesPausedOrNot) {
    auto* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    engine::clock::useSteppedTime(1'000'000.0);
    EXPECT_DOUBLE_EQ(engine::clock::now(), 1'000'000.0);

    director->setAnimationInterval(1.0 / 30);
    director->stepFrames(300);
    EXPECT_NEAR(engine::clock::now(), 1'000'010.0, 1e-6);
    EXPECT_EQ(engine::clock::nowMilliseconds(), 1'000'010'000);

    // A screen that asks for 60 fps gets half the step per frame; time still passes paused.
    director->setAnimationInterval(1.0 / 60);
    director->pause();
    director->stepFrames(60);
    director->resume();
    EXPECT_NEAR(engine::clock::now(), 1'000'011.0, 1e-6);
}

TEST_F(ClockTest, SteppedRunsDrawTheSameNumbers) {
    engine::clock::useSteppedTime();
    const unsigned first = engine::clock::randomSeed();
    engine::clock::useSteppedTime();
    EXPECT_EQ(engine::clock::randomSeed(), first);
    // A stepped clock with no start given begins at the wall clock's current second.
    EXPECT_NEAR(engine::clock::now(), wallSeconds(), 1.0);
    EXPECT_EQ(engine::clock::now(), static_cast<double>(static_cast<long long>(engine::clock::now())));
}

} // namespace
