// A deck top slot from its layout: the prince picture cut to a band below its top, the level
// badge, the leader mark and the memory-piece thumbnail, unloaded and loaded.
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

// The tags a slot gives the nodes it makes under "_clipParent".
constexpr int kClipTag = 100001, kPictureTag = 100002, kStencilTag = 100003;

constexpr std::int64_t kCardId = 42;
constexpr std::int64_t kUserPieceId = 55;

class DeckTopAssignedSlotNodeTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        iconstest::card(kCardId, 3, 2);
        iconstest::piece(300, 2);
        TUserMemoryPiece piece;
        piece.userMemoryPieceId = kUserPieceId;
        piece.memoryPieceId = 300;
        TUserMemoryPieceDao::updateEntity(piece);
    }
    void TearDown() override {
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        PrincePartsFixture::TearDown();
    }

    static TUserCard card() {
        TUserCard c;
        c.userCardId = 7;
        c.cardId = kCardId;
        c.cardLevel = 12;
        c.maxCardLevel = 20;
        return c;
    }
    static TUserMemoryPiece worn() { return TUserMemoryPieceDao::selectById(kUserPieceId); }

    // A slot with its data, scaled before it enters, on the scene at `at`.
    DeckTopAssignedSlotNode* enter(int slotNo, float scale, engine::Vec2 at = engine::Vec2(100, 20)) {
        DeckTopAssignedSlotNode* slot = DeckTopAssignedSlotNode::createNode();
        if (!slot) return nullptr;
        slot->setUserData(card(), worn(), nullptr, slotNo);
        slot->scaleSprite(scale);
        slot->setPosition(at);
        scene->addChild(slot);
        return slot;
    }
    // The card's picture, all red and taller than the band, as the cache would hold it.
    static void cardPicture(int width, int height) {
        std::vector<unsigned char> red(static_cast<std::size_t>(width * height) * 4, 0);
        for (std::size_t i = 0; i < red.size(); i += 4) {
            red[i] = 255;
            red[i + 3] = 255;
        }
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(red.data(), width, height));
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(
                      &image,
                      PelmoraResourceUtil::getCardImagePath(kCardId, PelmoraResourceUtil::CARD_IMAGE_LARGE)),
                  nullptr);
    }
    static MemopiThumbnailViewItem::Status status(DeckTopAssignedSlotNode* slot) {
        auto* thumbnail = dynamic_cast<MemopiThumbnailViewItem*>(slot->getObject("memoryPiece"));
        return thumbnail ? thumbnail->getStatus() : MemopiThumbnailViewItem::Status();
    }
};

