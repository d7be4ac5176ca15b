/*
 * Feeds injected touches and acceleration samples to the input helpers and checks what they
 * report. The touch tests place nodes in the fixture's scene and tap at fixed coordinates, so
 * sizes and positions decide which node is hit. The orientation tests work at two levels: one
 * hands samples straight to the helper, the other goes through the engine's input and needs a
 * frame to pass before the result can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ScreenOrientation.h"
#include "Classes/pelmora/parts/common/TapCheckArea.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class InputHelpersTest : public PartsFixture {};

TEST_F(InputHelpersTest, TapCheckAreaClaimsOnlyTouchesBeginningInside) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    // The listener sits on the scene, the parent of the area added below, so it counts the touches
    // that the area lets through.
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    TapCheckArea* area = TapCheckArea::create();
    area->setContentSize(engine::Size(100, 100));
    // The area reaches from 50 to 150 on both axes, so (10, 10) misses it and (100, 100) hits.
    area->setPosition(engine::Vec2(50, 50));
    scene->addChild(area);
    std::vector<std::string> log;
    area->callbackOnTouchEnded([&](engine::Touch*, engine::Event*) { log.push_back("ended"); });
    engine::input::tap(10, 10);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(log.empty());
    engine::input::tap(100, 100); // no began callback: claimed and swallowed
    EXPECT_EQ(below, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
    // A began callback that returns false gives the touch up: the listener below gets it, and the
    // ended callback stays silent although the tap is inside.
    area->callbackOnTouchBegan([&](engine::Touch*, engine::Event*) { return false; });
    engine::input::tap(100, 100);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputHelpersTest, PinchZoomStaysWithinTheLimits) {
    auto* content = engine::Node::create();
    content->setContentSize(engine::Size(1000, 1000));
    PinchScrollView* view = PinchScrollView::create(engine::Size(320, 568), content);
    ASSERT_NE(view, nullptr);
    view->minScale(0.45f);
    view->maxScale(2.4f);
    view->setZoomScale(0.7f);
    scene->addChild(view);
    // Fingers spread wide apart: the zoom stops at the maximum.
    engine::input::touchBegan(1, 150, 280);
    // The fingers go from about 22 apart to 500 apart; a zoom growing in that proportion from 0.7
    // would pass 15, far beyond 2.4.
    engine::input::touchBegan(2, 170, 290);
    engine::input::touchMoved(1, 10, 100);
    engine::input::touchMoved(2, 310, 500);
    engine::input::touchEnded(1, 10, 100);
    engine::input::touchEnded(2, 310, 500);
    frames(10);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.4f);
    // Pinched together: it stops at the minimum.
    engine::input::touchBegan(1, 10, 100);
    engine::input::touchBegan(2, 310, 500);
    engine::input::touchMoved(1, 159, 284);
    engine::input::touchMoved(2, 161, 285);
    engine::input::touchEnded(1, 159, 284);
    engine::input::touchEnded(2, 161, 285);
    frames(10);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.45f);
}

TEST_F(InputHelpersTest, OrientationReportsChangesOutsideTheDeadBand) {
    ScreenOrientation orientation;
    std::vector<int> codes;
    orientation.setCallback([&](int c) { codes.push_back(c); });
    // Negating sine and cosine makes the formula return the angle passed in: 90 gives x = -1 and y
    // near 0.
    auto sample = [&](double degrees, double z = 0) {
        // angle = atan2(-x, -y): upright is (0, -1).
        const double r = degrees / 57.295780181884766;
        engine::Acceleration a;
        a.x = -std::sin(r);
        a.y = -std::cos(r);
        a.z = z;
        orientation.onAcceleration(&a, nullptr);
    };
    // 50 is nearer to 90 than to 0, yet the starting code still holds; 80 is close enough to
    // switch.
    sample(50);
    EXPECT_TRUE(codes.empty());
    sample(80);
    sample(90);
    EXPECT_EQ(codes, (std::vector<int>{1}));
    sample(180, 5); // lying flat: nothing
    EXPECT_EQ(orientation.getOrientation(), 1);
    // -170 equals 190, ten degrees from upside down, and gives code 2; then -90 gives 3 and 10
    // gives 0.
    sample(-170);
    sample(-90);
    sample(10);
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 0}));
    engine::Acceleration still;
    orientation.onAcceleration(&still, nullptr);
    EXPECT_EQ(codes.size(), 4u);
}

TEST_F(InputHelpersTest, OrientationListensThroughItsScreenWhileTheAccelerometerIsOn) {
    PelmoraCoreLayer* layer = PelmoraCoreLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    // Declared outside the block because the callback writes to it and it is read again after the
    // helper is gone.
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
        // Upside down would give code 2 if the helper were still listening.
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
