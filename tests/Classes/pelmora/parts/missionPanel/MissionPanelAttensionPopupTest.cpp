// The panel notice from the app's layout: a text that fits starts at the top with no scroll
// view; a taller one scrolls from its top with a bar beside it; a second text replaces the
// first, bar included; the clear effect's touch runs its callback once.
#include "Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"

namespace {

class MissionPanelAttensionPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
};

TEST_F(MissionPanelAttensionPopupTest, AShortTextFitsAndALongOneScrollsWithOneBar) {
    MissionPanelAttensionPopup* popup = MissionPanelAttensionPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    engine::Node* area = testsupport::findNamed(popup, "_scrollAreaNode");
    ASSERT_NE(area, nullptr);
    popup->setAttensionText("One line.");
    EXPECT_EQ(popup->getScrollView(), nullptr);
    EXPECT_EQ(area->getChildrenCount(), 1);

    std::string tall;
    for (int i = 0; i < 60; ++i)
        tall += "A line of the notice\n";
    popup->setAttensionText(tall);
    ASSERT_NE(popup->getScrollView(), nullptr);
    ASSERT_NE(popup->getScrollBar(), nullptr);
    EXPECT_FLOAT_EQ(popup->getScrollBar()->getPositionX(), popup->getScrollView()->getViewSize().width + 5);
    // It opens on the first lines: the container's top at the view's top.
    engine::ScrollView* view = popup->getScrollView();
    EXPECT_FLOAT_EQ(view->getContentOffset().y + view->getContainer()->getContentSize().height,
                    view->getViewSize().height);
    popup->setAttensionText(tall);
    EXPECT_EQ(area->getChildrenCount(), 2); // one view, one bar

    popup->setAttensionText("");
    EXPECT_EQ(popup->getScrollView(), nullptr);
    EXPECT_EQ(area->getChildrenCount(), 1);
}

TEST_F(MissionPanelAttensionPopupTest, TheClearEffectGoesOnOnceAfterItsCallbackIsSet) {
    auto* effect =
        dynamic_cast<MissionClearEffectParts*>(PartsBase::loadUI(MissionClearEffectParts::kLayout));
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);
    frames(1);
    engine::ControlButton* touch = effect->getDummyTouchBtn();
    ASSERT_NE(touch, nullptr);
    EXPECT_FALSE(touch->isEnabled()); // while the effect plays
    effect->setDummyBtnTouchEnable(true);
    effect->onClickedDummyTouchBtn(touch, 32); // no callback yet: the button stays usable
    EXPECT_TRUE(touch->isEnabled());
    int runs = 0;
    effect->setCallbackOnTouch([&](MissionClearEffectParts*) { ++runs; });
    effect->onClickedDummyTouchBtn(touch, 32);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(touch->isEnabled());
}

// A layout member missing or of another kind writes the assertion line of the part's source
// and is left empty.
TEST_F(MissionPanelAttensionPopupTest, AMissingOrMistypedMemberIsReportedAsAnAssertion) {
    ErrorLines errors;
    auto check = [&](auto* part, const char* member, engine::Node* node, const char* source) {
        SCOPED_TRACE(member);
        errors.lines.clear();
        EXPECT_TRUE(part->onAssignCCBMemberVariable(part, member, node));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
    };
    check(MissionPanelAttensionPopup::create(), "_scrollAreaNode", nullptr,
          "Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup");
    check(MissionClearEffectParts::create(), "_colorNode", engine::Node::create(),
          "Classes/pelmora/parts/missionPanel/MissionClearEffectParts");
    check(MissionClearEffectParts::create(), "_dummyTouchBtn", engine::Node::create(),
          "Classes/pelmora/parts/missionPanel/MissionClearEffectParts");
    check(MissionPanelAnimeLayer::create(), "_missionAnimeParts", engine::Node::create(),
          "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer");
}

} // namespace
