// The board's displacement node, the streak and the date-puzzle looks of a piece.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/battle/DisplaceTo.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/battle/StreakEffect.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
// The pictures the board effects load, registered as fakes and removed again.
constexpr const char* kMaskHolderPicture = "images/quest/quest_00018_inv.png";
constexpr const char* kMaskPicture = "images/quest/skill_peace_mask.png";
constexpr const char* kGreyMapPicture = "pelmora/images/quest/freeze_gray.png";
// The tests hand this path to RenderEffectNode::create. The node looks up the mask and grey map
// pictures by itself.
constexpr const char* kStencilPicture = "images/ui/quest_00018.png";
constexpr const char* kStreakPicture = "pelmora/images/quest/streak_ball_typeA.png";
constexpr const char* kStreakLightPicture = "pelmora/images/quest/streak_light.png";
constexpr const char* kStreakRingPicture = "pelmora/images/quest/streak_ring.png";

// A plain picture under a cache key, so the code finds it by its game path.
void addPicture(const std::string& key, int w = 16, int h = 16) {
    // Four bytes a pixel, all 255: opaque white. The default 16 by 16 picture takes 1024 bytes.
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 255);
    engine::Image image;
    // A failed ASSERT leaves only this helper, and the calling test goes on without the picture.
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    engine::TextureCache::getInstance()->addImage(&image, key);
}

// Counts how often the board is drawn.
class CountingNode : public engine::Node {
public:
    static CountingNode* create() { return engine::createAutoreleased<CountingNode>(); }
    // Counts before passing the visit on, so one frame that draws the board both plainly and into
    // the copy adds two.
    void visit() override {
        ++visits;
        Node::visit();
    }
    // Runs on from frame to frame. A test that wants the count of a single frame sets it to zero
    // first.
    int visits = 0;
};

} // namespace

// Pictures are put straight into the texture cache, which all tests share. Emptying it after each
// test is what lets the tests about missing pictures find none, whatever ran before them.
class BoardEffectsTest : public EngineFixture {
protected:
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        EngineFixture::TearDown();
    }
    // The sizes differ on purpose: 8 can only come from the grey map, and 40 by 20 makes the
    // horizontal and vertical shift of the copy tell apart.
    static void boardPictures() {
        addPicture(kMaskHolderPicture, 40, 20);
        addPicture(kMaskPicture);
        addPicture(kGreyMapPicture, 8, 8);
        addPicture(kStencilPicture, 40, 20);
    }
};

