/*
 * Builds a silhouette from a scaled mask sprite and checks the size of its colour area, its
 * opacity and the texture it bakes.
 */
#include "Classes/pelmora/parts/common/SilhouetteNode.h"

#include <gtest/gtest.h>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

class SilhouetteNodeTest : public PartsFixture {};

TEST_F(SilhouetteNodeTest, CoversTheScaledMaskAndBakesWithMargins) {
    engine::Sprite* mask = engine::Sprite::create("images/ui/test_8x4.png");
    ASSERT_NE(mask, nullptr);
    mask->setScale(2);
    SilhouetteNode* silhouette = SilhouetteNode::create(mask, engine::Color3B(0, 0, 0));
    ASSERT_NE(silhouette, nullptr);
    // The mask itself becomes the stencil, not a copy of it.
    EXPECT_EQ(silhouette->getClippingNode()->getStencil(), mask);
    // The colour follows the scaled size: 8x4 at scale 2 gives 16x8.
    EXPECT_EQ(testsupport::TestAccess::colourSpriteOf(*silhouette)->getTextureRect().size,
              engine::Size(16, 8));
    silhouette->setOpacity(128);
    EXPECT_EQ(silhouette->getOpacity(), 128);
    engine::Sprite* baked = silhouette->getSpriteWithRenderTexture(10, 10);
    ASSERT_NE(baked, nullptr);
    // The margins count on both sides: 16 + 2*10 = 36 wide and 8 + 2*10 = 28 high.
    EXPECT_EQ(baked->getTexture()->getContentSize(), engine::Size(36, 28));
    // Baking also moves the silhouette, to the margins it was given.
    EXPECT_EQ(silhouette->getPosition(), engine::Vec2(10, 10));
}
