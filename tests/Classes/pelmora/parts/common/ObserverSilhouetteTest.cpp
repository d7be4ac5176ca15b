/*
 * Checks an observer node's subscription and window ratios, then a silhouette built from a mask
 * sprite. The silhouette is followed from its clipping stencil and colour sprite through to the
 * sprite baked from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/parts/common/ObserverNode.h"
#include "Classes/pelmora/parts/common/SilhouetteNode.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
// The unnamed namespace keeps this type local, so another test source can define its own Gauge
// without a clash.
struct Gauge : ObserverNode {
    std::vector<int> events;
    static Gauge* create() { return engine::createAutoreleased<Gauge>(); }
    void update(ISubject*, int eventId, void*) override { events.push_back(eventId); }
};
} // namespace

class ObserverSilhouetteTest : public PartsFixture {};

TEST_F(ObserverSilhouetteTest, ObserverFollowsItsSubjectAndScalesByTheWindow) {
    Gauge* gauge = Gauge::create();
    Subject model;
    gauge->attach(&model, 1);
    gauge->attach(nullptr, 1);
    // Only 7 is recorded, because 8 is sent after the detach.
    model.notify(7, nullptr);
    gauge->detach(&model, 1);
    gauge->detach(nullptr, 1);
    model.notify(8, nullptr);
    EXPECT_EQ(gauge->events, (std::vector<int>{7}));
    // The fixture's window is 320 points wide at content scale 2.
    EXPECT_FLOAT_EQ(gauge->getDispRatio(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->getResolution(true),
                    320.f * engine::Director::getInstance()->getContentScaleFactor() / 640);
    EXPECT_FLOAT_EQ(gauge->getResolution(false),
                    320.f * engine::Director::getInstance()->getContentScaleFactor() / 320);
}

TEST_F(ObserverSilhouetteTest, SilhouetteCoversTheScaledMaskAndBakesWithMargins) {
    engine::Sprite* mask = engine::Sprite::create("images/ui/test_8x4.png");
    ASSERT_NE(mask, nullptr);
    // The scale is set before the silhouette is created, and the colour area takes it in: 8x4
    // doubled is 16x8.
    mask->setScale(2);
    SilhouetteNode* silhouette = SilhouetteNode::create(mask, engine::Color3B(0, 0, 0));
    ASSERT_NE(silhouette, nullptr);
    EXPECT_EQ(silhouette->getClippingNode()->getStencil(), mask);
    EXPECT_EQ(silhouette->getColourSprite()->getTextureRect().size, engine::Size(16, 8));
    silhouette->setOpacity(128);
    EXPECT_EQ(silhouette->getOpacity(), 128);
    engine::Sprite* baked = silhouette->getSpriteWithRenderTexture(10, 10);
    ASSERT_NE(baked, nullptr);
    // The margin of 10 is added on both sides: 16 + 20 = 36 wide and 8 + 20 = 28 high.
    EXPECT_EQ(baked->getTexture()->getContentSize(), engine::Size(36, 28));
    // After baking, the node stands at the margins, so code that goes on showing it must not count
    // on an earlier position.
    EXPECT_EQ(silhouette->getPosition(), engine::Vec2(10, 10));
}