TEST_F(BoardEffectsTest, DisplacementDrawsTheBoardTwiceOnlyWhileSet) {
    boardPictures();
    RenderEffectNode* node = RenderEffectNode::create(0, kStencilPicture, 2.46f);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(testsupport::TestAccess::offscreenOf(*node), nullptr);
    // The copy's sprite draws with the node's own shader state, so a uniform set on that state
    // reaches the picture on screen.
    EXPECT_EQ(testsupport::TestAccess::offscreenOf(*node)->getSprite()->getGLProgramState(),
              testsupport::TestAccess::shaderStateOf(*node));
    // The texture size is taken from the grey map, the one picture here that is 8 wide.
    EXPECT_EQ(node->getTextureSize().width, 8);
    auto* background = CountingNode::create();
    background->setContentSize(engine::Size(40, 20));
    node->setNode(background, engine::Node::create(), engine::Node::create());
    scene->addChild(node);
    // The inverted clip is checked after setNode has handed over the board's layers.
    ASSERT_NE(testsupport::TestAccess::invertedClipOf(*node), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::invertedClipOf(*node)->isInverted());

    // A displacement within rounding noise of zero, such as 1e-8, counts as none and costs no
    // second pass. The sign does not matter: -0.03 draws twice just as 0.03 does.
    struct Case {
        float displace;
        int visitsPerFrame;
    } cases[] = {{0.f, 1}, {1e-8f, 1}, {-1e-8f, 1}, {0.03f, 2}, {-0.03f, 2}};
    for (const Case& c : cases) {
        node->setDisplace(c.displace);
        // Without this the visits of the earlier cases would add up.
        background->visits = 0;
        engine::Director::getInstance()->drawFramePicture();
        EXPECT_EQ(background->visits, c.visitsPerFrame) << c.displace;
    }
    node->setDisplace(0.5f);
    // The same value goes to the shader and to the copy's position, so the two have to stay in
    // step.
    EXPECT_FLOAT_EQ(
        testsupport::TestAccess::shaderStateOf(*node)->getUniformValue("u_displaceDistance")->v[0], 0.5f);
    // The copy moves by the displacement times the mask holder's size.
    EXPECT_FLOAT_EQ(testsupport::TestAccess::offscreenOf(*node)->getPosition().x, 0.5f * 40);
    // With 0.5 the copy moves 20 across and 10 up, from a mask holder of 40 by 20.
    EXPECT_FLOAT_EQ(testsupport::TestAccess::offscreenOf(*node)->getPosition().y, 0.5f * 20);

    node->addMask(engine::Vec2(10, 10));
    node->addMask(engine::Vec2(20, 10));
    EXPECT_EQ(testsupport::TestAccess::maskHolderOf(*node)->getChildrenCount(), 2u);
    // The mask is scaled by the inverse of the factor given to create, about 0.41 for 2.46.
    EXPECT_FLOAT_EQ(testsupport::TestAccess::maskHolderOf(*node)->getChildren()[0]->getScale(), 1 / 2.46f);
    node->removeAllMask();
    EXPECT_EQ(testsupport::TestAccess::maskHolderOf(*node)->getChildrenCount(), 0u);
}

// A frame is 1/30 s, so an ease of 0.5 s takes 15 frames. After 8 the value is still on its way,
// and after 18 it rests exactly on its target.
TEST_F(BoardEffectsTest, InAndOutEaseTheDisplacementAndResetPutsItBack) {
    boardPictures();
    RenderEffectNode* node = RenderEffectNode::create(0, kStencilPicture, 2.46f);
    scene->addChild(node);
    // The place that reset returns to, as checked at the end.
    node->setOrigPos(engine::Vec2(160, 40));
    node->applyIn(0.5f, 0.03f);
    frames(8);
    EXPECT_GT(node->getDisplace(), 0.f);
    EXPECT_LT(node->getDisplace(), 0.03f);
    frames(10);
    EXPECT_FLOAT_EQ(node->getDisplace(), 0.03f);
    node->applyOut(0.5f, 0);
    frames(16);
    EXPECT_FLOAT_EQ(node->getDisplace(), 0.f);

    // Moves the node off its original place, so that reset has a position to restore.
    node->setPosition(engine::Vec2(1, 2));
    node->applyIn(0.5f, 0.03f);
    frames(3);
    // Comes 3 frames into the ease. The 20 frames after it would be enough to finish at 0.03, so a
    // displacement of 0 at the end shows that reset stopped the action as well as clearing the
    // value.
    node->reset();
    frames(20);
    EXPECT_EQ(node->getDisplace(), 0.f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(160, 40));

    // The action leaves any other node alone.
    auto* other = engine::Node::create();
    scene->addChild(other);
    // The target is a plain node without a displacement. There is nothing to compare: the frames
    // only have to pass without harm.
    other->runAction(DisplaceTo::create(0.1f, 1.f));
    frames(5);
    // There is no reverse action, so a caller must not chain the result unchecked.
    EXPECT_EQ(DisplaceTo::create(0.1f, 1.f)->reverse(), nullptr);
}

