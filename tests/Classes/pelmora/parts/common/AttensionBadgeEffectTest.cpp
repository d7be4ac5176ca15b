/*
 * Checks that a badge effect adapts its sprite while its parent badge fades: the sprite's
 * opacity-modifies-colour flag goes on below full opacity and off again at 255. The badge has to
 * cascade its opacity for the effect to receive it, and the effect reacts only while its own
 * cascading is on.
 */
#include "Classes/pelmora/parts/common/AttensionBadgeEffect.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class AttensionBadgeEffectTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "AttensionBadgeEffect", BaseNodeLoader<AttensionBadgeEffect>::loader());
    }
};

TEST_F(AttensionBadgeEffectTest, FadesAlongWithItsBadge) {
    AttensionBadgeEffect* effect = AttensionBadgeEffect::createFromCcb();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getEffect(), nullptr);
    EXPECT_EQ(effect->getObject("_effect"), nullptr); // kept by the effect itself
    EXPECT_NE(effect->getObject("_other"), nullptr);  // the rest go to the member map
    auto* badge = engine::Node::create();
    badge->setCascadeOpacityEnabled(true);
    badge->addChild(effect);
    scene->addChild(badge);
    effect->setCascadeOpacityEnabled(true);
    frames(1);
    EXPECT_FALSE(effect->getEffect()->isOpacityModifyRGB());

    badge->runAction(engine::FadeTo::create(1.0f, 0));
    // Two frames into a one-second fade the opacity is only slightly below 255, which is already
    // enough to switch the flag.
    frames(2);
    EXPECT_LT(effect->getDisplayedOpacity(), 255);
    EXPECT_TRUE(effect->getEffect()->isOpacityModifyRGB());
    // A fade still running would overwrite the 255 on the next frame.
    badge->stopAllActions();
    badge->setOpacity(255);
    frames(1);
    EXPECT_FALSE(effect->getEffect()->isOpacityModifyRGB());

    // Without cascading the effect leaves its sprite alone.
    effect->setCascadeOpacityEnabled(false);
    badge->setOpacity(100);
    frames(2);
    EXPECT_FALSE(effect->getEffect()->isOpacityModifyRGB());
}
