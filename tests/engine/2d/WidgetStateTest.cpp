/*
 * Builds one widget at a time, sets it up through its public calls and checks what it reports
 * back: sizes, rectangles, colours, points and angles. Pictures are painted into the fixture's
 * scratch folder first, so the expected values follow from sizes chosen in the test. Where time
 * matters, the widget joins scene or runs an action, and frames then steps the director; the
 * expected values take one frame as 1/30 s. Several tests end by searching the text of
 * dumpSceneText for the state they have just set.
 */
#include <gtest/gtest.h>

#include "engine/2d/DrawNode.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/OrbitCamera.h"
#include "engine/2d/ParallaxNode.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class WidgetStateTest : public WidgetFixture {
protected:
    // Paints an opaque w x h picture and makes a sprite from it. The size is part of the file
    // name, so picture(100, 20) and picture(20, 20) in one test use separate files.
    Sprite* picture(int w, int h) {
        std::string p = path("pic" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        widgets_test::writePng(p, w, h, [](int, int) { return widgets_test::Rgba{10, 20, 30, 255}; });
        return Sprite::create(p);
    }
};

TEST_F(WidgetStateTest, ProgressTimerClampsAndProgressActionsStepOnTheClock) {
    ProgressTimer* bar = ProgressTimer::create(picture(100, 20));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0.5f, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    for (auto [in, out] : {std::pair{-5.f, 0.f}, {50.f, 50.f}, {150.f, 100.f}}) {
        bar->setPercentage(in);
        EXPECT_EQ(bar->getPercentage(), out);
    }
    // The change rate (0, 1) lets only the height follow the percentage: 25 % of 20 is 5, over the
    // full width of 100.
    bar->setPercentage(25);
    EXPECT_TRUE(bar->getShownRect().equals(Rect(0, 0, 100, 5))); // grows up from the bottom
    bar->setMidpoint(Vec2(0.5f, 1));
    EXPECT_TRUE(bar->getShownRect().equals(Rect(0, 15, 100, 5))); // and down from the top
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.1f, 100));
    const float expected[] = {50, 75, 100}; // from 25 in three frames of 1/30 s
    for (float e : expected) {
        frames(1);
        EXPECT_NEAR(bar->getPercentage(), e, 1e-3f);
    }
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    bar->runAction(ProgressFromTo::create(0.2f, 100, 0));
    frames(6);
    EXPECT_NEAR(bar->getPercentage(), 0, 1e-3f);

    ProgressTimer* radial = ProgressTimer::create(picture(20, 20));
    radial->setPercentage(25); // 12 to 3 o'clock, clockwise
    // The centre is (10, 10), so (15, 18) lies in the upper right quarter and (5, 18) in the upper
    // left; reversing swaps which of the two 25 % covers.
    EXPECT_TRUE(radial->isPointShown(Vec2(15, 18)));
    EXPECT_FALSE(radial->isPointShown(Vec2(5, 18)));
    radial->setReverseDirection(true);
    EXPECT_TRUE(radial->isPointShown(Vec2(5, 18)));
    EXPECT_FALSE(radial->isPointShown(Vec2(15, 18)));
    scene->addChild(radial);
    std::string dump = dumpSceneText(scene);
    // The second action left the bar at 0, and the midpoint is the one set last.
    EXPECT_NE(dump.find("progressType=bar percentage=0 midpoint=0.5,1 barChangeRate=0,1"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("progressType=radial percentage=25 reverse=true"), std::string::npos) << dump;
}