// Missing art must not make create fail. The node comes back without its copy and grey map, and
// each later call has to cope with their absence.
TEST_F(BoardEffectsTest, WithoutItsPicturesTheNodeStillStandsButDrawsNoCopy) {
    RenderEffectNode* node = RenderEffectNode::create(0, kStencilPicture, 2.46f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(testsupport::TestAccess::offscreenOf(*node), nullptr);
    EXPECT_EQ(testsupport::TestAccess::grayMapOf(*node), nullptr);
    EXPECT_EQ(node->getTextureSize().width, 0);
    auto* background = CountingNode::create();
    // The two other layers may be null.
    node->setNode(background, nullptr, nullptr);
    scene->addChild(node);
    node->addMask(engine::Vec2(1, 1)); // no mask holder: nothing
    // A displacement that would ask for the second pass if there were a copy to draw into.
    node->setDisplace(0.2f);
    engine::Director::getInstance()->drawFramePicture();
    // Without the frame's stencil the board is not shown at all.
    EXPECT_EQ(background->visits, 0);
}

// The grey map keeps its 256 grey levels under a screen that loads pictures at 16 bits, even
// when the cache already holds a 16-bit copy of it.
TEST_F(BoardEffectsTest, TheGreyMapIsReadAt32BitsWhateverTheDefaultFormat) {
    testsupport::TempDir dir;
    // Writing an empty file first makes the folder that the picture is saved into.
    dir.write("pelmora/images/quest/.keep", "");
    std::vector<unsigned char> rgba(8 * 8 * 4, 128);
    engine::Image grey;
    ASSERT_TRUE(grey.initWithRawData(rgba.data(), 8, 8));
    // A real file rather than a cache entry, because the node must be able to load the picture
    // again when the cached copy has too few bits.
    ASSERT_TRUE(grey.saveToFile(dir.file(kGreyMapPicture)));
    auto* files = engine::FileUtils::getInstance();
    // The search paths and the default pixel format are global, so both are kept here and put back
    // at the end.
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setSearchPaths({dir.path() + "/"});
    using Format = engine::Texture2D::PixelFormat;
    const Format oldFormat = engine::Texture2D::getDefaultAlphaPixelFormat();
    // Set before either round, so a plain load through the cache gives a 16-bit texture.
    engine::Texture2D::setDefaultAlphaPixelFormat(Format::RGBA4444);
    for (const bool cachedAt16 : {false, true}) {
        SCOPED_TRACE(cachedAt16);
        // Clears what the round before left. Otherwise the second round would meet the 32-bit
        // texture of the first instead of a 16-bit one.
        engine::TextureCache::getInstance()->removeTextureForKey(kGreyMapPicture);
        if (cachedAt16) {
            ASSERT_NE(engine::TextureCache::getInstance()->addImage(kGreyMapPicture), nullptr);
        }
        RenderEffectNode* node = RenderEffectNode::create(0, kStencilPicture, 2.46f);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(testsupport::TestAccess::grayMapOf(*node), nullptr);
        EXPECT_EQ(testsupport::TestAccess::grayMapOf(*node)->getPixelFormat(), Format::RGBA8888);
        // The 32 bits are for this picture alone: after create the default must be what it was, or
        // pictures loaded later would change format too.
        EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA4444);
    }
    engine::Texture2D::setDefaultAlphaPixelFormat(oldFormat);
    files->setSearchPaths(oldPaths);
}

