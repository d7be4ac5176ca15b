/*
 * Moves a streak across the scene one step per frame, then leaves it standing until its trail has
 * faded.
 */
#include "engine/2d/MotionStreak.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class MotionStreakTest : public WidgetFixture {};

TEST_F(MotionStreakTest, FollowsAndFades) {
    // The cast gives the null a type, so that the texture form of create is chosen.
    MotionStreak* s =
        MotionStreak::create(0.3f, 0.0001f, 25, Color3B::WHITE, static_cast<Texture2D*>(nullptr));
    ASSERT_NE(s, nullptr);
    s->setBlendFunc(BlendFunc{GL_SRC_ALPHA, GL_ONE});
    scene->addChild(s);
    for (int i = 0; i < 5; ++i) {
        s->setPosition(Vec2(static_cast<float>(i * 10), 0));
        frames(1);
    }
    EXPECT_EQ(s->getPointCount(), 5u);
    EXPECT_EQ(s->getPoint(4), Vec2(40, 0));
    // Twelve frames of 1/30 s are 0.4 s, longer than the fade time of 0.3 s.
    frames(12); // standing still: no new points, the old ones fade out
    EXPECT_LE(s->getPointCount(), 1u);
    EXPECT_EQ(s->getStroke(), 25);
}