TEST_F(DeckTopAssignedSlotNodeTest, EnteringBuildsTheClipTheBadgeAndAnEmptyPiece) {
    struct Case {
        int slotNo;
        float scale;
    };
    for (const Case& c : {Case{1, 1.0f}, Case{2, 0.8f}, Case{5, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slotNo << " scale " << c.scale);
        DeckTopAssignedSlotNode* slot = enter(c.slotNo, c.scale);
        ASSERT_NE(slot, nullptr);
        auto* placeholder = dynamic_cast<engine::Sprite*>(slot->getObject("_cardSprite"));
        ASSERT_NE(placeholder, nullptr);
        EXPECT_FALSE(placeholder->isVisible());

        engine::ClippingNode* clip = slot->getClippingNode();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getParent(), slot->getObject("_clipParent"));
        EXPECT_EQ(clip->getTag(), kClipTag);
        EXPECT_FLOAT_EQ(clip->getPositionX(), placeholder->getPositionX());
        engine::Node* stencil = clip->getStencil();
        ASSERT_NE(stencil, nullptr);
        EXPECT_EQ(stencil->getTag(), kStencilTag);
        EXPECT_FLOAT_EQ(stencil->getContentSize().width, placeholder->getContentSize().width * c.scale);
        EXPECT_FLOAT_EQ(stencil->getContentSize().height, DeckTopAssignedSlotNode::kPictureHeight);
        EXPECT_EQ(stencil->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        engine::Sprite* picture = testsupport::TestAccess::cardPictureOf(slot);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTag(), kPictureTag);
        EXPECT_EQ(picture->getTexture(), placeholder->getTexture());
        EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
        EXPECT_FLOAT_EQ(slot->getObject("_gradientNode")->getScale(), c.scale);

        // The badge stands where a text used to.
        engine::Node* levelNode = slot->getObject("levelNode");
        ASSERT_NE(levelNode, nullptr);
        ASSERT_EQ(levelNode->getChildren().size(), 1u);
        auto* badge = dynamic_cast<PrinceSmallLevelBadge*>(levelNode->getChildren().front());
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(levelLabelOf(badge), nullptr);
        EXPECT_EQ(levelLabelOf(badge)->getString(), "12");
        EXPECT_EQ(slot->getNodeVisible("leaderImage"), c.slotNo == 1);

        const MemopiThumbnailViewItem::Status s = status(slot);
        EXPECT_TRUE(s.slotFlag) << "empty on entry, the worn piece comes with the picture";
        EXPECT_EQ(s.userMemoryPieceId, 0);
        EXPECT_EQ(s.slotNo, c.slotNo);

        // What the player's dump shows: the clip in the clip parent, the badge in its holder.
        const iconstest::Dump d(slot);
        const cJSON* clipLine = d.byTag(kClipTag);
        ASSERT_NE(clipLine, nullptr);
        EXPECT_STREQ(cJSON_GetObjectItem(clipLine, "type")->valuestring, "ClippingNode");
        EXPECT_STREQ(cJSON_GetObjectItem(clipLine, "stencil")->valuestring, "Sprite");
        EXPECT_TRUE(d.has("_levelLabel"));
        slot->removeFromParent();
    }
}

TEST_F(DeckTopAssignedSlotNodeTest, EnteringAgainKeepsOneClipAndOneBadge) {
    DeckTopAssignedSlotNode* slot = enter(2, 1.0f);
    ASSERT_NE(slot, nullptr);
    slot->retain();
    slot->removeFromParent();
    scene->addChild(slot);
    slot->release();
    EXPECT_EQ(slot->getObject("_clipParent")->getChildren().size(), 1u);
    EXPECT_EQ(slot->getObject("levelNode")->getChildren().size(), 1u);
}

TEST_F(DeckTopAssignedSlotNodeTest, TheLoadedPictureShowsOnlyTheBandBelowItsTop) {
    cardPicture(60, 400);
    DeckTopAssignedSlotNode* slot = enter(2, 1.0f, engine::Vec2(100, 320));
    ASSERT_NE(slot, nullptr);
    for (const char* other : {"_gradientNode", "memoryPiece", "levelNode"})
        slot->getObject(other)->setVisible(false);
    slot->reloadTexture();
    ASSERT_TRUE(testsupport::TestAccess::cardPictureOf(slot)->isVisible());
    EXPECT_EQ(testsupport::TestAccess::cardPictureOf(slot)->getContentSize(), engine::Size(60, 400));

    std::unique_ptr<engine::Image> frame = engine::Director::getInstance()->drawFramePicture();
    ASSERT_NE(frame, nullptr);
    // The picture's top centre in the design area; design points map to frame pixels at twice
    // the size, rows from the top.
    const engine::Vec2 top = slot->getClippingNode()->convertToWorldSpace(engine::Vec2::ZERO);
    ASSERT_TRUE(top.y >= 400.0f && top.y <= 568.0f) << "the whole picture must lie on the screen";
    auto red = [&](float dx, float down) {
        const float scale = static_cast<float>(frame->getWidth()) / 320.0f;
        const int px = static_cast<int>((top.x + dx) * scale);
        const int py = static_cast<int>((568.0f - (top.y - down)) * scale);
        const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(frame->getWidth()) +
                                static_cast<std::size_t>(px)) *
                               4;
        const auto& d = frame->getData();
        return d[at] > 240 && d[at + 1] < 16 && d[at + 2] < 16;
    };
    struct Case {
        float dx, down;
        bool shown;
    } cases[] = {
        {0, 10, true},                       // just below the top edge
        {0, 320, true},                      // near the band's end
        {0, 345, false},                     // below the band: the rest of the picture is cut away
        {0, 390, false},   {-25, 100, true}, // the band is the picture's width
        {-35, 100, false},                   // beside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(red(c.dx, c.down), c.shown) << c.dx << ", " << c.down << " below the top";
}