TEST_F(BoardEffectsTest, StreakFliesHitsOnceAndEndsAfterTheRing) {
    EXPECT_EQ(StreakEffect::create(), nullptr); // no pictures: init fails
    addPicture(kStreakPicture);
    addPicture(kStreakLightPicture);
    addPicture(kStreakRingPicture);
    StreakEffect* streak = StreakEffect::create();
    ASSERT_NE(streak, nullptr);
    scene->addChild(streak);
    EXPECT_FALSE(testsupport::TestAccess::ringOf(*streak)->isVisible());

    // Without any call it still plays through.
    streak->start(0.3f, engine::Vec2(0, 0), engine::Vec2(100, 200), nullptr);
    // Two seconds, well past the wait, the flight and the ring.
    frames(60);
    EXPECT_FALSE(testsupport::TestAccess::streakOf(*streak)->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::ringOf(*streak)->isVisible());

    int impacts = 0;
    int ends = 0;
    int impactFrame = -1;
    // Declared outside the loop so that the impact callback can read which frame is running.
    int frame = 0;
    streak->setImpactCallback([&] {
        ++impacts;
        impactFrame = frame;
    });
    // The same streak is started a second time, so a finished run must leave it ready for another.
    streak->start(0.3f, engine::Vec2(0, 0), engine::Vec2(100, 200),
                  engine::CallFunc::create([&] { ++ends; }));
    // One frame at a time, so that the callback notes the exact frame of the hit.
    for (frame = 1; frame <= 60; ++frame)
        frames(1);
    EXPECT_EQ(impacts, 1);
    // 0.55 s at 30 frames a second is 16.5 frames, hence 17 with one frame of leeway.
    EXPECT_NEAR(impactFrame, 17, 1); // 0.25 s wait + 0.3 s flight
    EXPECT_EQ(ends, 1);
    // The ring appears where the flight ends.
    EXPECT_EQ(testsupport::TestAccess::ringOf(*streak)->getPosition(), engine::Vec2(100, 200));
}

class DateLooksTest : public BoardEffectsTest {
protected:
    static void datePictures() {
        for (PieceKind kind : {PIECE_KIND_DATE_NORMAL, PIECE_KIND_DATE_GOLDEN, PIECE_KIND_DATE_RAINBOW}) {
            // The paths come from the view's own getters, so the cache keys match what the effects
            // ask for.
            for (const std::string& path :
                 {PeaceView::getDatePieceImagePath(kind), PeaceView::getDateHeartEffectImgePath(kind),
                  PeaceView::getDatePieceStarEffectImagePath(kind),
                  PeaceView::getDateRingEffectImgePath(kind)}) {
                // A kind without a certain effect answers with an empty path, and no picture is
                // registered for it.
                if (!path.empty()) addPicture(path);
            }
        }
    }
};

TEST_F(DateLooksTest, DisappearanceBuildsTheNodesOfItsKind) {
    datePictures();
    struct Case {
        int kind;
        size_t nodes; // picture copy, heart, star, ring (no particle part here)
    } cases[] = {{6, 2}, {7, 3}, {8, 3}};
    for (const Case& c : cases) {
        // A fresh parent for each kind, so that its child count holds only the nodes of this case.
        auto* parent = engine::Node::create();
        scene->addChild(parent);
        PeaceView* piece = PeaceView::create();
        // The kind is set directly and the piece stays outside the scene: the effect's nodes go to
        // the given parent, not to the piece.
        piece->kind = c.kind;
        piece->addDatePieceDisappearEffect(parent, engine::Vec2(30, 40));
        ASSERT_EQ(parent->getChildrenCount(), c.nodes) << c.kind;
        for (engine::Node* node : parent->getChildren()) {
            EXPECT_EQ(node->getPosition(), engine::Vec2(30, 40));
            EXPECT_EQ(node->getLocalZOrder(), 33);
        }
        // Ten frames are about 0.33 s, twice the 0.165 s that the disappearance lasts.
        frames(10); // every node removes itself
        EXPECT_EQ(parent->getChildrenCount(), 0u) << c.kind;
    }
    PeaceView* piece = PeaceView::create();
    piece->kind = 8;
    piece->addDatePieceDisappearEffect(nullptr, engine::Vec2::ZERO); // no parent: nothing
}

