// The hideout caption read from its layout: presses reach the screen only while the buttons
// are on (the left one not during the first-visit tutorial), the show and hide timelines
// report their ends by name, the right button's types, and the level strip with its gauge.
#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs a HideoutCaption loaded from its real layout inside the engine fixture and watches what it
// tells its delegate. The recorder turns delegate calls into words in one list, so a single
// comparison checks which calls came, how many and in what order. The fixture hooks the recorder
// up in SetUp, and the tests then press, play timelines, switch button types or store rows before
// reading the list or the layout's nodes.
struct Recorder : HideoutCaptionDelegate {
    std::vector<std::string> calls;
    void pressedBack(HideoutCaption*) override { calls.push_back("back"); }
    void pressedRight(HideoutCaption*) override { calls.push_back("right"); }
    void onCompletedAnimationShow(HideoutCaption*) override { calls.push_back("shown"); }
    void onCompletedAnimationHide(HideoutCaption*) override { calls.push_back("hidden"); }
};

class HideoutCaptionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // The custom classes must be registered before loadUI, or the layout's root could not come
        // back as a HideoutCaption and the cast below would give null.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The level strip test stores its rows under this same account id, so the two must be
        // changed together.
        PlatformUtils::set64AccoutId("100001");
        caption = dynamic_cast<HideoutCaption*>(PartsBase::loadUI("ccbi/parts/hideout/HideoutCaption"));
        ASSERT_NE(caption.get(), nullptr);
        scene->addChild(caption.get());
        caption->setDelegate(&recorder);
    }
    void TearDown() override {
        // A fatal failure in SetUp skips the test body but still runs TearDown, so caption can be
        // null here. The caption leaves the scene and its reference is dropped before the engine
        // fixture is torn down.
        if (caption) caption->removeFromParent();
        caption = nullptr;
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    // The name must be one the layout binds, because the node is used without a null check.
    bool visible(const char* member) { return caption->getObject(member)->isVisible(); }

    Recorder recorder;
    engine::RefPtr<HideoutCaption> caption;
};

TEST_F(HideoutCaptionTest, PressesReachTheScreenOnlyWhileAllowed) {
    constexpr unsigned kUp = PartsBase::kTouchUpInside;
    caption->pressedBack(nullptr, kUp);
    caption->pressedRight(nullptr, kUp);
    caption->pressedBack(nullptr, PartsBase::kTouchUpOutside); // a drag off the button
    caption->setButtonEnable(false);
    caption->pressedBack(nullptr, kUp);
    caption->pressedRight(nullptr, kUp);
    // Five presses leave two entries: the drag off the button and the two presses made while the
    // buttons were off add nothing.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"back", "right"}));

    // The first-visit tutorial (144 not finished) leaves only the right button alive.
    recorder.calls.clear();
    // Buttons go back on first, so that the tutorial alone can explain the missing back press
    // below.
    caption->setButtonEnable(true);
    MTutorial tutorial;
    tutorial.tutorialId = 144;
    MTutorialDao::updateEntity(tutorial);
    caption->pressedBack(nullptr, kUp);
    caption->pressedRight(nullptr, kUp);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"right"}));
}

TEST_F(HideoutCaptionTest, TimelineEndsReportedByName) {
    caption->show();
    frames(15);
    caption->hide();
    frames(15);
    // This timeline also gets its frames to end, but the exact comparison below leaves no room for
    // a third entry: its name maps to neither callback.
    caption->runAnimationsForSequenceNamed("Default Timeline", 0);
    frames(15);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shown", "hidden"}));
    // With the delegate cleared, the end of the show timeline has to pass without a call through
    // null; reaching the end of the test is the check.
    caption->setDelegate(nullptr);
    caption->show();
    frames(15); // no screen: nothing to call
}

TEST_F(HideoutCaptionTest, ButtonTypesShowTheirNodes) {
    caption->setLeftButtonType(HideoutCaption::LeftButtonType::Top);
    caption->setRightButtonType(HideoutCaption::RightButtonType::Menu);
    EXPECT_TRUE(visible("_topButtonNode"));
    EXPECT_FALSE(visible("_backButtonNode"));
    EXPECT_TRUE(visible("_rightButtonNode"));
    EXPECT_TRUE(visible("_menuButtonNode"));
    EXPECT_FALSE(visible("_princeChangeButtonNode"));
    caption->setRightButtonType(HideoutCaption::RightButtonType::None);
    EXPECT_FALSE(visible("_rightButtonNode"));
    EXPECT_FALSE(visible("_menuButtonNode"));
    EXPECT_FALSE(visible("_princeChangeButtonNode"));
    // A value that is neither Top nor another handled type must hide both left nodes, rather than
    // leave the Top node from the earlier call on.
    caption->setLeftButtonType(static_cast<HideoutCaption::LeftButtonType>(5));
    EXPECT_FALSE(visible("_topButtonNode"));
    EXPECT_FALSE(visible("_backButtonNode"));
}

TEST_F(HideoutCaptionTest, LevelStripUsesTheLayoutTextAsItsFormat) {
    EXPECT_FALSE(visible("_bottomInfoNode"));
    TAccountHideout hideout;
    hideout.accountId = 100001;
    // This id leads to the prince row stored below, whose level 3 becomes the "Lv.3" expected at
    // the end.
    hideout.setCharacterId = "c001";
    TAccountHideoutDao::updateEntity(hideout);
    TAccountHideoutPrince prince;
    prince.accountId = 100001;
    prince.characterId = "c001";
    prince.dearnessLevel = 3;
    TAccountHideoutPrinceDao::updateEntity(prince);
    caption->showBottomInfoNode();
    caption->showBottomInfoNode(); // the format is the layout's, not the text shown
    EXPECT_TRUE(visible("_bottomInfoNode"));
    EXPECT_EQ(dynamic_cast<engine::Label*>(caption->getObject("_levelLabel"))->getString(), "Lv.3");
}

// A title wider than the caption moves down and shrinks to the small font; a later short title
// keeps that place and size.
TEST_F(HideoutCaptionTest, ALongTitleShrinksAndAShortOneKeepsTheShrink) {
    auto* label = dynamic_cast<engine::Label*>(caption->getObject("_captionTitleLabel"));
    ASSERT_NE(label, nullptr);
    // Place, scale and font size are taken before a title is set, so they are the layout's own
    // values.
    const float y = label->getPositionY();
    const float scale = label->getScale();
    const float font = label->getSystemFontSize();
    // The font size is a divisor in the expected scale below.
    ASSERT_GT(font, 0.f);
    caption->setCaptionTitle("Room");
    ASSERT_LE(label->getContentSize().width, 154.0f);
    EXPECT_FLOAT_EQ(label->getPositionY(), y);
    EXPECT_FLOAT_EQ(label->getScale(), scale);
    caption->setCaptionTitle(std::string(60, 'W'));
    // The measured width is still above 154 after the shrink, so the title is made smaller by the
    // node's scale and not by a new font size. With a layout font of 22, for example, the scale
    // would be 11 / 22 = 0.5.
    ASSERT_GT(label->getContentSize().width, 154.0f);
    EXPECT_FLOAT_EQ(label->getPositionY(), -9.0f);
    EXPECT_FLOAT_EQ(label->getScale(), 11.0f / font);
    caption->setCaptionTitle("Room");
    EXPECT_FLOAT_EQ(label->getPositionY(), -9.0f);
    EXPECT_FLOAT_EQ(label->getScale(), 11.0f / font);
}

} // namespace
