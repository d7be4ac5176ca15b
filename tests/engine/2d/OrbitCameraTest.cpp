/*
 * Runs a camera orbit of 180 degrees over 0.1 s, frame by frame, then checks its end state and its
 * reverse.
 */
#include "engine/2d/OrbitCamera.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class OrbitCameraTest : public WidgetFixture {};

TEST_F(OrbitCameraTest, TurnsOnTheClock) {
    Sprite* card = Sprite::create();
    scene->addChild(card);
    // The reference keeps the action alive after the node has finished and dropped it.
    RefPtr<OrbitCamera> half = OrbitCamera::create(0.1f, 1, 0, 0, 180, 0, 0);
    card->runAction(half.get());
    frames(1);
    // One frame of 1/30 s is a third of the duration, so 60 degrees.
    EXPECT_NEAR(half->getCurrentAngleZ(), 60, 1e-3f);
    frames(2);
    EXPECT_NEAR(half->getCurrentAngleZ(), 180, 1e-3f);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
    OrbitCamera* back = half->reverse();
    EXPECT_NEAR(back->getCurrentAngleZ(), 180, 1e-3f);
    float x, y, z;
    half->getEye(&x, &y, &z);
    // Half a turn at radius 1 puts the eye straight behind.
    EXPECT_NEAR(z, -1, 1e-5f);
}