// The piece's particle, taken out of its layout: hidden at first, started and shown after
// 0.05775 s on a rainbow piece and 0.0825 s on the others, gone at 0.165 s.
TEST_F(DateLooksTest, TheDisappearancesParticleStartsByItsKindAndGoes) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->addSearchPath(std::string(src ? src : ".") + "/resources/");
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
    struct Case {
        int kind;
        // Frame n stands at (n - 1) / 30 s. The 0.0825 s of kind 6 is passed at 0.1 s, frame 4,
        // and the 0.05775 s of the rainbow kind 8 at 0.067 s, frame 3.
        int shownAt; // the frame of 1/30 s it shows on; the first frame starts the nodes
    } cases[] = {{6, 4}, {8, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* parent = engine::Node::create();
        scene->addChild(parent);
        PeaceView* piece = PeaceView::create();
        piece->kind = c.kind;
        piece->addDatePieceDisappearEffect(parent, engine::Vec2(30, 40));
        engine::ParticleSystem* particle = nullptr;
        for (engine::Node* node : parent->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(node)) particle = p;
        ASSERT_NE(particle, nullptr);
        // The particle removes itself from its parent during the frames below. This reference
        // keeps it alive so that it can still be asked for its parent afterwards.
        engine::RefPtr<engine::ParticleSystem> keep(particle);
        EXPECT_FALSE(particle->isVisible());
        std::vector<bool> shown;
        for (int frame = 1; frame <= 7; ++frame) {
            frames(1);
            // A removed particle may still be flagged visible, so it counts as shown only while it
            // has a parent.
            shown.push_back(particle->getParent() && particle->isVisible());
        }
        std::vector<bool> expected(7, false);
        // 0.165 s is passed at frame 6, so frame 5 is the last one shown. Kind 6 is seen on frames
        // 4 and 5, kind 8 on 3 to 5.
        for (int frame = c.shownAt; frame <= 5; ++frame) // 0.165 s after the start, it goes
            expected[static_cast<std::size_t>(frame - 1)] = true;
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(particle->getParent(), nullptr);
        parent->removeFromParent();
    }
    engine::NodeLoaderLibrary::destroyInstance();
    // Puts the paths back, or later tests would find real pictures where they expect none.
    files->setSearchPaths(oldPaths);
}

namespace {
// The turning glow under a date rainbow piece: the piece's one child at z 1.
engine::Node* glowOf(PeaceView* piece) {
    for (engine::Node* child : piece->getChildren())
        if (child->getLocalZOrder() == 1) return child;
    return nullptr;
}
} // namespace

TEST_F(DateLooksTest, OnlyARainbowPieceKeepsOneGlowUnderIt) {
    datePictures();
    PeaceView* piece = PeaceView::create();
    scene->addChild(piece);
    // Plain kinds as well as the other date kinds must stay without a glow.
    for (int kind : {0, 4, 6, 7}) {
        piece->kind = kind;
        piece->addUnderDatePieceEffect();
        EXPECT_EQ(glowOf(piece), nullptr) << kind;
    }
    piece->kind = 8;
    piece->addUnderDatePieceEffect();
    // The second call is the point of the count below: a piece that already has its glow gets no
    // other.
    piece->addUnderDatePieceEffect();
    int glows = 0;
    for (engine::Node* child : piece->getChildren())
        glows += child->getLocalZOrder() == 1;
    EXPECT_EQ(glows, 1);
    engine::Node* glow = glowOf(piece);
    ASSERT_NE(glow, nullptr);
    frames(11); // half a turn of 0.7425 s
    // A frame turns the glow by about 16 degrees, so a tolerance of 10 is tighter than one frame.
    EXPECT_NEAR(glow->getRotation(), 180, 10);

    piece->applyDatePiece(PIECE_KIND_DATE_RAINBOW);
    ASSERT_NE(testsupport::TestAccess::peaceImageOf(*piece), nullptr);
    // Hiding the piece has to reach both its picture and the glow, which is a separate child.
    piece->setDatePieceVisible(false);
    EXPECT_FALSE(testsupport::TestAccess::peaceImageOf(*piece)->isVisible());
    EXPECT_FALSE(glow->isVisible());
    // A kind outside the date puzzle has no date picture, and the answer is an empty path.
    EXPECT_EQ(PeaceView::getDatePieceImagePath(PIECE_KIND_HIDEOUT), "");
}
