#include <gtest/gtest.h>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class ClippingNodeTest : public WidgetFixture {
protected:
    // 10x10 mask: alpha grows left to right, 0 in column 0 up to 255 in column 9 (x*28 + 3,
    // so column 0 is 3 and column 9 is 255); the top row (y = 0) is fully clear.
    Sprite* maskSprite() {
        widgets_test::writePng(path("mask.png"), 10, 10, [](int x, int y) {
            unsigned char a = y == 0 ? 0 : static_cast<unsigned char>(x == 9 ? 255 : x * 28 + 3);
            return widgets_test::Rgba{255, 255, 255, a};
        });
        return Sprite::create(path("mask.png"));
    }
};

TEST_F(ClippingNodeTest, HitTestFollowsTheStencilPixelsAndThreshold) {
    Sprite* stencil = maskSprite();
    ASSERT_NE(stencil, nullptr);
    stencil->setPosition(Vec2(5, 5)); // centred: covers 0..10 of the clipping node
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(Vec2(100, 200));
    scene->addChild(clip);
    struct Case {
        float threshold;
        bool inverted;
        Vec2 local; // in the clipping node
        bool inStencil;
    };
    // Column x has alpha (x*28+3)/255: 0.01 passes from column 0 (3/255 = 0.0118),
    // 0.5 from column 5 (143/255 = 0.56), 0.9 only column 9.
    const Case cases[] = {
        {0.01f, false, {0.5f, 5}, true}, {0.01f, false, {0.5f, 9.5f}, false}, // top row clear
        {0.5f, false, {4.5f, 5}, false}, {0.5f, false, {5.5f, 5}, true},
        {0.9f, false, {8.5f, 5}, false}, {0.9f, false, {9.5f, 5}, true},
        {0.01f, false, {11, 5}, false},  {1.f, false, {0.5f, 9.5f}, true}, // threshold 1: the whole quad
        {0.f, false, {0.5f, 5}, true},
    };
    for (const Case& c : cases) {
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        Vec2 world = clip->convertToWorldSpace(c.local);
        EXPECT_EQ(clip->isPointInStencil(world), c.inStencil)
            << "threshold " << c.threshold << " at " << c.local.x << "," << c.local.y;
        EXPECT_EQ(clip->isPointVisible(world), c.inStencil);
        clip->setInverted(true);
        EXPECT_EQ(clip->isPointVisible(world), !c.inStencil);
    }
}

TEST_F(ClippingNodeTest, TransformsOfClipAndStencilAreFollowed) {
    Sprite* stencil = maskSprite();
    stencil->setAnchorPoint(Vec2::ZERO);
    stencil->setScale(2.46f);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.01f);
    clip->setPosition(Vec2(50, 50));
    clip->setRotation(90); // clockwise: the stencil's +x now points down
    scene->addChild(clip);
    // Stencil pixel column 9, row 5 is opaque: local (9.5, 4.5) * 2.46 in the clip.
    Vec2 inside = clip->convertToWorldSpace(Vec2(9.5f * 2.46f, 4.5f * 2.46f));
    EXPECT_TRUE(clip->isPointInStencil(inside));
    EXPECT_NEAR(inside.x, 50 + 4.5f * 2.46f, 1e-3f);
    EXPECT_NEAR(inside.y, 50 - 9.5f * 2.46f, 1e-3f);
    // The top row, clear.
    EXPECT_FALSE(clip->isPointInStencil(clip->convertToWorldSpace(Vec2(5 * 2.46f, 9.5f * 2.46f))));
}

TEST_F(ClippingNodeTest, OtherStencilsAndLaterStencils) {
    ClippingNode* clip = ClippingNode::create();
    scene->addChild(clip);
    EXPECT_FALSE(clip->isPointInStencil(Vec2(1, 1))); // no stencil: nothing shows
    LayerColor* layer = LayerColor::create(Color4B::WHITE, 900, 900);
    layer->setRotation(135);
    clip->setStencil(layer);
    EXPECT_TRUE(layer->isRunning());
    // Turned about its centre (450, 450) into a diamond reaching 636 out along the axes.
    EXPECT_TRUE(clip->isPointInStencil(Vec2(450 + 600, 450)));
    EXPECT_FALSE(clip->isPointInStencil(Vec2(890, 890))); // inside the unturned square
    DrawNode* draw = DrawNode::create();
    Vec2 tri[3] = {Vec2(0, 0), Vec2(10, 0), Vec2(0, 10)};
    draw->drawPolygon(tri, 3, Color4F(1, 1, 1, 1), 0, Color4F());
    clip->setStencil(draw);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_TRUE(clip->isPointInStencil(Vec2(2, 2)));
    EXPECT_FALSE(clip->isPointInStencil(Vec2(8, 8)));
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(dump.find("ClippingNode"), std::string::npos);
    EXPECT_NE(dump.find("alphaThreshold=0.05 inverted=true stencil=DrawNode"), std::string::npos) << dump;
}
