#include "Classes/pelmora/battle/EffectObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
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

namespace {
std::vector<engine::SpriteFrame*> framesOf(const engine::Animate* effect) {
    std::vector<engine::SpriteFrame*> frames;
    if (effect)
        for (const engine::AnimationFrame* frame : effect->getAnimation()->getFrames())
            frames.push_back(frame->getSpriteFrame());
    return frames;
}
} // namespace

// A run of effects plays what a fresh lookup would find: the frames of a loaded sheet, and
// for frames not from a loaded sheet, whatever the cache holds at each call.
TEST_F(EffectObjectTest, ARunOfEffectsPlaysTheFramesAFreshLookupFinds) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();

    EffectSheetRun run;
    engine::Animate* first = EffectObject::getSpriteSheetEffect(6, run);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(framesOf(first).size(), 10u);
    engine::Animate* again = EffectObject::getSpriteSheetEffect(6, run);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(framesOf(again), framesOf(EffectObject::getSpriteSheetEffect(6)));
    EXPECT_FLOAT_EQ(again->getDuration(), EffectObject::getSpriteSheetEffect(6)->getDuration());
    EXPECT_EQ(again->getAnimation()->getLoops(), 1u);
    // Another kind in the same run is that kind's own.
    engine::Animate* blow = EffectObject::getSpriteSheetEffect(5, run);
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(framesOf(blow), framesOf(EffectObject::getSpriteSheetEffect(5)));

    // Sheet gone: frames put in by hand are looked up anew at every call.
    EffectObject::unloadSpriteSheet(6);
    EffectObject::unloadSpriteSheet(5);
    files->setSearchPaths({});
    EffectSheetRun handMade;
    std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888,
                                      8, 8, engine::Size(8, 8)));
    auto addFrame = [&](const char* name) {
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)),
                              name);
    };
    // No frame yet: an animate of none, which the run does not keep.
    engine::Animate* none = EffectObject::getSpriteSheetEffect(6, handMade);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(framesOf(none).empty());
    addFrame("hiteffect_01.png");
    EXPECT_EQ(framesOf(EffectObject::getSpriteSheetEffect(6, handMade)).size(), 1u);
    addFrame("hiteffect_02.png");
    EXPECT_EQ(framesOf(EffectObject::getSpriteSheetEffect(6, handMade)).size(), 2u);
    texture->release();
    files->setSearchPaths(oldPaths);
}
