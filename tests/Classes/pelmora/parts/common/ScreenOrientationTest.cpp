#include "Classes/pelmora/parts/common/ScreenOrientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

namespace {

// A reading held upright against gravity whose angle, as the module works it out, is `degrees`
// exactly: the nearest direction, nudged by a few steps of the last bit until it lands there.
std::optional<engine::Acceleration> readingAt(double degrees) {
    const double r = degrees / 57.295780181884766;
    const auto nudged = [](double v, int steps) {
        for (; steps > 0; --steps)
            v = std::nextafter(v, 2.0);
        for (; steps < 0; ++steps)
            v = std::nextafter(v, -2.0);
        return v;
    };
    for (int i = -16; i <= 16; ++i)
        for (int j = -16; j <= 16; ++j) {
            engine::Acceleration a;
            a.x = nudged(-std::sin(r), i);
            a.y = nudged(-std::cos(r), j);
            if (std::atan2(-a.x, -a.y) * 57.295780181884766 == degrees) return a;
        }
    return std::nullopt;
}

} // namespace

// The windows take their bounds; a degree past a bound is in the band between windows.
TEST_F(ScreenOrientationTest, OrientationWindowsIncludeTheirBounds) {
    constexpr int kNone = -1; // in the band between windows: nothing reported
    const struct {
        double degrees;
        int code;
    } cases[] = {
        {15, 0},  {-15, 0},  {75, 1},     {105, 1},    {165, 2},     {-165, 2},
        {-75, 3}, {-105, 3}, {16, kNone}, {74, kNone}, {164, kNone}, {-106, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const std::optional<engine::Acceleration> reading = readingAt(c.degrees);
        ASSERT_TRUE(reading.has_value());
        engine::Acceleration a = *reading;
        // Starts in a window other than the one the reading is in.
        const int start = c.code == 2 ? 0 : 2;
        ScreenOrientation orientation;
        orientation.setOrientation(start);
        std::vector<int> codes;
        orientation.setCallback([&](int code) { codes.push_back(code); });
        orientation.onAcceleration(&a, nullptr);
        EXPECT_EQ(codes, c.code == kNone ? std::vector<int>{} : std::vector<int>{c.code});
        EXPECT_EQ(orientation.getOrientation(), c.code == kNone ? start : c.code);
    }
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
