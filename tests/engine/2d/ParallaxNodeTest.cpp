/*
 * Moves a parallax node and checks where its two children end up in the world. The frame in
 * between is required, because the children are placed during the visit and not when the position
 * is set.
 */
#include "engine/2d/ParallaxNode.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class ParallaxNodeTest : public WidgetFixture {};

TEST_F(ParallaxNodeTest, ChildrenMoveByTheirRatioOnVisit) {
    ParallaxNode* p = ParallaxNode::create();
    Node* far = Node::create();
    Node* near = Node::create();
    p->addChild(far, -1, Vec2(0.5f, 0), Vec2(0, 100));
    p->addChild(near, 1, Vec2(2, 1), Vec2(10, 0));
    scene->addChild(p);
    p->setPosition(Vec2(-100, -40));
    frames(1);
    // Each child ends up at the parallax position times its ratio, plus its offset.
    EXPECT_EQ(far->convertToWorldSpace(Vec2::ZERO), Vec2(-50, 100));
    // For the near child: -100 * 2 + 10 = -190 and -40 * 1 + 0 = -40.
    EXPECT_EQ(near->convertToWorldSpace(Vec2::ZERO), Vec2(-190, -40));
    Vec2 ratio;
    EXPECT_TRUE(p->getParallax(near, &ratio, nullptr));
    EXPECT_EQ(ratio, Vec2(2, 1));
}
