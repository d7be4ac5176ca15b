// A support top slot from its own layout: the larger window, the outfit's picture, a
// dropped picture that stays in the texture cache until the screen sweeps unused textures,
// and a picture loaded in the background that reaches the slot even once it is off the screen.
#include "Classes/CN/support/SupportTopAssignedSlotNode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr std::int64_t kCardId = 42;
constexpr std::int64_t kStyleId = 77;

class SupportTopAssignedSlotNodeTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        iconstest::card(kCardId, 3, 2);
    }
    SupportTopAssignedSlotNode* enter(std::int64_t styleId, int slotNo) {
        SupportTopAssignedSlotNode* slot = SupportTopAssignedSlotNode::createNode();
        if (!slot) return nullptr;
        TUserCard card;
        card.userCardId = 7;
        card.cardId = kCardId;
        card.princeStyleId = styleId;
        card.cardLevel = 12;
        slot->setUserCard(card, TUserMemoryPiece(), nullptr, slotNo);
        scene->addChild(slot);
        return slot;
    }
    // A picture under the large-picture key of the id, as the download would leave it.
    static engine::Texture2D* picture(std::int64_t id) {
        std::vector<unsigned char> px(60 * 400 * 4, 255);
        engine::Image image;
        if (!image.initWithRawData(px.data(), 60, 400)) return nullptr;
        return engine::TextureCache::getInstance()->addImage(
            &image, PelmoraResourceUtil::getCardImagePath(id, PelmoraResourceUtil::CARD_IMAGE_LARGE));
    }
};

TEST_F(SupportTopAssignedSlotNodeTest, TheWindowIsTheLargerOneAndTheLeaderMarkStaysHidden) {
    SupportTopAssignedSlotNode* slot = enter(0, 1);
    ASSERT_NE(slot, nullptr);
    auto* placeholder = dynamic_cast<engine::Sprite*>(slot->getObject("_cardSprite"));
    ASSERT_NE(placeholder, nullptr);
    const float w = placeholder->getContentSize().width;
    ASSERT_GT(w, 0.0f);
    engine::ClippingNode* clip = slot->getClippingNode();
    ASSERT_NE(clip, nullptr);
    engine::Node* stencil = clip->getStencil();
    ASSERT_NE(stencil, nullptr);
    EXPECT_FLOAT_EQ(stencil->getContentSize().width, w * 1.2f);
    EXPECT_FLOAT_EQ(stencil->getContentSize().height, 332.0f);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::cardPictureOf(slot)->getScale(), 1.2f);
    EXPECT_FALSE(slot->getNodeVisible("leaderImage")) << "slot 1 lends no leader";

    ASSERT_NE(picture(kCardId), nullptr);
    slot->reloadTexture();
    EXPECT_FLOAT_EQ(stencil->getContentSize().width * stencil->getScaleX(), w * 1.44f);
}

// A member the layout names again: the slot takes the later node and lets the earlier one go
// (the name map keeps the first); a node of another kind binds as none.
TEST_F(SupportTopAssignedSlotNodeTest, AMemberBoundAgainTakesTheLaterNode) {
    engine::RefPtr<SupportTopAssignedSlotNode> slot(SupportTopAssignedSlotNode::createNode());
    ASSERT_NE(slot, nullptr);
    engine::RefPtr<engine::Node> earlier(slot->getObject("levelNode"));
    ASSERT_NE(earlier, nullptr);
    const unsigned held = earlier->getReferenceCount();
    engine::Node* later = engine::Node::create();
    EXPECT_TRUE(slot->onAssignCCBMemberVariable(slot.get(), "levelNode", later));
    EXPECT_EQ(earlier->getReferenceCount(), held - 1);
    EXPECT_EQ(slot->getObject("levelNode"), earlier.get()) << "the map's first node stays";
    EXPECT_TRUE(slot->onAssignCCBMemberVariable(slot.get(), "_cardSprite", later));
    EXPECT_FALSE(slot->onAssignCCBMemberVariable(slot.get(), "someOtherName", later));
    slot->scaleSprite(2.0f);
    TUserCard card;
    card.userCardId = 7;
    card.cardId = kCardId;
    slot->setUserCard(card, TUserMemoryPiece(), nullptr, 2);
    scene->addChild(slot.get());
    EXPECT_NE(later->getChildByTag(100004), nullptr) << "the level badge goes to the later node";
    EXPECT_TRUE(later->isVisible());
    EXPECT_EQ(earlier->getChildByTag(100004), nullptr);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::cardPictureOf(slot.get())->getScale(), 1.2f)
        << "without a sprite the scale is not taken";
    slot->removeFromParent();
}