TEST_F(WidgetStateTest, NineSliceInsetsAndPreferredSize) {
    widgets_test::writePng(path("frame.png"), 30, 30, [](int, int) {
        return widgets_test::Rgba{1, 1, 1, 255};
    });
    Scale9Sprite* s = Scale9Sprite::create(path("frame.png"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(s->getCapInsets(), Rect(10, 10, 10, 10)); // no insets: the middle third
    s->setCapInsets(Rect(4, 6, 20, 12));
    // The insets are what the rectangle leaves of the 30 x 30 picture: right 30 - 4 - 20 = 6,
    // bottom 30 - 6 - 12 = 12.
    EXPECT_EQ(s->getInsetLeft(), 4);
    EXPECT_EQ(s->getInsetTop(), 6);
    EXPECT_EQ(s->getInsetRight(), 6);
    EXPECT_EQ(s->getInsetBottom(), 12);
    s->setPreferredSize(Size(110, 48));
    EXPECT_EQ(s->getContentSize(), Size(110, 48));
    EXPECT_TRUE(s->getCenterScale().equals(Vec2(5, 2.5f))); // (110 - 10) / 20, (48 - 18) / 12
    // A new bottom inset moves only the lower edge of the middle part: its height becomes 30 - 6 -
    // 2 = 22.
    s->setInsetBottom(2);
    EXPECT_EQ(s->getCapInsets(), Rect(4, 6, 20, 22));
    s->setBlendFunc(BlendFunc{GL_SRC_ALPHA, GL_ONE});
    EXPECT_EQ(s->getSprite()->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(Scale9Sprite::create(path("missing.png")), nullptr);
    scene->addChild(s);
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(
        dump.find("Scale9Sprite pos=(0,0) size=(110x48) image=" + path("frame.png") + " capInsets=4,6,20,22"),
        std::string::npos)
        << dump;
}

TEST_F(WidgetStateTest, GradientRunsFromStartToEnd) {
    LayerGradient* g = LayerGradient::create(Color4B(0, 0, 0, 0), Color4B(0, 0, 0, 255));
    g->changeWidthAndHeight(100, 100);
    EXPECT_EQ(g->getVector(), Vec2(0, -1));
    EXPECT_EQ(g->colorAt(Vec2(50, 100)).a, 0); // top: the start
    EXPECT_EQ(g->colorAt(Vec2(50, 0)).a, 255); // bottom: the end
    // Halfway the alpha is 127.5, so either rounding must pass.
    EXPECT_NEAR(g->colorAt(Vec2(50, 50)).a, 128, 1);
    g->setStartOpacity(255);
    g->setEndColor(Color3B(255, 255, 255));
    EXPECT_EQ(g->colorAt(Vec2(50, 0)).r, 255);
    scene->addChild(g);
    EXPECT_NE(dumpSceneText(scene).find("LayerGradient"), std::string::npos);
}

TEST_F(WidgetStateTest, DrawNodeKeepsPrimitivesAndBlend) {
    DrawNode* d = DrawNode::create();
    std::vector<Vec2> poly;
    for (int i = 0; i < 40; ++i) {
        float a = 2.f * 3.14159265f * static_cast<float>(i) / 40.f;
        poly.emplace_back(10 * std::cos(a), 10 * std::sin(a));
    }
    d->drawPolygon(poly.data(), 40, Color4F(1, 0, 0, 1), 1, Color4F(0, 0, 0, 1));
    d->drawSegment(Vec2(0, 0), Vec2(100, 0), 2, Color4F(0, 1, 0, 1));
    d->drawDot(Vec2(50, 50), 3, Color4F(0, 0, 1, 1));
    d->setBlendFunc(BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    ASSERT_EQ(d->getPrimitives().size(), 3u);
    EXPECT_EQ(d->getPrimitives()[0].points.size(), 40u);
    EXPECT_TRUE(d->containsPoint(Vec2(0, 0)));
    // At x = 90 only the segment can answer, as the polygon ends at x = 10 and the dot at 53. Its
    // radius is 2, so 1.5 above the line is inside and 2.5 is outside.
    EXPECT_TRUE(d->containsPoint(Vec2(90, 1.5f)));
    EXPECT_FALSE(d->containsPoint(Vec2(90, 2.5f)));
    scene->addChild(d);
    // 771 is GL_ONE_MINUS_SRC_ALPHA in decimal.
    EXPECT_NE(dumpSceneText(scene).find("DrawNode pos=(0,0) size=(0x0) primitives=3 blend=0,771"),
              std::string::npos);
    d->clear();
    EXPECT_TRUE(d->getPrimitives().empty());
}

TEST_F(WidgetStateTest, ParallaxChildrenMoveByTheirRatioOnVisit) {
    ParallaxNode* p = ParallaxNode::create();
    Node* far = Node::create();
    Node* near = Node::create();
    p->addChild(far, -1, Vec2(0.5f, 0), Vec2(0, 100));
    p->addChild(near, 1, Vec2(2, 1), Vec2(10, 0));
    scene->addChild(p);
    p->setPosition(Vec2(-100, -40));
    // The children are placed when the node is visited, so a frame must run before their positions
    // are read.
    frames(1);
    // Each child ends up at the parallax position times its ratio, plus its offset.
    EXPECT_EQ(far->convertToWorldSpace(Vec2::ZERO), Vec2(-50, 100));
    EXPECT_EQ(near->convertToWorldSpace(Vec2::ZERO), Vec2(-190, -40));
    Vec2 ratio;
    EXPECT_TRUE(p->getParallax(near, &ratio, nullptr));
    EXPECT_EQ(ratio, Vec2(2, 1));
}

TEST_F(WidgetStateTest, MotionStreakFollowsAndFades) {
    MotionStreak* s =
        MotionStreak::create(0.3f, 0.0001f, 25, Color3B::WHITE, static_cast<Texture2D*>(nullptr));
    ASSERT_NE(s, nullptr);
    s->setBlendFunc(BlendFunc{GL_SRC_ALPHA, GL_ONE});
    scene->addChild(s);
    // One point is added per frame, at x = 0, 10, 20, 30 and 40.
    for (int i = 0; i < 5; ++i) {
        s->setPosition(Vec2(static_cast<float>(i * 10), 0));
        frames(1);
    }
    EXPECT_EQ(s->getPointCount(), 5u);
    EXPECT_EQ(s->getPoint(4), Vec2(40, 0));
    // Twelve frames are 0.4 s, longer than the fade time of 0.3 s.
    frames(12); // standing still: no new points, the old ones fade out
    EXPECT_LE(s->getPointCount(), 1u);
    EXPECT_EQ(s->getStroke(), 25);
}

TEST_F(WidgetStateTest, OrbitCameraTurnsOnTheClock) {
    Sprite* card = Sprite::create();
    scene->addChild(card);
    // Held by a RefPtr because the angle and the eye are still read after the action has ended.
    // 180 degrees in 0.1 s makes 60 a frame.
    RefPtr<OrbitCamera> half = OrbitCamera::create(0.1f, 1, 0, 0, 180, 0, 0);
    card->runAction(half.get());
    frames(1);
    EXPECT_NEAR(half->getCurrentAngleZ(), 60, 1e-3f);
    frames(2);
    EXPECT_NEAR(half->getCurrentAngleZ(), 180, 1e-3f);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
    OrbitCamera* back = half->reverse();
    EXPECT_NEAR(back->getCurrentAngleZ(), 180, 1e-3f);
    float x, y, z;
    half->getEye(&x, &y, &z);
    // Half a turn at radius 1 takes the eye from z = 1 to the far side, z = -1.
    EXPECT_NEAR(z, -1, 1e-5f);
}
