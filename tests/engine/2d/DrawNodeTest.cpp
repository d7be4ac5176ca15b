/*
 * Fills a draw node with a polygon, a segment and a dot, then checks that they are stored, answer
 * point queries, show up in the scene dump and vanish on clear.
 */
#include "engine/2d/DrawNode.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class DrawNodeTest : public WidgetFixture {};

TEST_F(DrawNodeTest, KeepsPrimitivesAndBlend) {
    DrawNode* d = DrawNode::create();
    std::vector<Vec2> poly;
    // Forty points on a circle of radius 10, all of which must be kept.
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
    // The segment has radius 2 around the x axis, so a point 1.5 above it is inside and one 2.5
    // above it is outside.
    EXPECT_TRUE(d->containsPoint(Vec2(90, 1.5f)));
    EXPECT_FALSE(d->containsPoint(Vec2(90, 2.5f)));
    scene->addChild(d);
    EXPECT_NE(dumpSceneText(scene).find("DrawNode pos=(0,0) size=(0x0) primitives=3 blend=0,771"),
              std::string::npos);
    d->clear();
    EXPECT_TRUE(d->getPrimitives().empty());
}
