#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"

namespace {

class PopupBuilderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        old = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(old);
        EngineFixture::TearDown();
    }
    std::vector<std::string> old;
};

TEST_F(PopupBuilderTest, TwoButtonsInOrderAndSelfRemovalAfterClosing) {
    std::vector<std::string> pressed;
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createDoubleButtonPopup(
        "", "a\\nb", "OK", [&](PelmoraPopupBase*) { pressed.push_back("first"); }, "Cancel",
        [&](PelmoraPopupBase* p) {
            pressed.push_back("second");
            p->close();
        },
        "pelmora-popup-Test");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "pelmora-popup-Test");
    EXPECT_EQ(popup->getTexts(), std::vector<std::string>{"a\nb"}); // no title line
    auto& buttons = popup->getFirstButtonGroup()->getButtons();
    ASSERT_EQ(buttons.size(), 2u);
    auto image = [](PopupButton* b) {
        auto* bg = b->getButtonObj()->getBackgroundSpriteForState(engine::Control::State::NORMAL);
        return bg && bg->getSprite() && bg->getSprite()->getTexture()
                   ? bg->getSprite()->getTexture()->getPath()
                   : std::string();
    };
    EXPECT_NE(image(buttons[0]).find("images/ui/btn_00007.png"), std::string::npos);
    EXPECT_NE(image(buttons[1]).find("images/ui/btn_00004.png"), std::string::npos);
    EXPECT_EQ(popup->getButtonLabels(), (std::vector<std::string>{"OK", "Cancel"}));
    scene->addChild(popup);
    popup->open();
    frames(20);
    popup->pressButton(0);
    frames(2);
    popup->pressButton(1);
    frames(30);
    EXPECT_EQ(pressed, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(scene->getChildByName("pelmora-popup-Test"), nullptr);
}

TEST_F(PopupBuilderTest, OneButtonKeepsTheMessageAsGiven) {
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createSingleButtonPopup("Title", "a\\nb", "OK", nullptr,
                                                                            "p", engine::Color3B(255, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTexts(), (std::vector<std::string>{"Title", "a\\nb"}));
    EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{"OK"});
}

} // namespace
