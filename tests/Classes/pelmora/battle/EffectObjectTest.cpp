#include "Classes/pelmora/battle/EffectObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/2d/Animate.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/Texture2D.h"
#include "tests/support/EngineFixture.h"

class EffectObjectTest : public EngineFixture {};

TEST_F(EffectObjectTest, NamesSheetsAndAnimationsByKind) {
    EXPECT_EQ(EffectObject::getEffectName(1, 7), "questclear_effect_01_07.png");
    EXPECT_EQ(EffectObject::getEffectName(4, 12), "aef_zangeki_L_12.png");
    // Numbers take at least two digits, as the sheets name them.
    EXPECT_EQ(EffectObject::getEffectName(3, 0), "q008_puzzle_00.png");
    EXPECT_EQ(EffectObject::getEffectName(6, 100), "hiteffect_100.png");
    EXPECT_EQ(EffectObject::getEffectName(6, -3), "hiteffect_-3.png");
    EXPECT_EQ(EffectObject::getEffectPlistName(6), "pelmora/images/quest/hiteffect.plist");
    EXPECT_EQ(EffectObject::getEffectName(7, 1), "");
    EXPECT_EQ(EffectObject::getSpriteSheetEffect(0), nullptr);
    EXPECT_EQ(EffectObject::getEffectSprite(6, 0), nullptr); // not in the cache

    std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888,
                                      8, 8, engine::Size(8, 8)));
    for (const char* name : {"hiteffect_01.png", "hiteffect_02.png", "hiteffect_05.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
    texture->release();
    EXPECT_NE(EffectObject::getEffectSprite(6, 0), nullptr);
    engine::Animate* effect = EffectObject::getSpriteSheetEffect(6);
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->getDuration(), 3 * 0.0333333f, 1e-4); // missing frames are skipped
}