TEST_F(DeckTopAssignedSlotNodeTest, ALoadedPictureScalesTheStencilAndWearsThePiece) {
    cardPicture(60, 400);
    DeckTopAssignedSlotNode* slot = enter(3, 0.8f);
    ASSERT_NE(slot, nullptr);
    slot->reloadTexture();
    engine::ClippingNode* clip = slot->getClippingNode();
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->getStencil()->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::cardPictureOf(slot)->getScale(), 0.8f);
    MemopiThumbnailViewItem::Status s = status(slot);
    EXPECT_EQ(s.userMemoryPieceId, kUserPieceId);
    EXPECT_FALSE(s.slotFlag);

    // Keeping the picture only empties the piece; dropping it hides it and lets its texture go.
    const engine::Texture2D* loaded = testsupport::TestAccess::cardPictureOf(slot)->getTexture();
    slot->releaseTexture(true);
    EXPECT_TRUE(testsupport::TestAccess::cardPictureOf(slot)->isVisible());
    EXPECT_EQ(testsupport::TestAccess::cardPictureOf(slot)->getTexture(), loaded);
    EXPECT_EQ(status(slot).userMemoryPieceId, 0);
    slot->releaseTexture(false);
    EXPECT_FALSE(testsupport::TestAccess::cardPictureOf(slot)->isVisible());
    EXPECT_NE(testsupport::TestAccess::cardPictureOf(slot)->getTexture(), loaded);
}

TEST_F(DeckTopAssignedSlotNodeTest, EdgesBeforeEnteringAndWithoutMembers) {
    // A picture before the slot entered has no clip to go to: only the piece is shown.
    cardPicture(60, 400);
    DeckTopAssignedSlotNode* slot = DeckTopAssignedSlotNode::createNode();
    ASSERT_NE(slot, nullptr);
    slot->setUserData(card(), worn(), nullptr, 2);
    slot->reloadTexture();
    EXPECT_EQ(slot->getClippingNode(), nullptr);
    EXPECT_EQ(status(slot).userMemoryPieceId, kUserPieceId);

    // A picture that does not load still takes the slot: the blank texture, scaled and shown,
    // so no earlier prince's picture stays behind.
    TUserCard missing = card();
    missing.cardId = 999;
    DeckTopAssignedSlotNode* other = DeckTopAssignedSlotNode::createNode();
    ASSERT_NE(other, nullptr);
    other->setUserData(missing, TUserMemoryPiece(), nullptr, 4);
    scene->addChild(other);
    other->scaleSprite(0.75f);
    other->reloadTexture();
    engine::Sprite* blank = engine::Sprite::create();
    ASSERT_NE(blank, nullptr);
    blank->setTexture(nullptr); // the engine's blank texture
    EXPECT_EQ(testsupport::TestAccess::cardPictureOf(other)->getTexture(), blank->getTexture());
    EXPECT_TRUE(testsupport::TestAccess::cardPictureOf(other)->isVisible());
    EXPECT_FLOAT_EQ(testsupport::TestAccess::cardPictureOf(other)->getScale(),
                    testsupport::TestAccess::spriteScaleOf(*other));

    // No placeholder to scale: the scale stays, and entering makes a clip that goes nowhere.
    DeckTopAssignedSlotNode* bare = DeckTopAssignedSlotNode::create();
    ASSERT_NE(bare, nullptr);
    bare->scaleSprite(0.5f);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::spriteScaleOf(*bare), 1.0f);
    scene->addChild(bare);
    EXPECT_EQ(bare->getClippingNode(), nullptr);
    bare->releaseTexture(false);
}

} // namespace
