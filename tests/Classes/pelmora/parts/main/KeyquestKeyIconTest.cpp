// The key item's picture keeps the blending its layout gave each sprite; the training quest
// marker does nothing until it has somewhere to lead.
#include "Classes/pelmora/parts/main/KeyquestKeyIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/main/TrainingQuestAppearNode.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"

namespace {

// The search path leads to the test fixtures' pictures, not to the app's resources, and is
// restored afterwards because other tests share it.
class KeyquestKeyIconTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        engine::FileUtils::getInstance()->setSearchPaths({src + "/tests/fixtures/Classes/pelmora/"});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
    }
    std::vector<std::string> oldSearchPaths;
};

TEST_F(KeyquestKeyIconTest, ANewIconKeepsEachSpritesBlending) {
    KeyquestKeyIcon* icon = KeyquestKeyIcon::create();
    engine::Sprite* glow = engine::Sprite::create();
    engine::Sprite* plain = engine::Sprite::create();
    // Set before the sprite is bound and before the picture arrives, so the check at the end shows
    // that taking a texture did not reset it to the default.
    glow->setBlendFunc(engine::BlendFunc::ADDITIVE);
    ASSERT_TRUE(icon->onAssignCCBMemberVariable(icon, "_itemSprite1", glow));
    ASSERT_TRUE(icon->onAssignCCBMemberVariable(icon, "_itemSprite2", plain));
    icon->addChild(glow);
    icon->addChild(plain);
    scene->addChild(icon);
    icon->setIconImage("images/ui/btn_00004.png");
    ASSERT_NE(glow->getTexture(), nullptr);
    // One picture goes to both sprites as the same texture object, so only their blending tells
    // them apart.
    EXPECT_EQ(glow->getTexture(), plain->getTexture());
    EXPECT_EQ(glow->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(plain->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

// A member that is no sprite is reported and left empty; the picture still reaches the other.
TEST_F(KeyquestKeyIconTest, AMemberThatIsNoSpriteIsReportedAndTheOtherStillTakesThePicture) {
    // Created before the first binding, because it has to be listening when the report is made.
    ErrorLines errors;
    KeyquestKeyIcon* icon = KeyquestKeyIcon::create();
    engine::Sprite* plain = engine::Sprite::create();
    // The result is still true: the name is one the icon knows, even though the node is of the
    // wrong kind.
    EXPECT_TRUE(icon->onAssignCCBMemberVariable(icon, "_itemSprite1", engine::Node::create()));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], KeyquestKeyIcon::kSource)) << errors.lines[0];
    EXPECT_TRUE(icon->onAssignCCBMemberVariable(icon, "_itemSprite2", plain));
    // An unknown name is different: it is turned down with false and makes no report, so the count
    // stays at one.
    EXPECT_FALSE(icon->onAssignCCBMemberVariable(icon, "_itemSprite3", engine::Sprite::create()));
    EXPECT_EQ(errors.lines.size(), 1u);
    icon->setIconImage("images/ui/btn_00004.png");
    // The first member is empty at this point, so setIconImage must step over it to reach this
    // sprite.
    EXPECT_NE(plain->getTexture(), nullptr);
}

TEST_F(KeyquestKeyIconTest, TheTrainingMarkerLeadsNowhereUntilItsCallbackIsSet) {
    TrainingQuestAppearNode* marker = TrainingQuestAppearNode::create();
    ASSERT_NE(marker->onResolveCCBCCControlSelector(marker, "onClickedButton"), nullptr);
    // The name has to match in full; a shorter one finds no handler.
    EXPECT_EQ(marker->onResolveCCBCCControlSelector(marker, "onClicked"), nullptr);
    // A press before a callback exists must pass without a crash, and it is not made up for later:
    // taps ends at 1.
    marker->onClickedButton(nullptr, 0);
    int taps = 0;
    marker->setCallbackOnButton([&taps] { ++taps; });
    marker->onClickedButton(nullptr, 0);
    EXPECT_EQ(taps, 1);
}

} // namespace
