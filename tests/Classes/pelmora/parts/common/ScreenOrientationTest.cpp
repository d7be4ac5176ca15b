#include "Classes/pelmora/parts/common/ScreenOrientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class ScreenOrientationTest : public PartsFixture {};

TEST_F(ScreenOrientationTest, OrientationReportsChangesOutsideTheDeadBand) {
    ScreenOrientation orientation;
    std::vector<int> codes;
    orientation.setCallback([&](int c) { codes.push_back(c); });
    auto sample = [&](double degrees, double z = 0) {
        // angle = atan2(-x, -y): upright is (0, -1).
        const double r = degrees / 57.295780181884766;
        engine::Acceleration a;
        a.x = -std::sin(r);
        a.y = -std::cos(r);
        a.z = z;
        orientation.onAcceleration(&a, nullptr);
    };
    sample(50);
    EXPECT_TRUE(codes.empty());
    sample(80);
    sample(90);
    EXPECT_EQ(codes, (std::vector<int>{1}));
    sample(180, 5); // lying flat: nothing
    EXPECT_EQ(orientation.getOrientation(), 1);
    sample(-170);
    sample(-90);
    sample(10);
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 0}));
    engine::Acceleration still;
    orientation.onAcceleration(&still, nullptr);
    EXPECT_EQ(codes.size(), 4u);
}

TEST_F(ScreenOrientationTest, OrientationListensThroughItsScreenWhileTheAccelerometerIsOn) {
    PelmoraCoreLayer* layer = PelmoraCoreLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    std::vector<int> codes;
    {
        ScreenOrientation orientation;
        orientation.setCallback([&](int c) { codes.push_back(c); });
        orientation.init(layer);
        EXPECT_TRUE(engine::input::isAccelerometerEnabled());
        EXPECT_NEAR(engine::input::getAccelerometerInterval(), 0.1, 1e-6);
        engine::input::injectAcceleration(-1, 0, 0); // a quarter turn
        frames(1);
        EXPECT_EQ(codes, (std::vector<int>{1}));
        orientation.setEnable(false);
        engine::input::injectAcceleration(0, 1, 0);
        frames(1);
        EXPECT_EQ(codes.size(), 1u);
        orientation.setEnable(true);
        orientation.setOrientation(3); // told nothing
        EXPECT_EQ(codes.size(), 1u);
    }
    // The listener went with the module.
    engine::input::injectAcceleration(0, 1, 0);
    frames(1);
    EXPECT_EQ(codes.size(), 1u);
}
