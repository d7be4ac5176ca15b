// The mission panel and the mission change confirmation from their layouts: the text wrap
// at 21 characters, the reward title's two forms, the ribbons, the hint only for a hint of
// the master, and the confirmation's buttons only while it is open.
#include "Classes/pelmora/parts/event/MissionEventCell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/event/MPuzzleMissionHintDao.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Loads the mission cell and the start confirmation from their layouts, feeds them texts, master
// rows and button events, and reads the resulting nodes back. The resource path has to be added
// before a layout is loaded, so the fixture does it ahead of every test; cell() then builds the
// cell, while the confirmation is created in the tests that need it. The last test changes the
// layout's text itself and counts the assertion lines logged while it is read.
class MissionEventCellTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the resources are looked for under the working directory, as
        // "./resources/".
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    void TearDown() override {
        // lang() reaches the parser through getInstance(), so the singleton is dropped here to
        // keep one test's instance out of the next.
        CCINIParserManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Gives null when the layout does not load or its root is of another class, so callers assert
    // the result before they use it.
    MissionEventCell* cell() {
        auto* c = dynamic_cast<MissionEventCell*>(PartsBase::loadUI("ccbi/parts/event/MissionEventCell"));
        if (c) scene->addChild(c);
        return c;
    }
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
};

TEST_F(MissionEventCellTest, TheMissionTextWrapsPastTwentyOneCharacters) {
    MissionEventCell* c = cell();
    ASSERT_NE(c, nullptr);
    // Each of these characters takes three bytes in UTF-8, 63 bytes in all; a wrap that counted
    // bytes would break the line long before its end.
    const std::string twentyOne = "一二三四五六七八九十一二三四五六七八九十一";
    struct Case {
        std::string text;
        std::string shown;
        bool visible;
    } cases[] = {
        {twentyOne, twentyOne, true},
        {twentyOne + "二", twentyOne + "\n二", true},
        {"a/nb", "a/nb", true}, // short texts are shown as they are
        {"", "", false},
    };
    // One cell takes all the cases in turn. The empty text comes last, after visible ones, so the
    // label has to be hidden again and not merely start hidden.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        c->setMissionText(k.text);
        EXPECT_EQ(c->getNodeVisible("txt_mission"), k.visible);
        if (k.visible) {
            EXPECT_EQ(c->getText("txt_mission"), k.shown);
        }
    }
    auto* confirm = EventPuzzleMissionStartConfirm::createFromFile();
    ASSERT_NE(confirm, nullptr);
    scene->addChild(confirm);
    // The confirmation follows the same wrap rule: 22 characters become 21, a line break and 1.
    confirm->setDispData((twentyOne + "二").c_str(), 2);
    auto* label =
        dynamic_cast<engine::Label*>(confirm->getChildByName("node_base")->getChildByName("txt_mission"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), twentyOne + "\n二");
}

TEST_F(MissionEventCellTest, RewardTitleRibbonsAndHint) {
    MissionEventCell* c = cell();
    ASSERT_NE(c, nullptr);
    // A count of 3 fills the numbered title and sets the side points at -53 and 50. The call with
    // 0 has to overwrite both, since the same cell is used: the shorter title draws the points in
    // to -37 and 34.
    c->showRewardInfoTitle(3);
    EXPECT_EQ(c->getText("txt_reward_info_title"), PelmoraFormat::format(lang("01896"), 3));
    EXPECT_FLOAT_EQ(c->getNodePositionX("node_point_left_side"), -53.f);
    EXPECT_FLOAT_EQ(c->getNodePositionX("node_point_right_side"), 50.f);
    c->showRewardInfoTitle(0); // as hidden
    EXPECT_EQ(c->getText("txt_reward_info_title"), lang("01897"));
    EXPECT_FLOAT_EQ(c->getNodePositionX("node_point_left_side"), -37.f);
    EXPECT_FLOAT_EQ(c->getNodePositionX("node_point_right_side"), 34.f);

    struct Ribbon {
        int type;
        bool one, whole;
    } ribbons[] = {{0, true, false}, {1, true, false}, {2, false, true}, {3, false, false}};
    // The types run in order on one cell, so each call must also hide what the one before showed:
    // the step from 1 to 2 turns node_one_quest off, and 3 clears the other ribbon.
    for (const Ribbon& r : ribbons) {
        SCOPED_TRACE(r.type);
        c->showRecordingTypeRibbon(r.type);
        EXPECT_EQ(c->getNodeVisible("node_one_quest"), r.one);
        EXPECT_EQ(c->getNodeVisible("node_whole_event"), r.whole);
    }

    MPuzzleMissionHint hint;
    hint.puzzleMissionHintId = 4;
    hint.hintText = "Use fire";
    // Only id 4 gets a row, and it has to be stored before showHint() looks for it; id 5 therefore
    // finds nothing.
    MPuzzleMissionHintDao::updateEntity(hint);
    std::string heard;
    c->showHint(5, [&heard](const std::string& text) { heard = text; });
    EXPECT_FALSE(c->getNodeVisible("node_hint"));
    c->showHint(4, [&heard](const std::string& text) { heard = text; });
    ASSERT_TRUE(c->getNodeVisible("node_hint"));
    c->invokeButtonEvent("btn_hint");
    EXPECT_EQ(heard, "Use fire");
}

