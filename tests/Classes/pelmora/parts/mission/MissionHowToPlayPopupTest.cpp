// The mission detail from the app's layout: the long-title arrangement from its boundary on,
// a mission without a destination shows only the back button in the middle, the back button
// answers once while the destination button answers each press after the last returned; a
// layout whose reward picture is a label and which has no scene label reports both and fills
// the rest.
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/pelmora/data/card/CardTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

class MissionHowToPlayPopupTest : public AppLayoutPartsFixture {
protected:
    // Looks the node up among the members the popup has bound, and reads an unbound one as hidden.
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
    // The limit is computed from the layout's own label, so the test follows a change of width or
    // font size. A width of 200 at size 12 would give 33.3, cut to 33: 33 characters keep the
    // normal arrangement and 34 switch to the long one.
    const int limit = static_cast<int>(2 * title->getDimensions().width / title->getSystemFontSize());
    for (int length : {limit, limit + 1}) {
        MissionHowToPlayPopup* popup = MissionHowToPlayPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        // The title is plain ASCII, so its length is the same in bytes and in characters.
        popup->setDispData(std::string(static_cast<std::size_t>(length), 'a'), "d", "Ring", "", "Go",
                           GameObjectType::Item, 10);
        const bool longTitle = length > limit;
        // The two title labels swap places: exactly one of them is visible on either side of the
        // limit, and the second detail label goes with the long title.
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
    // The empty fifth argument is the missing destination, which hides nodeNextBtn and puts the
    // back button at its parent's origin. The 0 points hide the point group and move the reward to
    // x 0.
    popup->setDispData("Daily", "d", "Ring", "", "", GameObjectType::PrinceStyle, 0);
    EXPECT_FALSE(shown(popup, "nodeNextBtn"));
    EXPECT_EQ(popup->getMember("backBtn")->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(shown(popup, "imgLabStyle"));
    EXPECT_FALSE(shown(popup, "node_mission_point"));
    EXPECT_EQ(popup->getMember("node_item")->getPositionX(), 0);
    // The handler is called directly, so it answers although its button is hidden. Two calls in a
    // row give two answers, because the first has returned before the second starts.
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(ok, 2);
    // The first cancel shuts both buttons: the second cancel and the OK after it leave the counts
    // at 1 and 2.
    popup->onClickedCancelButton(nullptr, 32);
    popup->onClickedCancelButton(nullptr, 32);
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 2);
}

// A tap outside the frame cancels while the popup is opening or open, even after the back
// button has answered; inside the frame, or once it is closing, it does nothing.
TEST_F(MissionHowToPlayPopupTest, ATapOutsideTheFrameCancelsOnlyWhileThePopupIsUp) {
    const struct {
        const char* what;
        bool backPressed, closing, inside;
        bool touchCancels;
    } cases[] = {
        {"open", false, false, false, true},
        {"open after the back button", true, false, false, true},
        {"inside the frame", false, false, true, false},
        {"closing", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionHowToPlayPopup* popup = MissionHowToPlayPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        int cancels = 0;
        popup->setCallbackOnCancel([&cancels](MissionHowToPlayPopup*) { ++cancels; });
        // Opening takes time, so the test lets a second pass and checks isOpen() before it sets up
        // the state of the case.
        popup->open();
        seconds(1.0f);
        ASSERT_TRUE(popup->isOpen());
        if (c.backPressed) popup->onClickedCancelButton(nullptr, 32);
        // No time passes between this call and the touch, so the popup is still closing when the
        // touch arrives.
        if (c.closing) popup->close();
        engine::Node* frame = popup->getFrame();
        ASSERT_NE(frame, nullptr);
        // The frame's position is relative to its parent, so the parent converts it to world space
        // for the touch.
        const engine::Vec2 centre = frame->getParent()->convertToWorldSpace(frame->getPosition());
        engine::Touch touch;
        // The outside point lies a whole frame height from the frame's position. With a centred
        // frame 200 high at y 284, the edge is at 384 and the touch at 484.
        touch.setTouchInfo(0, c.inside ? centre
                                       : engine::Vec2(centre.x, centre.y + frame->getContentSize().height));
        // Created after the opening and the back press, so that only cues started by the touch are
        // expected in the list.
        SoundCues cues;
        popup->onTouchEnded(&touch, nullptr);
        // The back button's answer and the touch's add up: "open after the back button" gives 1 +
        // 1 = 2, so the one-answer rule of the button does not hold back the outside tap.
        EXPECT_EQ(cancels, (c.backPressed ? 1 : 0) + (c.touchCancels ? 1 : 0));
        EXPECT_EQ(cues.started(),
                  c.touchCancels ? std::vector<std::string>{"11002"} : std::vector<std::string>{});
        // Takes the popup out of the scene, so that the cases do not pile up on each other.
        popup->removeFromParent();
    }
}

TEST_F(MissionHowToPlayPopupTest, AMemberOfAnotherKindOrLeftOutIsReportedAndStaysEmpty) {
    // The reward picture given as a label; the scene label bound under another name.
    std::string doc = layoutWithMemberAs(MissionHowToPlayPopup::kLayout, "rewardImg", "LabelTTF");
    ASSERT_FALSE(doc.empty());
    // The name first occurs ahead of a "member" key, and the occurrence after that key is the
    // bound name, the one to change. A failed search returns npos, and searching on from npos
    // gives npos again, so the single assertion below covers all three searches.
    const std::size_t member = doc.find("\"member\"", doc.find("\"sceneLabel\""));
    const std::size_t scene = doc.find("\"sceneLabel\"", member);
    ASSERT_NE(scene, std::string::npos);
    // 12 is the length of "sceneLabel" with its two quotes.
    doc.replace(scene, 12, "\"otherLabel\"");
    // Must exist before the layout is read, because the reports are made while the members are
    // bound.
    LogLines asserts(
        "Classes/pelmora/parts/mission/MissionHowToPlayPopup function:onAssignCCBMemberVariable line:");
    auto* popup = dynamic_cast<MissionHowToPlayPopup*>(readLayoutText(doc));
    ASSERT_NE(popup, nullptr);
    // One report is for the reward picture of the wrong kind, the other for the scene label that
    // was never bound.
    EXPECT_EQ(asserts.lines().size(), 2u);
    EXPECT_EQ(popup->getMember("rewardImg"), nullptr) << "a label is no sprite";
    EXPECT_EQ(popup->getMember("sceneLabel"), nullptr);
    EXPECT_EQ(popup->getMember("otherLabel"), nullptr) << "a name the popup does not bind";
    // An image path is passed although rewardImg is empty, so filling has to get past the missing
    // sprite. The reward name read below shows that it did.
    popup->setDispData("Daily", "d", "Ring", "images/none.png", "Go", GameObjectType::Item, 5);
    auto* reward = dynamic_cast<engine::Label*>(popup->getMember("rewardNameLabel"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getString(), "Ring");
}

} // namespace
