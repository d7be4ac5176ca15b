// A sheet's panel and button from the app's layouts: the children of each state, a reward
// name that would leave its folder refused, the end of the clear animation, and the button
// that stays off after a click until it is turned on again.
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"

namespace {

class MissionPanelPartsTest : public CustomClassPartsFixture {
protected:
    // The search paths are set after the base class has done its own set-up. The resources folder
    // is found from PELMORA_SOURCE_DIR, or from the working directory when that is unset.
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    // The state comes as a plain int so that a test can also pass a value such as -1. The panel
    // joins the scene before its view is built.
    MissionPanelParts* panel(int state) {
        MissionPanelParts* p = MissionPanelParts::create();
        scene->addChild(p);
        p->setPanelView(static_cast<MissionPanelParts::MissionPanelState>(state));
        return p;
    }
};

TEST_F(MissionPanelPartsTest, ChildrenOfEachState) {
    struct Case {
        int state;
        bool panelLayout, clearedOverlay;
    };
    // States 0 and 1 have the panel layout alone, and state 2 adds the cleared overlay on top of
    // it. State 3 and the unknown -1 build neither child, yet getState still returns the value
    // that was set.
    for (const Case& c : {Case{0, true, false}, Case{1, true, false}, Case{2, true, true},
                          Case{3, false, false}, Case{-1, false, false}}) {
        MissionPanelParts* p = panel(c.state);
        EXPECT_EQ(p->getState(), c.state);
        EXPECT_EQ(p->getChildByTag(MissionPanelParts::kPanelTag) != nullptr, c.panelLayout) << c.state;
        EXPECT_EQ(p->getChildByTag(MissionPanelParts::kClearTag) != nullptr, c.clearedOverlay) << c.state;
    }
}

TEST_F(MissionPanelPartsTest, TapsTheClearAnimationAndTheRewardName) {
    MissionPanelParts* p = panel(1);
    int taps = 0;
    // The handler is called directly with a null sender, which this part accepts: the same call
    // counts as a tap once a callback is set.
    p->onClickedSelectButton(nullptr, 32); // no callback: nothing
    p->setCallbackOnSelect([&](MissionPanelParts*) { ++taps; });
    p->onClickedSelectButton(nullptr, 32);
    EXPECT_EQ(taps, 1);
    const std::size_t before = p->getChildrenCount();
    p->setRewardImage("../../../etc/passwd"); // refused, and nothing breaks
    EXPECT_EQ(p->getChildrenCount(), before);

    // The end of the timeline is reported by hand here. It leaves the panel in
    // PANEL_STATE_NEW_CLEAR; PANEL_STATE_CLEAR is expected only after startClearAnimation has run.
    p->completedAnimationSequenceNamed("Default Timeline");
    EXPECT_EQ(p->getState(), MissionPanelParts::PANEL_STATE_NEW_CLEAR);
    int done = 0;
    // Set before the animation starts, so that its end finds the callback; after 1.5 seconds it
    // must have run exactly once.
    p->setCallBackCompleteClearAnime([&] { ++done; });
    p->startClearAnimation();
    seconds(1.5f);
    EXPECT_EQ(p->getState(), MissionPanelParts::PANEL_STATE_CLEAR);
    EXPECT_EQ(done, 1);
}

// The reward picture lies under "images/ui/", in a subfolder too; only a name that would leave
// the folder is refused. A cleared panel adds its get mark with the picture, refused or not.
TEST_F(MissionPanelPartsTest, TheRewardPictureMayLieInASubfolderOfItsFolder) {
    // "images/outside.png" really exists, one level above "images/ui/". A case that adds no
    // picture for "../outside.png" therefore shows the name being refused, not a file that could
    // not be found.
    testsupport::TempDir tmp{"pelmora-panel-reward"};
    for (const char* name : {"images/ui/plain.png", "images/ui/sub/inner.png", "images/outside.png",
                             "images/ui/txt_00026.png"}) {
        std::filesystem::create_directories(std::filesystem::path(tmp.path() + "/" + name).parent_path());
        // An 8 by 8 picture at 4 bytes a pixel takes 256 bytes, all 255: opaque white.
        std::vector<unsigned char> rgba(8 * 8 * 4, 255);
        engine::Image image;
        image.initWithRawData(rgba.data(), 8, 8);
        image.saveToFile(tmp.path() + "/" + name);
    }
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The temporary folder comes first so that its pictures are looked up before the app's own.
    // The resources folder stays in the list because the panels still load their layouts from it.
    engine::FileUtils::getInstance()->setSearchPaths(
        {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
    // The last field is the number of children setRewardImage adds. In state 1 that is the picture
    // alone, or nothing for a refused or empty name. In state 2 the get mark comes on top: 2 with
    // "plain.png", 1 with "../outside.png".
    struct Case {
        const char* name;
        int state;
        std::size_t added;
    } cases[] = {
        {"plain.png", 1, 1}, {"sub/inner.png", 1, 1}, {"../outside.png", 1, 0},
        {"", 1, 0},          {"plain.png", 2, 2},     {"../outside.png", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in state " << c.state);
        MissionPanelParts* p = panel(c.state);
        // Counted after the view is built, because state 2 starts with more children than state 1;
        // only the difference is compared.
        const std::size_t before = p->getChildrenCount();
        p->setRewardImage(c.name);
        EXPECT_EQ(p->getChildrenCount(), before + c.added);
    }
}

// Type 0 is the OK button; any other the notice button.
TEST_F(MissionPanelPartsTest, TheButtonTypeChoosesItsLabel) {
    // Types 1 and 2 must look the same, and exactly one of the two label nodes is visible for each
    // type.
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        auto* button = dynamic_cast<MissionPanelButton*>(PartsBase::loadUI(MissionPanelButton::kLayout));
        ASSERT_NE(button, nullptr);
        scene->addChild(button);
        button->setButtonType(static_cast<MissionPanelButton::MissionButtonType>(type));
        engine::Node* ok = testsupport::findNamed(button, "_okButtonNode");
        engine::Node* notice = testsupport::findNamed(button, "_attensionButtonNode");
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(ok->isVisible(), type == 0);
        EXPECT_EQ(notice->isVisible(), type != 0);
    }
}

TEST_F(MissionPanelPartsTest, TheButtonStaysOffAfterAClick) {
    auto* button = dynamic_cast<MissionPanelButton*>(PartsBase::loadUI(MissionPanelButton::kLayout));
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    ASSERT_NE(button->getButtonObj(), nullptr);
    button->setButtonType(static_cast<MissionPanelButton::MissionButtonType>(2)); // the notice button
    int clicks = 0;
    button->setCallback([&](engine::ControlButton*) { ++clicks; });
    // The click is sent straight to the handler with the part's own button. It runs the callback
    // once and leaves the button disabled, so a second tap cannot follow until
    // setButtonEnable(true).
    button->onClickedButtonParts(button->getButtonObj(), 32);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->getButtonObj()->isEnabled());
    button->setButtonEnable(true);
    EXPECT_TRUE(button->getButtonObj()->isEnabled());
    // The button is enabled again by now, so it is the null sender that keeps the count at 1 and
    // not the disabled state.
    button->onClickedButtonParts(nullptr, 32); // no button: nothing
    EXPECT_EQ(clicks, 1);
}

} // namespace