TEST_F(MissionEventCellTest, AMissionOfTheMasterFillsTheCell) {
    MPuzzleMission mission;
    mission.puzzleMissionId = 31;
    mission.descText = "Clear with 3 princes";
    mission.targetValue = 10000;
    mission.pieceType = 5;
    mission.recordingType = 2;
    MPuzzleMissionDao::updateEntity(mission);
    MissionEventCell* c = cell();
    ASSERT_NE(c, nullptr);
    // The cell takes text, target and ribbon from the stored row by its id; only the progress of
    // 120 is passed in. "120" over "10000" is shown on two lines, while 5 of 9999 below stays on
    // one.
    c->setMission(31, 120, nullptr);
    EXPECT_EQ(c->getText("txt_mission"), "Clear with 3 princes");
    EXPECT_EQ(c->getText("txt_needed_point"), "120\n/10000");
    EXPECT_TRUE(c->getNodeVisible("node_whole_event"));
    EXPECT_FALSE(c->getNodeVisible("node_hint"));
    c->setNeededPoint(5, 9999);
    EXPECT_EQ(c->getText("txt_needed_point"), "5/9999");
}

TEST_F(MissionEventCellTest, TheConfirmationAnswersOnlyWhileOpen) {
    auto* confirm = EventPuzzleMissionStartConfirm::createFromFile();
    ASSERT_NE(confirm, nullptr);
    scene->addChild(confirm);
    int ok = 0, cancel = 0;
    confirm->setCallbackOnOk([&ok] { ++ok; });
    confirm->setCallbackOnCancel([&cancel] { ++cancel; });
    // The handler is called directly, past any button state, so it is the confirmation's own open
    // check that has to ignore the press.
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(ok, 0); // not opened yet
    confirm->open();
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // Cancel is still answered after OK, so a press alone does not end the open state; close()
    // does, and at once, with no frame run in between.
    confirm->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    confirm->close();
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(ok, 1);
}

TEST_F(MissionEventCellTest, TheConfirmationReportsAMemberItsLayoutLeavesOutOrGivesOfAnotherKind) {
    const std::string source = "Classes/pelmora/parts/event/EventPuzzleMissionStartConfirm";
    {
        // The block ends this capture before the cases below start their own.
        LogLines asserts(kMemberAssertion);
        ASSERT_NE(EventPuzzleMissionStartConfirm::createFromFile(), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << "the shipped layout binds every member";
    }
    struct Case {
        const char* member;
        const char* kind; // the class the layout gives it; null: the layout leaves it out
        bool reported;
    } cases[] = {
        {"txt_mission", nullptr, true},        {"node_one_quest", nullptr, true},
        {"node_whole_event", nullptr, true},   {"txt_mission", "Sprite", true},
        {"node_whole_event", "Sprite", false}, // any node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + (c.kind ? " as " : " left out") + (c.kind ? c.kind : ""));
        // A null kind takes the member out of the layout and any other kind changes its class. An
        // empty document would mean there is no layout to read, so the case stops there.
        const std::string doc =
            c.kind ? layoutWithMemberAs(EventPuzzleMissionStartConfirm::kLayout, c.member, c.kind)
                   : layoutWithoutMember(EventPuzzleMissionStartConfirm::kLayout, c.member);
        ASSERT_FALSE(doc.empty());
        // The capture has to exist before the layout is read, because the members are bound and
        // reported during that read. The object is still created with a member unbound.
        LogLines asserts(source + kMemberAssertion);
        auto* confirm = dynamic_cast<EventPuzzleMissionStartConfirm*>(readLayoutText(doc));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(asserts.lines().size(), c.reported ? 1u : 0u);
        scene->addChild(confirm);
        confirm->setDispData("text", 2); // an empty member is skipped
        confirm->removeFromParent();
    }
}

} // namespace