// The outfit's picture is the one loaded; dropping it hides the picture and leaves the
// texture to the cache; loading again shows it again.
TEST_F(SupportTopAssignedSlotNodeTest, APictureDroppedStaysCachedAndComesBack) {
    struct Case {
        std::int64_t styleId;
        std::int64_t shownId;
    };
    for (const Case& c : {Case{0, kCardId}, Case{kStyleId, kStyleId}}) {
        SCOPED_TRACE(c.styleId);
        engine::Texture2D* own = picture(c.shownId);
        ASSERT_NE(own, nullptr);
        SupportTopAssignedSlotNode* slot = enter(c.styleId, 3);
        ASSERT_NE(slot, nullptr);
        slot->reloadTexture();
        engine::Sprite* shown = testsupport::TestAccess::cardPictureOf(slot);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getTexture(), own);
        EXPECT_TRUE(shown->isVisible());

        slot->releaseTexture(true);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getTexture(), own);

        const std::string key =
            PelmoraResourceUtil::getCardImagePath(c.shownId, PelmoraResourceUtil::CARD_IMAGE_LARGE);
        slot->releaseTexture(false);
        EXPECT_FALSE(shown->isVisible());
        EXPECT_NE(shown->getTexture(), own);
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(key), own) << "the cache frees it";

        slot->reloadTexture();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getTexture(), own);
        slot->removeFromParent();
    }
}

// The background load answers on a later frame, also after the picture was dropped; the slot
// is held until then, so one the page took off meanwhile still gets its picture.
TEST_F(SupportTopAssignedSlotNodeTest, ABackgroundPictureReachesTheSlotAlsoWhenTakenOff) {
    testsupport::TempDir dir("slot-pictures");
    const std::string key =
        PelmoraResourceUtil::getCardImagePath(kCardId, PelmoraResourceUtil::CARD_IMAGE_LARGE);
    std::filesystem::create_directories(std::filesystem::path(dir.file(key)).parent_path());
    std::vector<unsigned char> px(60 * 400 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 60, 400));
    ASSERT_TRUE(image.saveToFile(dir.file(key)));
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (bool takenOff : {false, true}) {
        SCOPED_TRACE(takenOff ? "taken off" : "on the screen");
        ASSERT_EQ(cache->getTextureForKey(key), nullptr) << "the load must go to the background";
        SupportTopAssignedSlotNode* slot = enter(0, 2);
        ASSERT_NE(slot, nullptr);
        frames(1); // the screen is the slot's only holder now
        slot->releaseTexture(false);
        engine::RefPtr<engine::Sprite> shown(testsupport::TestAccess::cardPictureOf(slot));
        ASSERT_TRUE(shown);
        ASSERT_FALSE(shown->isVisible());
        slot->reloadTextureAsync();
        EXPECT_FALSE(shown->isVisible()) << "nothing arrives before a frame";
        if (takenOff) slot->removeFromParent();
        for (int i = 0; i < 400 && !shown->isVisible(); ++i) {
            frames(1);
            if (!shown->isVisible()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(shown->isVisible());
        EXPECT_NE(shown->getTexture(), nullptr);
        EXPECT_EQ(shown->getTexture(), cache->getTextureForKey(key));
        if (!takenOff) slot->removeFromParent();
        frames(1);
        cache->removeTextureForKey(key);
    }
}

} // namespace
