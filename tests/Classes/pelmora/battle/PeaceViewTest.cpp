#include "Classes/pelmora/battle/PeaceView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {
engine::RefPtr<ConfigPeaceLib> entry(int colour, int kind, const char* image) {
    engine::RefPtr<ConfigPeaceLib> lib(new ConfigPeaceLib());
    lib->release();
    lib->colorType = colour;
    lib->kind = kind;
    auto* pattern = new ConfigPeacePattern(0, image);
    lib->patterns.emplace_back(pattern);
    pattern->release();
    return lib;
}
} // namespace

class PeaceViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        EngineFixture::TearDown();
    }
    std::vector<std::string> oldPaths;
};

TEST_F(PeaceViewTest, MadeFromItsLibraryEntryOrNotAtAll) {
    auto red = entry(0, PIECE_KIND_NORMAL, "pelmora/images/quest/peace_0.png");
    PeaceView* piece = PeaceView::createWithConfig(red.get());
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(testsupport::TestAccess::peaceImageOf(*piece), nullptr);
    EXPECT_EQ(testsupport::TestAccess::peaceImageOf(*piece)->getLocalZOrder(), 2);
    // The owner writes colour and kind; the entry does not.
    EXPECT_EQ(piece->colorType, 0);
    EXPECT_EQ(PeaceView::createWithConfig(nullptr), nullptr);
    auto missing = entry(1, PIECE_KIND_NORMAL, "pelmora/images/quest/none.png");
    EXPECT_EQ(PeaceView::createWithConfig(missing.get()), nullptr);

    piece->applyProperPeaceSize(engine::Size(49, 49), 1.0f);
    EXPECT_FLOAT_EQ(piece->baseScaleX, 0.5f); // the picture is 98 wide
    // A bare piece without any size keeps scale 1 instead of dividing by zero.
    PeaceView* bare = PeaceView::create();
    bare->applyProperPeaceSize(engine::Size(49, 49), 1.0f);
    EXPECT_FLOAT_EQ(bare->baseScaleX, 1.0f);
}

TEST_F(PeaceViewTest, ChangeKeepsTheLookForTheSameColourAndKind) {
    auto red = entry(0, PIECE_KIND_NORMAL, "pelmora/images/quest/peace_0.png");
    auto blue = entry(1, PIECE_KIND_NORMAL, "pelmora/images/quest/peace_1.png");
    auto bomb = entry(0, PIECE_KIND_BOMB, "pelmora/images/quest/peace_bomb.png");
    PeaceView* piece = PeaceView::createWithConfig(red.get());
    ASSERT_NE(piece, nullptr);
    piece->changePeace(red.get(), 0, true);
    EXPECT_FALSE(piece->isEnhancedBomb()); // nothing changed, not even the flag
    piece->changePeace(blue.get(), 0, false);
    EXPECT_EQ(piece->colorType, 1);
    piece->changePeace(bomb.get(), 0, true);
    EXPECT_EQ(piece->kind, PIECE_KIND_BOMB);
    EXPECT_TRUE(piece->isEnhancedBomb());
    EXPECT_NE(testsupport::TestAccess::peaceImageOf(*piece)->getNumberOfRunningActions(),
              0u); // the bomb frames loop
    // A hint blinks the picture instead; when it ends the bomb frames loop again.
    piece->setHintMode(true);
    piece->setHintMode(false);
    EXPECT_EQ(testsupport::TestAccess::peaceImageOf(*piece)->getNumberOfRunningActions(), 1u);
}

TEST_F(PeaceViewTest, EraseRunsOnceAndHintMakesOneBall) {
    PeaceView* piece = PeaceView::createWithConfig(entry(0, 0, "pelmora/images/quest/peace_0.png").get());
    ASSERT_NE(piece, nullptr);
    scene->addChild(piece);
    int done = 0;
    piece->applyEraseAction(0, 0.05f, [&done](engine::Node*) { ++done; });
    piece->applyEraseAction(0, 0.05f, [&done](engine::Node*) { ++done; });
    EXPECT_TRUE(piece->isErasing());
    frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(piece->getOpacity(), 0);

    PeaceView* hinted = PeaceView::createWithConfig(entry(0, 0, "pelmora/images/quest/peace_0.png").get());
    scene->addChild(hinted);
    hinted->setHintMode(true);
    engine::Sprite* ball = testsupport::TestAccess::hintBallOf(*hinted);
    hinted->setHintMode(true);
    EXPECT_EQ(testsupport::TestAccess::hintBallOf(*hinted), ball);
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->isVisible());
    hinted->setHintMode(false);
    EXPECT_FALSE(ball->isVisible());
    // Missing status and effect layouts leave no mark and no crash.
    hinted->applySkillStatusEffect(0);
    hinted->applySkillStatusEffect(2);
    EXPECT_EQ(testsupport::TestAccess::skillStatusEffectOf(*hinted), nullptr);
    hinted->applyBombEffect();
    hinted->applyRainbowEffect(true);
    EXPECT_EQ(hinted->getParent(), scene);
}

