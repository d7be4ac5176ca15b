// The mission detail from the app's layout: the long-title arrangement from its boundary on,
// a mission without a destination shows only the back button in the middle, the back button
// answers once while the destination button answers each press after the last returned; a
// layout whose reward picture is a label and which has no scene label reports both and fills
// the rest.
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class MissionHowToPlayPopupTest : public AppLayoutPartsFixture {
protected:
    static bool shown(MissionHowToPlayPopup* popup, const char* name) {
        engine::Node* node = popup->getMember(name);
        return node && node->isVisible();
    }
};

TEST_F(MissionHowToPlayPopupTest, TheLongTitleArrangementStartsPastTwiceTheWidthOverTheFontSize) {
    MissionHowToPlayPopup* probe = MissionHowToPlayPopup::createPopup();
    ASSERT_NE(probe, nullptr);
    auto* title = dynamic_cast<engine::Label*>(probe->getMember("missionTitleLabel"));
    ASSERT_NE(title, nullptr);
    const int limit = static_cast<int>(2 * title->getDimensions().width / title->getSystemFontSize());
    for (int length : {limit, limit + 1}) {
        MissionHowToPlayPopup* popup = MissionHowToPlayPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(std::string(static_cast<std::size_t>(length), 'a'), "d", "Ring", "", "Go",
                           static_cast<GameObjectType>(2), 10);
        const bool longTitle = length > limit;
        EXPECT_EQ(shown(popup, "missionTitleLabel"), !longTitle) << length;
        EXPECT_EQ(shown(popup, "missionTitleLabelSub"), longTitle) << length;
        EXPECT_EQ(shown(popup, "missionDetailLabelSub"), longTitle) << length;
    }
}

TEST_F(MissionHowToPlayPopupTest, WithoutADestinationOnlyTheBackButtonStandsAndAnswersOnce) {
    MissionHowToPlayPopup* popup = MissionHowToPlayPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    int ok = 0, cancel = 0;
    popup->setCallbackOnOk([&ok](MissionHowToPlayPopup*) { ++ok; });
    popup->setCallbackOnCancel([&cancel](MissionHowToPlayPopup*) { ++cancel; });
    popup->setDispData("Daily", "d", "Ring", "", "", static_cast<GameObjectType>(15), 0);
    EXPECT_FALSE(shown(popup, "nodeNextBtn"));
    EXPECT_EQ(popup->getMember("backBtn")->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(shown(popup, "imgLabStyle"));
    EXPECT_FALSE(shown(popup, "node_mission_point"));
    EXPECT_EQ(popup->getMember("node_item")->getPositionX(), 0);
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(ok, 2);
    popup->onClickedCancelButton(nullptr, 32);
    popup->onClickedCancelButton(nullptr, 32);
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 2);
}

TEST_F(MissionHowToPlayPopupTest, AMemberOfAnotherKindOrLeftOutIsReportedAndStaysEmpty) {
    // The reward picture given as a label; the scene label bound under another name.
    std::string doc = layoutWithMemberAs(MissionHowToPlayPopup::kLayout, "rewardImg", "LabelTTF");
    ASSERT_FALSE(doc.empty());
    const std::size_t member = doc.find("\"member\"", doc.find("\"sceneLabel\""));
    const std::size_t scene = doc.find("\"sceneLabel\"", member);
    ASSERT_NE(scene, std::string::npos);
    doc.replace(scene, 12, "\"otherLabel\"");
    LogLines asserts(
        "Classes/pelmora/parts/mission/MissionHowToPlayPopup function:onAssignCCBMemberVariable line:");
    auto* popup = dynamic_cast<MissionHowToPlayPopup*>(readLayoutText(doc));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(asserts.lines().size(), 2u);
    EXPECT_EQ(popup->getMember("rewardImg"), nullptr) << "a label is no sprite";
    EXPECT_EQ(popup->getMember("sceneLabel"), nullptr);
    EXPECT_EQ(popup->getMember("otherLabel"), nullptr) << "a name the popup does not bind";
    popup->setDispData("Daily", "d", "Ring", "images/none.png", "Go", static_cast<GameObjectType>(2), 5);
    auto* reward = dynamic_cast<engine::Label*>(popup->getMember("rewardNameLabel"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getString(), "Ring");
}

} // namespace
