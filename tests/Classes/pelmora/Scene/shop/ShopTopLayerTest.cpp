// The shop top's back key: the screen's own popup first, then the coin stamina popup at the
// scene's root (closed without a sound), then the item stamina popup or the reminder (with the
// back cue), and only with none of them open the way home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/actions/ActionInstant.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

using namespace std::chrono_literals;

class ShopTopLayerTest : public screenfixture::ScreenRequestTest {};

TEST_F(ShopTopLayerTest, TheBackKeyClosesTheTopmostPopupInItsOrderAndLeavesLast) {
    SoundCues cues;
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    frames(30);
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    // Stand-ins for the popups, each under the name and parent the key looks for.
    auto place = [](engine::Node* parent, const char* name) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    };
    place(root, "pelmora-popup-CommonRemindPopup");
    place(top, "pelmora-popup-QuestStaminaRecoverConfirmPopup");
    place(root, "pelmora-popup");
    top->viewSingleButtonPopup("message", "OK", engine::CallFunc::create([] {}), "");
    frames(30);
    ASSERT_TRUE(top->getCurrentPopup() && top->getCurrentPopup()->isOpen());
    cues.started();

    const struct {
        const char* closed; // the node gone after this press; "" for the screen's popup
        engine::Node* parent;
        std::vector<std::string> cues;
    } presses[] = {
        {"", nullptr, {}},
        {"pelmora-popup", root, {}},
        {"pelmora-popup-QuestStaminaRecoverConfirmPopup", top, {"11002"}},
        {"pelmora-popup-CommonRemindPopup", root, {"11002"}},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(*p.closed ? p.closed : "the screen's popup");
        top->keyBackClicked(nullptr);
        frames(30);
        if (p.parent) {
            EXPECT_EQ(p.parent->getChildByName(p.closed), nullptr);
        } else {
            EXPECT_FALSE(top->getCurrentPopup() && top->getCurrentPopup()->isOpen());
        }
        EXPECT_TRUE(manager->types.empty()) << "the shop top stays";
        if (p.parent) {
            EXPECT_EQ(cues.started(), p.cues);
        }
    }
    cues.started();
    top->keyBackClicked(nullptr);
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 10s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    top->removeFromParent();
}

// The beginner sale's time left: hours past a whole hour, else minutes, never below 0.
TEST(ShopTopLayerTexts, TheBeginnerTimeLeftIsInHoursPastAnHourElseInMinutes) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const struct {
        long long seconds;
        const char *first, *second, *value;
    } cases[] = {
        {3601, "10287", "10288", "1"}, {3600, "10289", "10290", "60"}, {7200 + 59, "10287", "10288", "2"},
        {59, "10289", "10290", "0"},   {0, "10289", "10290", "0"},     {-500, "10289", "10290", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ShopTopLayer::remainTimeText(c.seconds, false), texts->getCNLang(c.first, "1", c.value));
        EXPECT_EQ(ShopTopLayer::remainTimeText(c.seconds, true), texts->getCNLang(c.second, "1", c.value));
    }
}

// A button stores where it leads; the scene changes only once the caption has hidden.
TEST_F(ShopTopLayerTest, AButtonLeavesOnlyWhenTheCaptionHasHidden) {
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    frames(30);
    top->onClickedBtnToItemShop(nullptr, 32);
    EXPECT_TRUE(manager->types.empty()) << "the caption hides first";
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 10s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_ITEM});
    top->removeFromParent();
}

} // namespace
