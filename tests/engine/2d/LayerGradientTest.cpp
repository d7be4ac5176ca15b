/*
 * Samples a layer that fades from transparent black at the top to opaque black at the bottom. The
 * default direction (0, -1) points down, so the start colour sits at the upper edge.
 */
#include "engine/2d/LayerGradient.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class LayerGradientTest : public WidgetFixture {};

TEST_F(LayerGradientTest, GradientRunsFromStartToEnd) {
    LayerGradient* g = LayerGradient::create(Color4B(0, 0, 0, 0), Color4B(0, 0, 0, 255));
    g->changeWidthAndHeight(100, 100);
    EXPECT_EQ(g->getVector(), Vec2(0, -1));
    EXPECT_EQ(g->colorAt(Vec2(50, 100)).a, 0); // top: the start
    EXPECT_EQ(g->colorAt(Vec2(50, 0)).a, 255); // bottom: the end
    // Halfway gives 127.5, so either rounding is accepted.
    EXPECT_NEAR(g->colorAt(Vec2(50, 50)).a, 128, 1);
    g->setStartOpacity(255);
    // The end colour changes on its own, without touching the end opacity.
    g->setEndColor(Color3B(255, 255, 255));
    EXPECT_EQ(g->colorAt(Vec2(50, 0)).r, 255);
    scene->addChild(g);
    EXPECT_NE(dumpSceneText(scene).find("LayerGradient"), std::string::npos);
}
