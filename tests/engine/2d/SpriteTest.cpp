/*
 * Follows sprites from sheet files on disk to what they show: frames are loaded into the shared
 * cache, sprites are made from them by name, and animations swap those frames as the clock steps.
 * Along the way it checks trimming, rotation, flips, blending, batching and what stands in for a
 * missing picture. Most tests begin with loadSheets(), since a frame name resolves only after its
 * sheet is in the cache. The animation tests read the frame name on the sprite, which tells which
 * frame is shown and on which target.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class SpriteTest : public WidgetFixture {
protected:
    // The picture is made before the sheets are added, because a sheet loaded without its picture
    // gives frames over a placeholder. Both paths are kept so that a test can later unload one
    // sheet by the name it was loaded under.
    void loadSheets() {
        sheetPicture();
        sheet = fixture("sheet.plist");
        sheet3 = fixture("sheet3.plist");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet3);
    }
    std::string sheet, sheet3;
};

TEST_F(SpriteTest, SheetFramesKeepRectRotationTrimAndOriginalSize) {
    loadSheets();
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
        Vec2 drawnAt; // where the trimmed rectangle sits in the sprite
    };
    // The drawn position is half the trimmed-off size plus the offset. For trim.png that is (24 -
    // 16) / 2 + 2 = 6 across and (24 - 16) / 2 - 3 = 1 up; for walk_01.png it is (10 - 8) / 2 + 1
    // = 2 both ways. A rotated frame keeps its upright size, 10 x 24, in the rectangle.
    const Case cases[] = {
        {"btn_on.png", Rect(0, 0, 20, 10), false, Vec2(0, 0), Size(20, 10), Vec2(0, 0)},
        {"icon_rot.png", Rect(20, 0, 10, 24), true, Vec2(0, 0), Size(10, 24), Vec2(0, 0)},
        {"trim.png", Rect(0, 12, 16, 16), false, Vec2(2, -3), Size(24, 24), Vec2(6, 1)},
        {"walk_01.png", Rect(40, 12, 8, 8), false, Vec2(1, 1), Size(10, 10), Vec2(2, 2)},
        {"stand.png", Rect(40, 12, 8, 8), false, Vec2(1, 1), Size(10, 10), Vec2(2, 2)}, // alias
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
        ASSERT_NE(f->getTexture(), nullptr);
        EXPECT_EQ(f->getTexture()->getPixelsWide(), 64);
        Sprite* s = Sprite::createWithSpriteFrameName(c.name);
        ASSERT_NE(s, nullptr);
        // The sprite takes the untrimmed size, so trimming a picture in the sheet does not change
        // the layout around it.
        EXPECT_EQ(s->getContentSize(), c.original);
        EXPECT_EQ(s->getTextureRect(), c.rect);
        EXPECT_EQ(s->isTextureRectRotated(), c.rotated);
        EXPECT_EQ(s->getOffsetPosition(), c.drawnAt);
    }
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    // An alias is not counted: the six are btn_on, icon_rot, trim and the three walk frames, while
    // stand.png is a second name for walk_01.png.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 6u);
    // Unloading a sheet takes its frames and its aliases out of the cache and leaves those of the
    // other sheet.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet3);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("walk_01.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("stand.png"), nullptr);
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("trim.png"), nullptr);
}

TEST_F(SpriteTest, RotatedFrameMapsPointsToTheRightPixels) {
    loadSheets();
    Sprite* s = Sprite::createWithSpriteFrameName("icon_rot.png");
    ASSERT_NE(s, nullptr);
    // Stored turned in the sheet: the sprite's height runs along the texture's x.
    struct Case {
        Vec2 p;
        unsigned char alpha;
    };
    // The sprite is 10 x 24 points and opaque in its lower part, with the edge between y 9.5 and
    // 11. The last two points lie outside it: they read as alpha 0, and the call still succeeds.
    const Case cases[] = {{{5, 5}, 255}, {{5, 9.5f}, 255}, {{5, 11}, 0},
                          {{2, 20}, 0},  {{-1, 5}, 0},     {{5, 30}, 0}};
    for (const Case& c : cases) {
        // Starts at 7, which no case expects, so a value that was not written would show.
        unsigned char a = 7;
        ASSERT_TRUE(s->getAlphaAtPoint(c.p, &a));
        EXPECT_EQ(a, c.alpha) << c.p.x << "," << c.p.y;
    }
    s->setFlippedY(true);
    unsigned char a = 0;
    // Flipped, y 20 reads what was at 24 - 20 = 4, inside the opaque part.
    ASSERT_TRUE(s->getAlphaAtPoint(Vec2(5, 20), &a));
    EXPECT_EQ(a, 255);
}

TEST_F(SpriteTest, MissingSheetsAndBrokenPlistsAddNothing) {
    fixture("broken.plist");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Neither a file that does not parse nor one that is not there stops the calls after it.
    cache->addSpriteFramesWithFile(path("broken.plist"));
    cache->addSpriteFramesWithFile(path("missing.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

// A sheet whose picture is missing still gives its frames, at their sizes, over a
// stand-in picture of placeholders: a sprite of one shows where it is.
TEST_F(SpriteTest, ASheetWithoutItsPictureGivesPlaceholderFrames) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The sheet is added without sheetPicture(), so its picture is not there. The sheet still
    // counts as loaded.
    cache->addSpriteFramesWithFile(fixture("sheet.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(path("sheet.plist")));
    SpriteFrame* frame = cache->getSpriteFrameByName("btn_on.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 20, 10));
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    ASSERT_NE(s->getTexture()->getPixelSource(), nullptr);
    // Not the transparent nothing of a missing picture: the placeholder's colours.
    const PixelSource* src = s->getTexture()->getPixelSource();
    unsigned char px[4];
    // Copies the pixel in column 2 of row 2, with the index worked out in size_t; the fourth byte
    // is its alpha.
    std::memcpy(px, &src->pixels[static_cast<std::size_t>(2) * src->width + 2], 4);
    EXPECT_GT(px[3], 0);
}

// A picture set from code that is not there leaves the sprite its size and marks it for
// the placeholder; a picture that comes later replaces the placeholder.
TEST_F(SpriteTest, AMissingPictureSetFromCodeShowsItsPlaceholderUntilArtComes) {
    Sprite* s = Sprite::create();
    ASSERT_NE(s, nullptr);
    // The size is set first, as there is no picture to take one from; the missing picture must
    // leave it alone.
    s->setContentSize(Size(30, 20));
    s->setTexture(path("not-bundled.png"));
    EXPECT_EQ(s->getMissingArt(), path("not-bundled.png"));
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    widgets_test::writePng(path("a.png"), 8, 8, [](int, int) { return widgets_test::Rgba{9, 9, 9, 255}; });
    s->setTexture(path("a.png"));
    // An empty name means that no art is missing, so the real picture has cleared the mark.
    EXPECT_EQ(s->getMissingArt(), "");
}

TEST_F(SpriteTest, NewTextureResetsTheBlendAndTheSameTextureKeepsIt) {
    widgets_test::writePng(path("a.png"), 8, 8, [](int, int) { return widgets_test::Rgba{9, 9, 9, 255}; });
    widgets_test::writePng(path("b.png"), 4, 4, [](int, int) { return widgets_test::Rgba{9, 9, 9, 128}; });
    Sprite* s = Sprite::create(path("a.png"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    const BlendFunc shadow{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    s->setBlendFunc(shadow);
    // Setting the texture the sprite already has must not count as a change, or the custom blend
    // would be lost.
    s->setTexture(s->getTexture());
    EXPECT_EQ(s->getBlendFunc(), shadow);
    Texture2D* b = TextureCache::getInstance()->addImage(path("b.png"));
    // A different texture puts the default blend back, so a custom blend has to be set after the
    // texture and not before it.
    s->setTexture(b);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    // Keeping the blend across a picture change: read it before, put it back after.
    s->setBlendFunc(BlendFunc{GL_DST_COLOR, GL_ONE});
    BlendFunc kept = s->getBlendFunc();
    s->setTexture(path("a.png"));
    // The sprite last showed a 4 x 4 picture, so the rectangle is set to the whole of the new 8 x
    // 8 one.
    s->setTextureRect(Rect(Vec2::ZERO, s->getTexture()->getContentSize()));
    s->setBlendFunc(kept);
    EXPECT_EQ(s->getBlendFunc(), (BlendFunc{0x0306, 1}));
    EXPECT_EQ(s->getContentSize(), Size(8, 8));
    scene->addChild(s);
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(dump.find("image=" + path("a.png")), std::string::npos) << dump;
    // The dump prints the blend factors as decimal numbers: 0x0306 is 774.
    EXPECT_NE(dump.find("blend=774,1"), std::string::npos) << dump;
    // No texture: the blank one, not shown as an image.
    Sprite* blank = Sprite::create();
    // The cast picks the texture overload; a bare nullptr could also convert to a path string.
    blank->setTexture(static_cast<Texture2D*>(nullptr));
    EXPECT_NE(blank->getTexture(), nullptr);
    EXPECT_EQ(Sprite::create(path("missing.png")), nullptr);
}

TEST_F(SpriteTest, FlipsColourAndDumpOfFrames) {
    loadSheets();
    Sprite* s = Sprite::createWithSpriteFrameName("trim.png");
    s->setFlippedX(true);
    // The drawn part is 16 wide in a sprite of 24 and sat at x 6, so mirrored it starts at 24 - 16
    // - 6 = 2. The y of 1 stays.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(2, 1)); // the trim offset mirrors
    s->setColor(Color3B(128, 128, 128));
    s->setOpacity(100);
    scene->addChild(s);
    std::string dump = dumpSceneText(scene);
    // 128 is 0x80, hence #808080. Opacity is dumped as a field of its own and not as part of the
    // colour.
    EXPECT_NE(dump.find("frame=trim.png flipX=true color=#808080"), std::string::npos) << dump;
    EXPECT_NE(dump.find("opacity=100"), std::string::npos) << dump;
    // A whole texture put on it: no longer the frame.
    s->setTexture(TextureCache::getInstance()->getTextureForKey(path("sheet.png")));
    s->setTextureRect(Rect(0, 0, 64, 32));
    // The name has to be cleared along with the frame, or the dump would go on naming trim.png
    // instead of the image.
    EXPECT_EQ(s->getSpriteFrameName(), "");
    EXPECT_NE(dumpSceneText(scene).find("image=" + path("sheet.png")), std::string::npos);
}

TEST_F(SpriteTest, BatchNodeTakesSpritesOfItsTextureOnly) {
    loadSheets();
    // Room for two sprites is asked for and three are added, so the batch must grow past its first
    // capacity.
    SpriteBatchNode* batch = SpriteBatchNode::create(path("sheet.png"), 2);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 3; ++i)
        batch->addChild(Sprite::createWithSpriteFrameName("btn_on.png"));
    widgets_test::writePng(path("other.png"), 2, 2, [](int, int) {
        return widgets_test::Rgba{0, 0, 0, 255};
    });
    // This sprite draws from another texture, so the batch refuses it and the count stays at 3.
    batch->addChild(Sprite::create(path("other.png")));
    EXPECT_EQ(batch->getChildrenCount(), 3u);
    EXPECT_GE(batch->getCapacity(), 3u);
    EXPECT_EQ(static_cast<Sprite*>(batch->getChildren()[0])->getBatchNode(), batch);
}

TEST_F(SpriteTest, AnimateShowsEachFrameForItsDelayAndCanRestore) {
    loadSheets();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::vector<SpriteFrame*> frames3 = {cache->getSpriteFrameByName("walk_01.png"),
                                         cache->getSpriteFrameByName("walk_02.png"),
                                         cache->getSpriteFrameByName("walk_03.png")};
    struct Case {
        unsigned loops;
        bool restore;
        std::vector<const char*> shown; // after each frame, starting with the frame it starts on
    };
    // Each frame's delay is one clock step. A single loop shows walk_03 after two steps and ends
    // on the third, where it either keeps that frame or goes back to btn_on. With two loops the
    // third step wraps round to walk_01 and the run ends on the sixth.
    const Case cases[] = {
        {1, false, {"walk_01.png", "walk_02.png", "walk_03.png", "walk_03.png", "walk_03.png"}},
        {1, true, {"walk_01.png", "walk_02.png", "walk_03.png", "btn_on.png", "btn_on.png"}},
        {2,
         false,
         {"walk_01.png", "walk_02.png", "walk_03.png", "walk_01.png", "walk_02.png", "walk_03.png",
          "walk_03.png"}},
    };
    for (const Case& c : cases) {
        Animation* anim = Animation::createWithSpriteFrames(frames3, 1.f / 30.f, c.loops);
        anim->setRestoreOriginalFrame(c.restore);
        EXPECT_FLOAT_EQ(anim->getDuration(), 0.1f);
        Sprite* s = Sprite::createWithSpriteFrameName("btn_on.png");
        scene->addChild(s);
        Animate* a = Animate::create(anim);
        EXPECT_FLOAT_EQ(a->getDuration(), 0.1f * static_cast<float>(c.loops));
        s->runAction(a);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            // Checked before the clock moves, so step 0 proves that runAction itself shows the
            // first frame.
            EXPECT_EQ(s->getSpriteFrameName(), c.shown[i]) << "loops " << c.loops << " step " << i;
            frames(1);
        }
        EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
        // Each case adds a new sprite, so this one leaves the scene before the next.
        s->removeFromParent();
    }
    AnimationCache::getInstance()->addAnimation(Animation::createWithSpriteFrames(frames3, 0.1f), "walk");
    ASSERT_NE(AnimationCache::getInstance()->getAnimation("walk"), nullptr);
    AnimationCache::getInstance()->removeAnimation("walk");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), nullptr);
}

// A frame is shown a hair before its start, the hair a fraction of the run's duration: a
// duration set while running moves that fraction with it.
TEST_F(SpriteTest, AnimateFrameStartToleranceFollowsANewDuration) {
    loadSheets();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::vector<SpriteFrame*> frames2 = {cache->getSpriteFrameByName("walk_01.png"),
                                         cache->getSpriteFrameByName("walk_02.png")};
    Animate* a = Animate::create(Animation::createWithSpriteFrames(frames2, 0.05f));
    Sprite* s = Sprite::createWithSpriteFrameName("btn_on.png");
    scene->addChild(s);
    s->runAction(a);
    EXPECT_EQ(s->getSpriteFrameName(), "walk_01.png");
    // The second frame starts at 0.5 of the run. Being 5e-6 of it early is 0.0000005 s in a run of
    // 0.1 s, but 0.0005 s in the run of 100 s below, which is too soon.
    a->update(0.5f - 5e-6f); // within the tolerance of a 0.1 s run
    EXPECT_EQ(s->getSpriteFrameName(), "walk_02.png");

    Animate* b = Animate::create(Animation::createWithSpriteFrames(frames2, 0.05f));
    // Stops the first animation so that only the second one sets frames on this sprite.
    s->stopAllActions();
    s->runAction(b);
    EXPECT_EQ(s->getSpriteFrameName(), "walk_01.png");
    // Set after runAction, so the tolerance has to be worked out again and not kept from the start
    // of the run.
    b->setDuration(100.f);
    b->update(0.5f - 5e-6f); // outside the tolerance of a 100 s run
    EXPECT_EQ(s->getSpriteFrameName(), "walk_01.png");
    b->update(0.5f);
    EXPECT_EQ(s->getSpriteFrameName(), "walk_02.png");
}

// One animation run in turn on a sprite, on a node that is not a sprite and on another
// sprite: each run shows its frames on its own target only.
TEST_F(SpriteTest, AnimateRunAgainFollowsItsNewTarget) {
    loadSheets();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::vector<SpriteFrame*> frames2 = {cache->getSpriteFrameByName("walk_01.png"),
                                         cache->getSpriteFrameByName("walk_02.png")};
    Animation* anim = Animation::createWithSpriteFrames(frames2, 1.f / 30.f);
    // Restoring makes each run remember its target's own frame, which must be taken afresh when
    // the target changes.
    anim->setRestoreOriginalFrame(true);
    RefPtr<Animate> kept(Animate::create(anim)); // outlives each run
    Animate* a = kept.get();
    Sprite* first = Sprite::createWithSpriteFrameName("btn_on.png");
    Node* plain = Node::create();
    Sprite* second = Sprite::createWithSpriteFrameName("btn_on.png");
    for (Node* n : {static_cast<Node*>(first), plain, static_cast<Node*>(second)})
        scene->addChild(n);

    first->runAction(a);
    EXPECT_EQ(first->getSpriteFrameName(), "walk_01.png");
    frames(1);
    EXPECT_EQ(first->getSpriteFrameName(), "walk_02.png");
    // The run of two frames has one step left; the two steps beyond it show that the restored
    // frame stays.
    frames(3);
    EXPECT_EQ(first->getSpriteFrameName(), "btn_on.png");

    plain->runAction(a);
    // With no sprite to show frames on, the action still runs its time and ends like any other.
    frames(4);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);

    second->runAction(a);
    EXPECT_EQ(second->getSpriteFrameName(), "walk_01.png");
    frames(1);
    EXPECT_EQ(second->getSpriteFrameName(), "walk_02.png");
    // Had the action held on to its first target, walk_02.png would show here instead.
    EXPECT_EQ(first->getSpriteFrameName(), "btn_on.png");
    frames(3);
    EXPECT_EQ(second->getSpriteFrameName(), "btn_on.png");
    EXPECT_EQ(first->getSpriteFrameName(), "btn_on.png");
}
