/*
 * Builds popups from code through the one-button and two-button factories and checks their texts,
 * captions, images, press order and touch handling. The fixture swaps the engine's search paths
 * for the test layouts, and the last test adds the app's resources on top. A popup is made first,
 * then added to the scene, opened and given some frames before buttons are pressed or taps are
 * sent. The button callbacks write to local vectors, which the tests compare with the expected
 * order.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"

namespace {

class PopupBuilderTest : public EngineFixture {
protected:
    // The search paths belong to a shared FileUtils instance, so the current list is saved before
    // it is replaced. TearDown puts it back; otherwise later tests would look for their files in
    // these fixtures.
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable the paths start at ".", so the tests then have to be run from the
        // source root.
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
    // The message holds a backslash followed by the letter n, two characters. The two-button
    // factory turns them into a real line break, which is why the expected text is "a\nb". The
    // empty title adds no text line.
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
    const auto buttons = popup->getFirstButtonGroup()->getButtonList();
    ASSERT_EQ(buttons.size(), 2u);
    // Returns an empty string when a link on the way to the texture is missing, so the checks
    // below fail cleanly instead of following a null pointer.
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
    // The first callback leaves the popup open, so the second button can still be pressed. That
    // one closes it, and after the frames below the popup has left the scene, so it is looked up
    // by name and not through the old pointer.
    popup->pressButton(1);
    frames(30);
    EXPECT_EQ(pressed, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(scene->getChildByName("pelmora-popup-Test"), nullptr);
}

TEST_F(PopupBuilderTest, OneButtonKeepsTheMessageAsGiven) {
    // Unlike the two-button factory, this one keeps the backslash and the n as they are, so the
    // same message comes back unchanged after the title.
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createSingleButtonPopup("Title", "a\\nb", "OK", nullptr,
                                                                            "p", engine::Color3B(255, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTexts(), (std::vector<std::string>{"Title", "a\\nb"}));
    EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{"OK"});
}

// The popup every screen builds from code, read from the app's own layout: a dimming
// layer over the design area behind a frame that fits the column of items, and only
// touches ending outside that frame reach the outside-touch action.
TEST_F(PopupBuilderTest, TheAppLayoutFramesTheBodyAndTellsTouchesOutsideIt) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createDoubleButtonPopup(
        "", "message", "OK", nullptr, "Cancel", nullptr, "pelmora-popup-Test");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getBackground(), nullptr);
    ASSERT_NE(popup->getFrame(), nullptr);
    ASSERT_NE(popup->getBase(), popup);
    // The popup's origin is the centre of the design area. From (-160, -284) a layer of 320 x 568
    // reaches to (160, 284) and so covers the area completely.
    EXPECT_EQ(popup->getBackground()->getPosition(), engine::Vec2(-160, -284));
    EXPECT_EQ(popup->getBackground()->getContentSize(), engine::Size(320, 568));
    EXPECT_EQ(popup->getFrame()->getParent(), popup->getBase());
    EXPECT_EQ(popup->getChildren().front(), popup->getBackground()) << "the dim layer lies behind the window";

    std::vector<engine::Vec2> outside;
    popup->setCallbackOnTouchedOutOfFrame(
        [&](engine::Touch* t, engine::Event*) { outside.push_back(t->getLocation()); });
    scene->addChild(popup, 2147483646);
    popup->open();
    frames(20);
    ASSERT_EQ(popup->getState(), PelmoraPopupBase::kOpen);

    // The message line, 15 above the button row, inside 25 of margin each way.
    const float message = popup->getItems()[0]->getItemContentSize().height;
    ASSERT_GT(message, 0.f);
    const float h = 25 + message + 25 + PelmoraPopupBase::kButtonHeight + 25;
    EXPECT_EQ(popup->getFrame()->getContentSize(), engine::Size(300, h));
    EXPECT_EQ(popup->getFrame()->getPosition(), engine::Vec2::ZERO) << "the frame is only resized";

    // The popup's centre lies at y 284 on the screen, and the frame is 300 wide around x 160, from
    // 10 to 310. That is why x 11 and 309 count as inside while 9 and 311 count as outside.
    const float top = 284 + h / 2, bottom = 284 - h / 2;
    struct Case {
        engine::Vec2 at;
        bool out;
    } cases[] = {
        {{160, top - 25 - message / 2}, false},
        {{11, top - 1}, false},
        {{309, bottom + 1}, false},
        {{160, top + 2}, true},
        {{160, bottom - 2}, true},
        {{9, 284}, true},
        {{311, 284}, true},
        {{5, 5}, true},
    };
    std::vector<engine::Vec2> expected;
    // Just the outside points are collected, in tap order. Comparing the whole vectors therefore
    // catches a missed touch, an extra one and a wrong position alike.
    for (const Case& c : cases) {
        engine::input::tap(c.at.x, c.at.y);
        if (c.out) expected.push_back(c.at);
    }
    EXPECT_EQ(outside, expected);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen) << "the base itself closes on nothing";
}

} // namespace