// Clearing the selection puts a piece back to its own size, whichever way it was scaled,
// and the transform it then draws with is the one of that size.
TEST_F(PeaceViewTest, ClearingTheSelectionBringsBackTheBaseSize) {
    auto red = entry(0, PIECE_KIND_NORMAL, "pelmora/images/quest/peace_0.png");
    const struct {
        const char* name;
        float scaleX, scaleY;
    } cases[] = {
        {"at its size", 0.5f, 0.5f}, {"wider", 0.7f, 0.5f}, {"taller", 0.5f, 0.2f}, {"both", 0.1f, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PeaceView* piece = PeaceView::createWithConfig(red.get());
        ASSERT_NE(piece, nullptr);
        scene->addChild(piece);
        piece->applyProperPeaceSize(engine::Size(49, 49), 1.0f);
        piece->setSelected(true);
        piece->getNodeToParentTransform(); // worked out at the size it had
        piece->setScale(c.scaleX, c.scaleY);
        piece->getNodeToParentTransform();
        piece->setSelected(false);
        EXPECT_FLOAT_EQ(piece->getScaleX(), piece->baseScaleX);
        EXPECT_FLOAT_EQ(piece->getScaleY(), piece->baseScaleY);
        const engine::AffineTransform t = piece->getNodeToParentTransform();
        EXPECT_FLOAT_EQ(t.a, piece->baseScaleX);
        EXPECT_FLOAT_EQ(t.d, piece->baseScaleY);
        EXPECT_FALSE(piece->isSelected());
    }
    // A touch that is still bouncing the piece is cut back to its size as well.
    PeaceView* touched = PeaceView::createWithConfig(red.get());
    scene->addChild(touched);
    touched->applyProperPeaceSize(engine::Size(49, 49), 1.0f);
    touched->applyTouchAction();
    frames(3);
    ASSERT_NE(touched->getScaleX(), touched->baseScaleX);
    touched->setSelected(false);
    EXPECT_FLOAT_EQ(touched->getScaleX(), touched->baseScaleX);
    EXPECT_FLOAT_EQ(touched->getNodeToParentTransform().a, touched->baseScaleX);
}

// Clearing the selection leaves the picture opaque and shown as the piece shows it: a picture
// faded on its own comes back, one inside a fading piece follows the piece.
TEST_F(PeaceViewTest, ClearingTheSelectionShowsThePictureAsThePieceShowsIt) {
    auto red = entry(0, PIECE_KIND_NORMAL, "pelmora/images/quest/peace_0.png");
    const struct {
        const char* name;
        bool fading;              // the piece fades its children with it
        unsigned char picture;    // the picture's own opacity before
        unsigned char piece;      // the piece's opacity before
        unsigned char shownAfter; // what the picture shows afterwards
    } cases[] = {
        {"opaque", false, 255, 255, 255},
        {"picture faded", false, 40, 255, 255},
        {"piece fading", true, 255, 100, 100},
        {"both fading", true, 40, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PeaceView* piece = PeaceView::createWithConfig(red.get());
        ASSERT_NE(piece, nullptr);
        scene->addChild(piece);
        engine::Sprite* picture = testsupport::TestAccess::peaceImageOf(*piece);
        ASSERT_NE(picture, nullptr);
        if (c.fading) piece->setCascadeOpacityEnabled(true);
        picture->setOpacity(c.picture);
        piece->setOpacity(c.piece);
        piece->setSelected(false);
        EXPECT_EQ(picture->getOpacity(), 255);
        EXPECT_EQ(picture->getDisplayedOpacity(), c.shownAfter);
        EXPECT_TRUE(picture->isVisible());
    }
}

// An erased piece's picture serves a piece of the refill: it must come out as the picture of a
// new piece, whatever the erase and the player did to it, and only for a frame of its texture.
TEST_F(PeaceViewTest, APooledPictureIsThePictureOfANewPiece) {
    std::vector<unsigned char> pixels(16 * 8 * 4, 255);
    auto* sheet = new engine::Texture2D();
    ASSERT_TRUE(sheet->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888,
                                    16, 8, engine::Size(16, 8)));
    auto* other = new engine::Texture2D();
    ASSERT_TRUE(other->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888,
                                    16, 8, engine::Size(16, 8)));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 8, 8)),
                          "pool_red.png");
    cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, engine::Rect(8, 0, 8, 6)),
                          "pool_blue.png");
    cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(other, engine::Rect(0, 0, 8, 8)),
                          "pool_gold.png");
    sheet->release();
    other->release();
    auto red = entry(0, PIECE_KIND_NORMAL, "pelmora/images/quest/pool_red.png");
    auto blue = entry(1, PIECE_KIND_NORMAL, "pelmora/images/quest/pool_blue.png");
    auto gold = entry(2, PIECE_KIND_NORMAL, "pelmora/images/quest/pool_gold.png");
    struct Look {
        engine::Rect rect;
        engine::Size size;
        engine::Vec2 position, anchor;
        int z;
        unsigned char opacity, shown;
        bool visible, cascade;
        std::string frame, name;
        bool operator==(const Look&) const = default;
    };
    auto lookOf = [](const engine::Sprite* s) {
        return Look{s->getTextureRect(),      s->getContentSize(), s->getPosition(),
                    s->getAnchorPoint(),      s->getLocalZOrder(), s->getOpacity(),
                    s->getDisplayedOpacity(), s->isVisible(),      s->isCascadeOpacityEnabled(),
                    s->getSpriteFrameName(),  s->getName()};
    };
    engine::RefPtr<PeaceView> fresh = PeaceView::createWithConfig(blue.get());
    ASSERT_NE(testsupport::TestAccess::peaceImageOf(*fresh), nullptr);
    const Look wanted = lookOf(testsupport::TestAccess::peaceImageOf(*fresh));

    SpritePool pool;
    engine::RefPtr<PeaceView> erased = PeaceView::createWithConfig(red.get(), &pool);
    scene->addChild(erased.get());
    engine::RefPtr<engine::Sprite> picture = testsupport::TestAccess::peaceImageOf(*erased);
    picture->setName("marked");
    picture->setVisible(false);
    erased->applyEraseAction(0, 0.01f, nullptr);
    frames(3);
    ASSERT_EQ(picture->getDisplayedOpacity(), 0) << "the erase faded the picture with the piece";
    erased->removeFromParent();
    erased->recycleImage(pool);
    EXPECT_EQ(testsupport::TestAccess::peaceImageOf(*erased), nullptr);
    ASSERT_EQ(pool.size(), 1u);

    engine::RefPtr<PeaceView> refill = PeaceView::createWithConfig(blue.get(), &pool);
    EXPECT_EQ(testsupport::TestAccess::peaceImageOf(*refill), picture.get()) << "the pooled picture is used";
    EXPECT_TRUE(lookOf(testsupport::TestAccess::peaceImageOf(*refill)) == wanted);
    EXPECT_TRUE(pool.empty());

    // A picture of another texture is let go, and one holding a look of its own stays.
    refill->recycleImage(pool);
    ASSERT_EQ(pool.size(), 1u);
    engine::RefPtr<PeaceView> golden = PeaceView::createWithConfig(gold.get(), &pool);
    EXPECT_NE(testsupport::TestAccess::peaceImageOf(*golden), picture.get());
    EXPECT_TRUE(pool.empty());
    testsupport::TestAccess::peaceImageOf(*golden)->addChild(engine::Node::create());
    golden->recycleImage(pool);
    EXPECT_TRUE(pool.empty());
    EXPECT_NE(testsupport::TestAccess::peaceImageOf(*golden), nullptr);
    for (const char* name : {"pool_red.png", "pool_blue.png", "pool_gold.png"})
        cache->removeSpriteFrameByName(name);
}

class PeaceViewLooksTest : public BattleLayoutFixture {};

TEST_F(PeaceViewLooksTest, BombAndHideoutLooksComeFromTheirLayouts) {
    PeaceView* bomb =
        PeaceView::createWithConfig(entry(0, PIECE_KIND_BOMB, "pelmora/images/quest/peace_bomb.png").get());
    PeaceView* hideout =
        PeaceView::createWithConfig(entry(0, PIECE_KIND_HIDEOUT, "pelmora/images/quest/peace_0.png").get());
    ASSERT_TRUE(bomb && hideout);
    scene->addChild(bomb);
    scene->addChild(hideout);
    bomb->applyBombEffect();
    hideout->applyHideoutPiece();
    ASSERT_NE(testsupport::TestAccess::bombEffectOf(*bomb), nullptr);
    // A bomb look already worn stays, even when the enhanced flag changed meanwhile.
    PartsBase* worn = testsupport::TestAccess::bombEffectOf(*bomb);
    bomb->setEnhancedBomb(true);
    bomb->applyBombEffect();
    EXPECT_EQ(testsupport::TestAccess::bombEffectOf(*bomb), worn);
    bomb->setEnhancedBomb(false);
    EXPECT_EQ(testsupport::TestAccess::bombEffectOf(*bomb)->getParent(),
              testsupport::TestAccess::peaceImageOf(*bomb));
    EXPECT_EQ(testsupport::TestAccess::bombEffectOf(*bomb)->getLocalZOrder(), 33);
    ASSERT_NE(testsupport::TestAccess::hideoutEffectOf(*hideout), nullptr);
    EXPECT_EQ(testsupport::TestAccess::hideoutEffectOf(*hideout)->getParent(), hideout);
    frames(10);
    // Hint mode switches the hideout look between its two timelines and back.
    hideout->setHintMode(true);
    hideout->setHintMode(false);
    frames(2);
    EXPECT_TRUE(testsupport::TestAccess::hideoutEffectOf(*hideout)->isVisible());

    // A new picture takes the bomb look with the old one; nothing is left pointing at it.
    bomb->setPeaceImage(engine::TextureCache::getInstance()->addImage("pelmora/images/quest/peace_1.png"));
    EXPECT_EQ(testsupport::TestAccess::bombEffectOf(*bomb), nullptr);
    bomb->removeEffect();
    bomb->applyBombEffect();
    EXPECT_NE(testsupport::TestAccess::bombEffectOf(*bomb), nullptr);

    // Without a picture the bomb look is loaded but unseen, and a second call keeps it.
    bomb->setPeaceImage(nullptr);
    ASSERT_EQ(testsupport::TestAccess::peaceImageOf(*bomb), nullptr);
    bomb->applyBombEffect();
    PartsBase* unseen = testsupport::TestAccess::bombEffectOf(*bomb);
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    bomb->applyBombEffect();
    EXPECT_EQ(testsupport::TestAccess::bombEffectOf(*bomb), unseen);
    frames(2); // still held after the frame's release pool
    EXPECT_EQ(testsupport::TestAccess::bombEffectOf(*bomb)->getParent(), bomb);
}

// The library looks a picture up once per pattern: a second look-up loads nothing, even once
// the cache has let it go; a new setup of the pattern empties both caches.
TEST_F(PeaceViewTest, TheLibraryLoadsAPictureOncePerPattern) {
    auto lib = entry(0, PIECE_KIND_NORMAL, "pelmora/images/quest/peace_0.png");
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* first = lib->queryImage(0);
    ASSERT_NE(first, nullptr);
    cache->removeTextureForKey("pelmora/images/quest/peace_0.png");
    EXPECT_NE(lib->queryImage(0), nullptr);
    EXPECT_EQ(cache->getTextureForKey("pelmora/images/quest/peace_0.png"), nullptr) << "loaded a second time";
    lib->patterns[0]->setup(engine::ValueMap{{"type", engine::Value(1)}, {"url", engine::Value("b.png")}});
    EXPECT_EQ(lib->patterns[0]->texture, nullptr);
    EXPECT_EQ(lib->patterns[0]->spriteFrame, nullptr);
    EXPECT_EQ(lib->queryImagePath(0), "b.png");
}
