// The reader on the story road: lines in "seqNo" order, a tap that only completes a line's
// reveal, the choice with its confirmation and points, the log, auto-play at the speed the
// player chose, the skip to the end and the report with its reply; the report comes before
// any offer of the next story, a refused report keeps the answer, and a lost reply is sent
// again once with the same body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"

#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "middleware/inspect/Sound.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/PackagedNetwork.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The player's account on the story road. Status rows written under it count for the player; a
// date row under the next id, used below, must not.
constexpr std::int64_t kAccount = 100001;

// Adds to the road a typing speed, a label lookup and the two walks that several stories need,
// through the first choice and to the end. The walks are void helpers: a failed ASSERT inside one
// leaves the helper only, and the test goes on to its own checks.
class ScenarioLayerTest : public ScenarioRoadFixture {
protected:
    void SetUp() override {
        ScenarioRoadFixture::SetUp();
        // Text revealed at the normal speed, so that a tap can meet a line still typing.
        PelmoraOptionManager::getInstance()->setDrawTextSpeed(DRAW_TEXT_SPEED_NORMAL, true);
    }
    // An absent node and a node that is no label both read as "", so a comparison with a real text
    // fails instead of crashing; it cannot tell a missing label from an empty one.
    std::string label(const std::string& name) const {
        auto* l = dynamic_cast<engine::Label*>(named(name));
        return l ? l->getString() : std::string();
    }
    // Null until the question is asked, so it also serves as the condition to wait on.
    ScenarioChoiceConfirmation* confirmation() const { return top<ScenarioChoiceConfirmation>(); }
    // From "q" through answer 1 to the first line of unit 700102.
    void answerFirstChoice() {
        // The button and the popup must both be there before the tap; one is found by node name,
        // the other through the reader. The confirmation comes between the answer and its effect,
        // so the next unit is loaded only after btn_Yes, and "c" on the screen shows that it
        // arrived.
        stepTo("q");
        ASSERT_TRUE(pumpUntil([&] { return named("btn_choices1") && reader()->getChoicesPopup(); }, 10s));
        tapNode("btn_choices1");
        ASSERT_TRUE(pumpUntil([&] { return confirmation() != nullptr; }, 5s));
        frames(2);
        tapNode("btn_Yes");
        ASSERT_TRUE(pumpUntil([&] { return text() == "c"; }, 10s));
        frames(2);
    }
    // Waits for a line that is on the screen and can be touched, then calls the button's handler
    // itself. Whether this reaches the end depends on what lies ahead: an unanswered choice stops
    // the skip, so tests of the end answer the choice first or use a story without one.
    void skipToTheEnd() {
        ASSERT_TRUE(
            pumpUntil([&] { return reader()->isTouchEnabled() && reader()->isLinePresented(); }, 10s));
        reader()->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    }
};

TEST_F(ScenarioLayerTest, TheStoryRoadIsReadChosenSkippedAndReported) {
    startRoad();
    // The speed is set before the reader opens; FAST gives the interval of 2 s checked below.
    PelmoraOptionManager::getInstance()->setAutoPlaySpeed(SCENARIO_AUTO_PLAY_SPEED_FAST, true);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getStoryTexts().size(), 3u);
    EXPECT_EQ(r->getStoryTexts()[0].textString, "a");
    EXPECT_EQ(r->getStoryTexts()[1].textString, "b");
    EXPECT_EQ(r->getStoryTexts()[2].textString, "q");
    EXPECT_EQ(label("_speakerNameLabel"), "P");
    EXPECT_EQ(r->getAutoPlayInterval(), 2.f);

    stepTo("b");
    answerFirstChoice();
    r = reader();
    // The answer is kept as user card, unit and answer number, with a comma closing the entry:
    // here answer 1 at unit 700101 for user card 5000001. The number counts from 1, while the
    // report below sends the same answer as choiceIndex 0.
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getChoiceInfo(), "5000001-700101-1,");
    // Answer 1 is worth 3 sun points; they wait in ConfigScenario and go out with the report as
    // characterSun.
    EXPECT_EQ(ConfigScenario::getInstance()->characterSun, 3);
    EXPECT_EQ(r->getChoicesPopup(), nullptr);

    // The log lists what was read, the question included.
    tapNode("_menuButton");
    tapNode("_storyLogButton");
    // The log is reached through its child, the scroll area; the test for null comes first because
    // named() finds nothing when the log did not open.
    auto* log = dynamic_cast<ScenarioLogPlayGlayScale*>(
        named("_scrollArea") ? named("_scrollArea")->getParent() : nullptr);
    ASSERT_NE(log, nullptr);
    std::vector<std::string> logged;
    for (const ScenarioLogPlayGlayScale::LogEntry& e : testsupport::TestAccess::logEntriesOf(*log))
        logged.push_back(e.log);
    // "c" is on the screen at this moment and is missing here: an ordinary line enters the log
    // when it is left, not when it is shown. The question "q" went in as its choices opened.
    EXPECT_EQ(logged, (std::vector<std::string>{"a", "b", "q"}));
    EXPECT_EQ(testsupport::TestAccess::logEntriesOf(*log)[0].name, "P");
    ScenarioLogListBox* list = testsupport::TestAccess::listBoxOf(*log);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 3);
    tapNode("_closeButton");
    EXPECT_EQ(named("_scrollArea"), nullptr) << "the log is closed";

    // Auto-play steps on its own, 2 s after a line's text.
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
    reader()->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(reader()->isAutoPlay());
    EXPECT_EQ(label("txt_autotxt"), CCINIParserManager::getInstance()->getCNLang("01320"));
    ASSERT_TRUE(pumpUntil([&] { return text() == "d"; }, 5s));

    skipToTheEnd();
    // The skip runs from "d" over the rest of the unit to the story's end, and only there is the
    // report sent. Its parameters come from the reading: the story, the user card it was opened
    // with and the points gathered at the choice.
    ASSERT_TRUE(pumpUntil([&] { return count("quest/story/finish") == 1; }, 10s));
    const fixture::RecordedRequest finish = requestsTo("quest/story/finish").front();
    EXPECT_EQ(finish.paramValue("storyId"), "7001");
    EXPECT_EQ(finish.paramValue("userCardId"), "5000001");
    EXPECT_EQ(finish.paramValue("characterSun"), "3");
    EXPECT_EQ(finish.paramValue("characterMoon"), "0");
    EXPECT_EQ(finish.paramValue("readOverFlg"), "false");
    EXPECT_EQ(finish.paramValue("isReadBackEndFlg"), "false");
    // The choice list is an array of objects, so it is checked in the raw parameter text, piece by
    // piece, without depending on the order of its fields.
    EXPECT_NE(finish.paramText.find(R"("choiceList":[{)"), std::string::npos) << finish.paramText;
    EXPECT_NE(finish.paramText.find(R"("textUnitId":"700101")"), std::string::npos) << finish.paramText;
    EXPECT_NE(finish.paramText.find(R"("choiceIndex":0)"), std::string::npos) << finish.paramText;
    ASSERT_TRUE(pumpUntil([&] { return count("load/data/cardStory") == 1; }, 10s)) << "after a skipped end";
    EXPECT_TRUE(reach(SCENE_TOP_PAGE, 15s));
    // An accepted report moves both rows to 2, that of the card's story and that of the story
    // itself; the refused report further down leaves them at 0 and 1.
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(kUserCard, 10001, 1).playStatus, 2);
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, kStory).playStatus, 2);
    // The kept answer has gone out with the report and is cleared, so it cannot be counted into
    // another reading.
    EXPECT_TRUE(PelmoraOptionManager::getInstance()->getChoiceInfo().empty());
    ASSERT_TRUE(ConfigScenario::getInstance()->hasStoryCompleteReward());
    // Taking a reward removes it from the queue, which is why its presence is asserted first.
    EXPECT_EQ(ConfigScenario::getInstance()->popNextStoryCompleteReward().second.front().id, 3001);
}

// The story a run reads is the one its report names, not the id the run was opened with (a
// list opened without one here).
TEST_F(ScenarioLayerTest, TheReportNamesTheStoryTheListReads) {
    startRoad();
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = kUserCard;
    // The id is 0 and the story stands only in the list, so a report built from the opening id
    // would name story 0.
    parameter->storyId = 0;
    parameter->storyIds = {kStory};
    parameter->nextSceneType = SCENE_TOP_PAGE;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 20s));
    EXPECT_EQ(ConfigScenario::getInstance()->choiceStoryId, kStory);
    // putBack gives the report's parameters without sending them, so the story's name can be
    // checked without reading to the end.
    EXPECT_EQ(ConfigScenario::getInstance()->putBack()["storyId"].asString(), std::to_string(kStory));
}

// The story before a date (the running date's pre-date story at stage 0) opens with its
// window hidden behind the door: the door opens, and the story plays on. Only that story at
// that stage counts.
TEST_F(ScenarioLayerTest, TheStoryBeforeADateOpensOnWhiteWithItsWindowHidden) {
    startRoad();
    // dateStatus is not set and keeps its default, the stage at which the pre-date story is due;
    // the cases further down change the stage, the story or the account, one at a time.
    TAccountDateStatus date;
    date.accountId = kAccount;
    date.preDateStoryId = kStory;
    TAccountDateStatusDao::updateEntity(date);
    // As the hideout opens it: the reader itself, on the story's id.
    app->changeSceneExec(
        SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, new ScenarioLayerParameter(0, SCENE_TOP_PAGE, kStory, 0)));
    ASSERT_TRUE(pumpUntil([&] { return reader() != nullptr; }, 20s));
    ASSERT_TRUE(reader()->isBeforeDateStory());
    // The door is recognised by exclusion: a loading part exists, and it is not the ordinary
    // PelmoraLoadingConnect.
    const LoadingLayerModule* loading = reader()->getLoadingLayerModule();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getLoadingPart(), nullptr) << "the door";
    EXPECT_EQ(dynamic_cast<PelmoraLoadingConnect*>(loading->getLoadingPart()), nullptr);
    EXPECT_FALSE(reader()->getNodeVisible("_textPlayNode"));
    // A presented line that can be touched proves that the story does not stall behind the door.
    ASSERT_TRUE(pumpUntil([&] { return reader()->isLinePresented() && reader()->isTouchEnabled(); }, 20s));
    EXPECT_EQ(text(), "a");

    const struct {
        const char* name;
        std::int64_t account, preDateStoryId;
        int dateStatus;
    } others[] = {
        {"the date quest is next", kAccount, kStory, 1},
        {"another story comes before the date", kAccount, kStory + 1, 0},
        {"another account's date", kAccount + 1, kStory, 0},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.name);
        // The rows are emptied for each case: in the last one the row belongs to account 100002,
        // and an earlier row for 100001 left beside it could still make the story count.
        TAccountDateStatusDao::getInstance()->resetEntities(nullptr, false, false);
        date.accountId = c.account;
        date.preDateStoryId = c.preDateStoryId;
        date.dateStatus = c.dateStatus;
        TAccountDateStatusDao::updateEntity(date);
        // Asked of the reader that answered true above, so the answer has to be worked out from
        // the rows at each call and not remembered from the opening.
        EXPECT_FALSE(reader()->isBeforeDateStory());
    }
}

// The story before a date ends in the date spots of the player's date status: one button per
// spot, the special spot in its large look; the spot pressed is confirmed by name, its Yes
// reports the story once and the date starts at that spot.
TEST_F(ScenarioLayerTest, TheStoryBeforeADateEndsInTheChosenDateSpot) {
    startRoad();
    server->setReply("hideout/date/questStart", R"({"status":0,"result":{}})");
    // Two lines and no choice: the story runs straight to its end.
    server->setHandler("load/data/storyText", nullptr);
    // The road's handler is removed first so that this plain reply is the one given.
    server->setReply("load/data/storyText", R"({"status":0,"result":{"storyTextList":[)"
                                            R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                                            R"({"unitId":"700101","seqNo":2,"textString":"b"}]}})");
    const struct {
        std::int64_t id;
        const char* name;
        DateSpotType type;
    } spots[] = {{901, "Park", DateSpotType::NORMAL}, {902, "Tower", DateSpotType::SPECIAL}};
    for (const auto& s : spots) {
        MDateSpot spot;
        spot.dateSpotId = s.id;
        spot.name = s.name;
        spot.dateSpotType = s.type;
        MDateSpotDao::updateEntity(spot);
    }
    TAccountDateStatus date;
    date.accountId = kAccount;
    date.preDateStoryId = kStory;
    // The order of this list is the order of the buttons: 901 becomes btn_choices1 and 902
    // btn_choices2.
    date.dateSpotSelectList = {901, 902};
    TAccountDateStatusDao::updateEntity(date);
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP,
                                        new ScenarioLayerParameter(kUserCard, SCENE_TOP_PAGE, kStory, 0)));
    ASSERT_TRUE(pumpUntil(
        [&] { return reader() && reader()->isLinePresented() && reader()->isTouchEnabled(); }, 20s));
    // The end of the lines is not yet the end of this story: the skip stops at the spots, and the
    // report waits for the confirmation.
    skipToTheEnd();
    ASSERT_TRUE(pumpUntil([&] { return reader()->getChoicesPopup() != nullptr; }, 10s));
    ScenarioChoicesPopup* popup = reader()->getChoicesPopup();
    EXPECT_TRUE(popup->isDateSpotMode());
    EXPECT_EQ(testsupport::TestAccess::dateSpotIdsOf(*popup), (std::vector<std::int64_t>{901, 902}));
    EXPECT_EQ(count("quest/story/finish"), 0) << "the spot comes first";
    // Holders count from 0 and buttons from 1: node_choices0 goes with btn_choices1. The loop
    // keeps overwriting name, so the last label among the children wins; a missing holder gives
    // "".
    auto spotName = [&](int holder) {
        engine::Node* node = popup->getObject(("node_choices" + std::to_string(holder)).c_str());
        if (!node) return std::string();
        // The spot's label is added last, after the holder's own choice text.
        std::string name;
        for (engine::Node* child : node->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(child)) name = l->getString();
        return name;
    };
    EXPECT_EQ(spotName(0), "Park");
    EXPECT_EQ(spotName(1), "Tower");
    EXPECT_TRUE(popup->getNodeVisible("btn_choices1"));
    EXPECT_TRUE(popup->getNodeVisible("btn_choices2"));
    EXPECT_FALSE(popup->getNodeVisible("btn_choices3")) << "no third spot";
    // The holder's own text is hidden, as the spot's name takes its place.
    EXPECT_FALSE(popup->getNodeVisible("txt_choices1"));
    auto* special = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_choices2"));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->getPreferredSize(), engine::Size(307, 65));

    frames(2);
    tapNode("btn_choices2");
    ASSERT_TRUE(pumpUntil([&] { return confirmation() != nullptr; }, 5s));
    EXPECT_EQ(confirmation()->getName(), "pelmora-popup-DateConfirm");
    EXPECT_EQ(dynamic_cast<engine::Label*>(confirmation()->getObject("txt_ChoiceTxt"))->getString(), "Tower");
    // The press alone already selects the spot; the confirmation then decides whether it is used.
    EXPECT_EQ(reader()->getSelectedDateSpotId(), 902);
    frames(2);
    tapNode("btn_Yes");
    ASSERT_TRUE(pumpUntil([&] { return count("quest/story/finish") == 1; }, 10s));
    // A second confirmation while the report is out sends nothing more.
    reader()->touchUpRightBtn(popup);
    // Report first, date second. By the time questStart arrives an extra report would have arrived
    // too, so the count of 1 checked next means something.
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/date/questStart") == 1; }, 15s));
    EXPECT_EQ(count("quest/story/finish"), 1);
    EXPECT_EQ(requestsTo("hideout/date/questStart").front().paramValue("dateSpotId"), "902");
}

TEST_F(ScenarioLayerTest, ATapOnALineStillTypingOnlyShowsItWhole) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("b");
    ASSERT_NE(r->getMessageLabel(), nullptr);
    // The label's string is replaced by hand, as "b" would be typed out too soon for the tap to
    // meet it. text() still gives the line's own text, which is why it can tell below whether the
    // reader stepped.
    r->getMessageLabel()->setString("a line long enough to be typing for a while");
    r->getMessageLabel()->start();
    // Without this the tap might meet a finished line and step, and the test would be checking
    // something else.
    ASSERT_FALSE(r->getMessageLabel()->isDisplayedAll());
    tapScreen();
    frames(2);
    EXPECT_TRUE(r->getMessageLabel()->isDisplayedAll());
    EXPECT_EQ(text(), "b") << "the tap completed the line and did not step";
}

// A still design writes its line into the balloon over the still, which has its own label:
// a tap while the balloon still types only shows it whole.
TEST_F(ScenarioLayerTest, TheStillBalloonHasItsOwnLabelThatATapCompletes) {
    startRoad();
    // The row is read, changed and written back, so that its other fields stay as the road made
    // them. The design must be in place before the reader opens, since the balloon's label exists
    // only for a still design.
    MStory story = MStoryDao::selectById(kStory);
    story.designVersion = DESIGN_VERSION_FIRST_NEW_STILL;
    MStoryDao::updateEntity(story);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("b");
    CharByCharLabel* balloon = r->getStillMessageLabel();
    ASSERT_NE(balloon, nullptr) << "the still design's balloon label";
    EXPECT_EQ(balloon->getParent(), r->getObject("_stillTextArea"));
    EXPECT_EQ(balloon->getString(), "") << "a line without its balloon leaves the label empty";
    // The window's label is finished first, leaving the balloon as the one label still typing. The
    // two visibility changes then put the reader in the state of a balloon line, which line "b"
    // itself does not give.
    r->getMessageLabel()->finish();
    r->setNodeVisible("_stillBalloon", true);
    r->setNodeVisible("_textPlayNode", false);
    balloon->setString("a balloon line long enough to be typing for a while");
    balloon->start();
    ASSERT_FALSE(balloon->isDisplayedAll());
    tapScreen();
    frames(2);
    EXPECT_TRUE(balloon->isDisplayedAll());
    EXPECT_EQ(text(), "b") << "the tap completed the balloon and did not step";
}

// On a window line of a still design the balloon's label is empty and never ran: auto-play
// turned on over the line shown whole steps on at once, as over any line read.
TEST_F(ScenarioLayerTest, AutoPlayOverAWindowLineOfAStillDesignStepsOn) {
    startRoad();
    MStory story = MStoryDao::selectById(kStory);
    story.designVersion = DESIGN_VERSION_FIRST_NEW_STILL;
    MStoryDao::updateEntity(story);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The line has to be whole before auto-play is turned on, because only a line already read
    // moves on at once, without the interval.
    ASSERT_TRUE(pumpUntil(
        [&] { return r->isTouchEnabled() && r->isLinePresented() && r->getMessageLabel()->isDisplayedAll(); },
        10s));
    ASSERT_EQ(text(), "a");
    ASSERT_NE(r->getStillMessageLabel(), nullptr);
    EXPECT_EQ(r->getStillMessageLabel()->getString(), "");
    // An empty label that was never started does not count as shown whole. Auto-play that waited
    // for this label as well as the window's would wait here without end.
    EXPECT_FALSE(r->getStillMessageLabel()->isDisplayedAll()) << "the balloon's label never ran";
    r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(r->isAutoPlay());
    EXPECT_TRUE(pumpUntil([&] { return text() == "b"; }, 5s)) << "auto-play stalled on the read line";
    // Auto-play is turned off and the screen allowed to sleep again by hand, since the screen's
    // state is global and would reach the next test.
    r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    Screen::keepScreen(false);
}

// In the part-two designs the window pops up again when another speaker takes the word; a
// spoken line shows the voice icon, and the screen may sleep again once the voice is over.
TEST_F(ScenarioLayerTest, ANewSpeakerPopsTheWindowAndTheReadLineBlinksItsArrow) {
    startRoad();
    MStory story = MStoryDao::selectById(kStory);
    story.designVersion = DESIGN_VERSION_PART_TWO;
    MStoryDao::updateEntity(story);
    server->setHandler(
        "load/data/storyText", [](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
            // The speakers go P, Q, Q, which gives one change and one repeat, and the middle line
            // alone has a voice.
            return fixture::Reply::json(
                R"({"status":0,"result":{"storyTextList":[)"
                R"({"unitId":"700101","seqNo":1,"textString":"a","speakerName":"P"},)"
                R"({"unitId":"700101","seqNo":2,"textString":"b","speakerName":"Q","voiceId":"v_700101_2"},)"
                R"({"unitId":"700101","seqNo":3,"textString":"c","speakerName":"Q"}]}})");
        });
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    engine::Node* window = r->getObject("_textPlayNode");
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->getScale(), 1.f) << "the first line never pops";
    // finish() completes the reveal, after which the reader sets the waiting arrow in motion.
    r->getMessageLabel()->finish();
    frames(2);
    engine::Node* arrow = r->getObject("_nextButtonImage");
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(arrow->getNumberOfRunningActions(), 0u) << "the arrow blinks while the line waits";

    ASSERT_TRUE(pumpUntil([&] { return r->isTouchEnabled(); }, 5s));
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return text() == "b"; }, 5s));
    // Looked at as soon as "b" is there, while the growth from 0.8 to 1 is still under way; a
    // later look would find the finished 1 whether the window had popped or not.
    EXPECT_LT(window->getScale(), 1.f) << "P hands over to Q: the window grows from 0.8";
    EXPECT_GE(window->getScale(), 0.8f);
    ASSERT_TRUE(pumpUntil([&] { return r->isLinePresented(); }, 5s));
    // Thirty frames give both the growth and the voice time to end, so the values after them are
    // those of rest.
    frames(30);
    EXPECT_FLOAT_EQ(window->getScale(), 1.f);
    EXPECT_EQ(window->getOpacity(), 255);
    EXPECT_TRUE(r->getNodeVisible("_voiceImage"));
    EXPECT_FALSE(Screen::isKeepScreen()) << "no voice plays any more and auto-play is off";

    r->getMessageLabel()->finish();
    frames(2);
    ASSERT_TRUE(pumpUntil([&] { return r->isTouchEnabled(); }, 5s));
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return text() == "c" && r->isLinePresented(); }, 5s));
    frames(2);
    // Two frames after the line a pop would still show as a scale below 1, so 1 here means that no
    // growth has begun.
    EXPECT_FLOAT_EQ(window->getScale(), 1.f) << "the same speaker goes on in the same window";
    EXPECT_FALSE(r->getNodeVisible("_voiceImage"));
    Screen::keepScreen(false);
}

// Under auto-play the screen stays awake once a line's voice is over, and on the lines after it.
TEST_F(ScenarioLayerTest, AutoPlayKeepsTheScreenAwakeAfterAVoiceEnds) {
    startRoad();
    PelmoraOptionManager::getInstance()->setAutoPlaySpeed(SCENARIO_AUTO_PLAY_SPEED_FAST, true);
    server->setHandler("load/data/storyText",
                       [](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
                           return fixture::Reply::json(
                               R"({"status":0,"result":{"storyTextList":[)"
                               R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                               R"({"unitId":"700101","seqNo":2,"textString":"b","voiceId":"v_700101_2"},)"
                               R"({"unitId":"700101","seqNo":3,"textString":"c"},)"
                               R"({"unitId":"700101","seqNo":4,"textString":"d"}]}})");
                       });
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // Cleared before auto-play starts, so that a screen found awake later was kept so by the
    // reader.
    Screen::keepScreen(false);
    r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(r->isAutoPlay());
    ASSERT_TRUE(pumpUntil([&] { return text() == "b" && r->isLinePresented(); }, 10s));
    frames(30); // the voice, which the sound banks do not hold, is over at once
    EXPECT_TRUE(Screen::isKeepScreen()) << "auto-play reads on";
    // Line "c" has no voice whose end could set the state, so it shows that auto-play itself keeps
    // the screen awake.
    ASSERT_TRUE(pumpUntil([&] { return text() == "c" && r->isLinePresented(); }, 10s));
    frames(2);
    EXPECT_TRUE(Screen::isKeepScreen()) << "a line without a voice under auto-play";
    Screen::keepScreen(false);
}

// The choices' log button takes the look of the reader's: the top one when the reader's menu
// carries its log button at the top, whether or not the popup has a holder to move.
TEST_F(ScenarioLayerTest, TheChoicesLogButtonFollowsTheReadersOwn) {
    const struct {
        const char* name;
        bool popupHolder;
    } cases[] = {{"with the popup's holder", true}, {"without the popup's holder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout is altered before the second round's reader loads it. The road is started in
        // the first round and serves both.
        if (!c.popupHolder) layoutWithout("ccbi/scene/scenario/ScenarioChoicesPopup.ccbi", "_logButtonNode");
        if (!server) startRoad();
        ScenarioLayer* r = openReader();
        ASSERT_NE(r, nullptr);
        // An empty node under the menu stands for the holder of a top log button; its name is what
        // the choices go by.
        engine::Node* mark = engine::Node::create();
        mark->setName("_logButtonNode");
        r->getObject("_menuBaseNode")->addChild(mark);
        stepTo("q");
        ASSERT_TRUE(pumpUntil([&] { return r->getChoicesPopup() != nullptr; }, 10s));
        // Confirms that the second round really used the altered layout and the first the
        // unaltered one.
        EXPECT_EQ(r->getChoicesPopup()->getObject("_logButtonNode") != nullptr, c.popupHolder);
        EXPECT_TRUE(r->getChoicesPopup()->getNodeVisible("_topLogButton"));
        EXPECT_FALSE(r->getChoicesPopup()->getNodeVisible("_logButton"));
        leaveToHome();
    }
}

// The counterpart of the still tests above: the label exists by the story's design alone, so code
// that uses it must allow for null.
TEST_F(ScenarioLayerTest, AStoryWithoutTheStillDesignHasNoBalloonLabel) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getStillMessageLabel(), nullptr);
}

// A battle the story came before is refused when the borrowed supporter's card changed (the
// player goes back to choose again from a fresh supporter list) or when the reply lacks the
// battle's data (to the title): no battle is loaded.
class ScenarioBattleStartTest : public ScenarioLayerTest {
protected:
    // A changed supporter is told by the status alone, with an empty result; this form expects the
    // popup for it and a supporter list marked for refresh.
    void refusedWith(int status, int groupType, int back) {
        refusedBy(R"({"status":)" + std::to_string(status) + R"(,"result":{}})", groupType,
                  "SupportUserCardChangedPopup", back, true);
    }
    // The battle start's reply refused with that popup; its back key leads to `back`.
    void refusedBy(const std::string& reply, int groupType, const char* popupName, int back,
                   bool freshSupporters) {
        // Recording the battle's loading screen makes an opening show up in opened, where its
        // count must stay at 0 through the whole refusal.
        recordScreen(SCENE_LOADING_QUEST_BATTLE);
        if (back != SCENE_APP_TOP) recordScreen(back); // the title is the road's own way in
        startRoad();
        MQuestGroup group;
        group.questGroupId = 880;
        group.questGroupType = groupType;
        MQuestGroupDao::updateEntity(group);
        // The group of the quest in hand decides where the player goes back to, so its type has to
        // be in place before the refusal comes.
        ConfigQuest::getInstance()->questGroupId = 880;
        // Lowered first, so that a raised value found later was set by the refusal itself.
        ConfigSupporterList::getInstance()->_forceRefresh = false;
        server->setReply("quest/battle/start", reply);
        server->setReply("client/error/logging", R"({"status":0,"result":{}})");
        // The story's next scene is the battle: once read, answered and reported, the story asks
        // for quest/battle/start, which gets the reply prepared above.
        openStory(SCENE_QUEST_BATTLE);
        ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 20s));
        stepTo("b");
        answerFirstChoice();
        skipToTheEnd();
        ScenarioLayer* r = reader();
        ASSERT_TRUE(pumpUntil([&] { return count("quest/battle/start") == 1; }, 15s)) << "after the report";
        ASSERT_TRUE(pumpUntil(
            [&] { return r->getCurrentPopup() && r->getCurrentPopup()->getName() == popupName; }, 15s));
        EXPECT_EQ(ConfigSupporterList::getInstance()->_forceRefresh, freshSupporters);
        // Checked here while the popup is up and again after the key: neither the refusal nor the
        // closing of its popup may start the battle.
        EXPECT_EQ(std::count(opened.begin(), opened.end(), SCENE_LOADING_QUEST_BATTLE), 0);
        frames(20);
        r->keyBackClicked(nullptr);
        EXPECT_TRUE(reach(back));
        EXPECT_EQ(std::count(opened.begin(), opened.end(), SCENE_LOADING_QUEST_BATTLE), 0);
    }
};

TEST_F(ScenarioBattleStartTest, ACardChangedBeforeTheBattleLeadsBackToTheQuestList) {
    // Status 88 with group type 0, the plain case: the way back is the quest list.
    refusedWith(88, 0, SCENE_QUEST_LIST);
}

TEST_F(ScenarioBattleStartTest, ASupporterGroupLeadsBackToTheSupporterList) {
    // The popup is the same as for status 88; the way back differs, group type 7 leading to the
    // supporter list.
    refusedWith(71, 7, SCENE_SELECT_SUPPORTER);
}

// A start reply without the battle's data would start a battle on nothing: it leads to the title.
TEST_F(ScenarioBattleStartTest, AStartReplyWithoutTheBattlesDataLeadsToTheTitle) {
    // Status 0 alone does not make a usable reply: cardExp arrives without the battle's data. The
    // supporter list is not marked for refresh, as the supporter has nothing to do with it, and
    // the error goes to the server once.
    refusedBy(R"({"status":0,"result":{"cardExp":1}})", 0, "ResultDataErrorPopup", SCENE_APP_TOP, false);
    EXPECT_EQ(count("client/error/logging"), 1);
}

TEST_F(ScenarioLayerTest, AutoPlayWaitsAsLongAsTheSpeedOptionSays) {
    struct Case {
        ScenarioAutoPlaySpeed speed;
        float seconds;
    } cases[] = {{SCENARIO_AUTO_PLAY_SPEED_SLOW, 5.f},
                 {SCENARIO_AUTO_PLAY_SPEED_NORMAL, 3.f},
                 {SCENARIO_AUTO_PLAY_SPEED_FAST, 2.f}};
    startRoad();
    for (const Case& c : cases) {
        PelmoraOptionManager::getInstance()->setAutoPlaySpeed(c.speed, true);
        ScenarioLayer* r = openReader();
        ASSERT_NE(r, nullptr) << c.seconds;
        EXPECT_EQ(r->getAutoPlayInterval(), c.seconds);
        ASSERT_TRUE(pumpUntil([&] { return r->getMessageLabel()->isDisplayedAll(); }, 5s));
        // A line already read whole moves on at once; the next waits for the interval.
        r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
        // Checked with no frame run in between: the step happens inside the button's handler, so
        // the count of frames starts exactly at "b".
        ASSERT_EQ(text(), "b") << c.seconds;
        // The cap of 800 frames ends the loop when auto-play stalls, and the text check then fails
        // instead of the test hanging.
        int waited = 0;
        while (text() == "b" && waited < 800) {
            testsupport::runFrames(1);
            ++waited;
        }
        EXPECT_EQ(text(), "q") << c.seconds;
        // At 30 frames a second 5, 3 and 2 s are 150, 90 and 60 frames; the 8 frames of tolerance
        // take in the time "b" needs to appear.
        EXPECT_NEAR(waited, static_cast<int>(c.seconds * framesPerSecond()), 8) << c.seconds;
        ASSERT_TRUE(pumpUntil([&] { return r->getChoicesPopup() != nullptr; }, 5s));
        EXPECT_FALSE(r->isAutoPlay()) << "the choice stops auto-play";
        // Home is shown between the rounds, so each speed is met by a newly opened reader.
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ASSERT_TRUE(reach(SCENE_TOP_PAGE, 10s));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    }
}

TEST_F(ScenarioLayerTest, TheSkipStopsAtTheChoice) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The skip passes "a" and "b" into the log as if they had been read, then halts with "q" shown
    // and its choices open. No report goes out, as the story has not ended.
    r->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return reader()->getChoicesPopup() != nullptr; }, 10s));
    EXPECT_EQ(text(), "q");
    std::vector<std::string> logged;
    for (const MStoryText& l : r->getLogTexts())
        logged.push_back(l.textString);
    EXPECT_EQ(logged, (std::vector<std::string>{"a", "b", "q"}));
    EXPECT_EQ(count("quest/story/finish"), 0);
}

// Choices that cannot be shown choose nothing for the player: the player is told, and the
// reading is left for home unreported, to be read again whole.
TEST_F(ScenarioLayerTest, ChoicesThatCannotBeShownChooseNothingAndTheReadingIsLeft) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The choices' layout is made unusable while the reader is already up, so the failure shows at
    // "q" and not at the opening.
    cutLayout("ccbi/scene/scenario/ScenarioChoicesPopup.ccbi");
    stepTo("q");
    ASSERT_TRUE(pumpUntil([&] { return reader()->getCurrentPopup() != nullptr; }, 5s));
    ASSERT_EQ(text(), "q");
    EXPECT_EQ(r->getChoicesPopup(), nullptr);
    PelmoraPopupBase* notice = r->getCurrentPopup();
    EXPECT_EQ(notice->getName(), "PopupTutorialButtonMissing");
    EXPECT_EQ(notice->getTexts(),
              std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("10992")});
    // Neither an answer nor its 3 points may be left behind, on the device or in ConfigScenario,
    // because the story will be read again from its start.
    EXPECT_TRUE(ConfigScenario::getInstance()->choiceList.empty()) << "nothing chosen";
    frames(20);
    // The notice's button is the way out: it leads home, and no report is sent on the way.
    notice->pressButton(0);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE, 15s));
    EXPECT_EQ(count("quest/story/finish"), 0) << "the story is not reported";
    EXPECT_TRUE(PelmoraOptionManager::getInstance()->getChoiceInfo().empty());
    EXPECT_EQ(ConfigScenario::getInstance()->characterSun, 0);
}

// Where an answer is kept follows the choice's kind: a card's answer for a choice with points,
// the story's for an event choice even on a card's story. A reading back adds no points.
TEST_F(ScenarioLayerTest, TheChoiceKindDecidesWhereTheAnswerIsKeptAndAReadingBackAddsNoPoints) {
    // cardKept and storyKept are the answer numbers found in the two stores, 1 for the first
    // answer and 0 for none; sun is what the answer added. Kind 3 keeps the answer under the story
    // although a user card is present, and the reading back keeps it under the card but adds 0
    // points.
    const struct {
        const char* name;
        int kind;
        bool readBack;
        int cardKept, storyKept, sun;
    } cases[] = {
        {"a choice with points", 1, false, 1, 0, 3},
        {"an event choice on a card's story", 3, false, 0, 1, 3},
        {"a reading back", 1, true, 1, 0, 0},
    };
    startRoad();
    // The recorded replies are reused and just the flag of the question changes, so the text is
    // otherwise the same in all the cases.
    const std::string unit =
        fixture::Scenario::readFile(fixture::Scenario::path("story-road") + "/api/load/data/storyText.1.json")
            .value_or("");
    const std::string after =
        fixture::Scenario::readFile(fixture::Scenario::path("story-road") + "/api/load/data/storyText.2.json")
            .value_or("");
    // The search text has to match to the character, the space included; replace at a position
    // that was not found would throw.
    ASSERT_NE(unit.find(R"("choicePointFlg": 1)"), std::string::npos);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string asked = unit;
        // The 19 characters replaced are the whole of "choicePointFlg": 1, with quotes, colon and
        // space; kind 3 turns the last of them into 3.
        asked.replace(asked.find(R"("choicePointFlg": 1)"), 19,
                      "\"choicePointFlg\": " + std::to_string(c.kind));
        // Both replies are captured by value, because the handler stays with the server after
        // asked, which belongs to one round, is gone.
        server->setHandler(
            "load/data/storyText",
            [asked, after](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
                return fixture::Reply::json(r.paramValue("unitId") == "700101" ? asked : after);
            });
        // Points add up in ConfigScenario; without a fresh instance the 3 of the first case could
        // be counted into the second.
        ConfigScenario::destroyInstance();
        // A reading back offers only the answers given before.
        TSelectedChoice given;
        given.accountId = kAccount;
        given.textUnitId = 700101;
        // Marks answer 1 as given before, at the very unit of the question, so the reading back
        // has btn_choices1 to press.
        given.selectedChoiceFlg1 = 1;
        TSelectedChoiceDao::updateEntity(given);
        ASSERT_NE(openReader(SCENE_TOP_PAGE, c.readBack), nullptr);
        answerFirstChoice();
        ConfigScenario* scenario = ConfigScenario::getInstance();
        EXPECT_EQ(scenario->getSaveChoiceNum(kUserCard, 700101), c.cardKept);
        EXPECT_EQ(scenario->getSaveEventChoiceNum(kStory, 700101), c.storyKept);
        EXPECT_EQ(scenario->characterSun, c.sun);
        EXPECT_EQ(scenario->characterMoon, 0);
        leaveToHome();
        // The reading was left unreported, so no report has cleared the kept answers; they must be
        // removed here before the next case.
        PelmoraOptionManager::getInstance()->setChoiceInfo("", false);
        PelmoraOptionManager::getInstance()->setEventChoiceInfo("", false);
    }
    TSelectedChoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

// A choice point flag past the three kinds is an ordinary line; and while the choices are
// open, a second check adds nothing.
TEST_F(ScenarioLayerTest, OnlyTheThreeChoiceKindsAskAndAnOpenChoiceIsNotAskedTwice) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("q");
    ASSERT_TRUE(pumpUntil([&] { return r->getChoicesPopup() != nullptr; }, 10s));
    ScenarioChoicesPopup* open = r->getChoicesPopup();
    const std::size_t logged = r->getLogTexts().size();
    // A direct call stands for a second check of the same line. The popup must stay the same
    // object, and the log must not gain "q" a second time.
    r->choicePopupCheck();
    EXPECT_EQ(r->getChoicesPopup(), open);
    EXPECT_EQ(r->getLogTexts().size(), logged);
    leaveToHome();

    server->setHandler(
        "load/data/storyText", [](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
            return fixture::Reply::json(
                R"({"status":0,"result":{"storyTextList":[)"
                R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                R"({"unitId":"700101","seqNo":2,"textString":"q","choicePointFlg":4,"choiceText1":"A"},)"
                R"({"unitId":"700101","seqNo":3,"textString":"after"}]}})");
        });
    r = openReader();
    ASSERT_NE(r, nullptr);
    // Reaching the line behind the question by taps is the proof: an open choice would have
    // stopped the steps at "q".
    stepTo("after");
    EXPECT_EQ(text(), "after");
    EXPECT_EQ(r->getChoicesPopup(), nullptr);
}

// The log stops auto-play, which its close does not bring back; a release that ends a drag of
// the list is no close, the next release is, and the screen may sleep again.
TEST_F(ScenarioLayerTest, TheLogStopsAutoPlayAndADragIsNoClose) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(r->isAutoPlay());
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
    r->onClickedLogButton(nullptr, PartsBase::kTouchUpInside);
    // The close button can be found only while the log is open, so it serves below as the sign of
    // that.
    ASSERT_NE(named("_closeButton"), nullptr);
    EXPECT_FALSE(r->isAutoPlay());
    Screen::keepScreen(true); // as a logged voice keeps it on
    const std::string shown = text();
    // Three seconds are the normal auto-play interval, time enough for a step that should not
    // come.
    frames(3 * framesPerSecond());
    EXPECT_EQ(text(), shown) << "nothing read on under the log";

    engine::Node* area = named("_scrollArea");
    ASSERT_NE(area, nullptr);
    const engine::Size size = area->getContentSize();
    // The drag starts in the middle of the list, in world coordinates as the touches are given,
    // and moves by 20; the frames between the events let each be handled on its own.
    const engine::Vec2 at = area->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::input::touchBegan(0, at.x, at.y);
    frames(1);
    engine::input::touchMoved(0, at.x, at.y + 20);
    frames(1);
    engine::input::touchEnded(0, at.x, at.y + 20);
    frames(2);
    // The first tap on the button is still answered as the end of the drag and the log stays; the
    // second, with nothing dragged since, closes it.
    tapNode("_closeButton");
    frames(2);
    EXPECT_NE(named("_closeButton"), nullptr) << "the release after a drag leaves the log open";
    tapNode("_closeButton");
    frames(2);
    EXPECT_EQ(named("_scrollArea"), nullptr) << "the next release closes it";
    // The screen was kept on by hand above; closing the log is what lets it sleep again.
    EXPECT_FALSE(Screen::isKeepScreen());
    frames(3 * framesPerSecond());
    EXPECT_FALSE(reader()->isAutoPlay());
    EXPECT_EQ(text(), shown) << "nor after it";
}

TEST_F(ScenarioLayerTest, TheNextStoryIsOfferedOnlyAfterTheReport) {
    startRoad();
    // Two rows make a next story: the user card's status row for story 2, not yet played, and the
    // master row of story 2 of card 10001.
    TUserCardStoryStatus next;
    next.userCardId = kUserCard;
    next.cardId = 10001;
    next.cardStorySeqNo = 2;
    next.accountId = kAccount;
    next.playStatus = PLAY_STATUS_NOT_PLAYED;
    TUserCardStoryStatusDao::updateEntity(next);
    MCardStory story;
    story.cardId = 10001;
    story.cardStorySeqNo = 2;
    story.cardStoryTypeParam = 7002;
    MCardStoryDao::updateEntity(story);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    answerFirstChoice();
    skipToTheEnd();
    // Written to survive a change of screen: without a reader it gives null, and pumpUntil goes on
    // waiting.
    auto offer = [&] {
        return reader() ? dynamic_cast<PrinceNewStoryPopup*>(
                              reader()->getChildByName("pelmora-popup-new-story-confirm"))
                        : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return offer() != nullptr; }, 10s));
    // The offer is seen only now and the report is already in: the order is report, reply, offer.
    EXPECT_EQ(count("quest/story/finish"), 1) << "reported before the offer";
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, kStory).playStatus, 2);
    EXPECT_TRUE(offer()->getNodeVisible("node_new")) << "the offered story is unread";
    EXPECT_TRUE(offer()->getNodeVisible("node_title_scenario"));
    // The same reply heard twice ends the story once.
    reader()->eventConnectionEnd(ConfigScenario::kFinishPath, nullptr);
    frames(2);
    // Counted over all the children, since getChildByName would find one popup even if a second
    // lay over it.
    int offers = 0;
    for (engine::Node* child : reader()->getChildren())
        if (child->getName() == "pelmora-popup-new-story-confirm") ++offers;
    EXPECT_EQ(offers, 1);
}

// A refused report is an error, not an end: the reader stays with the reply's popup, the
// answer stays on the device, and once the popup is closed the end can be taken again.
TEST_F(ScenarioLayerTest, AReportTheServerRefusesKeepsTheAnswerAndTheEndCanBeTakenAgain) {
    startRoad();
    fixture::Fault refused;
    // The result looks like that of a finished story, with status 2 in it, but the reply's own
    // status is 10. A reader that looked at the result alone would mark the story read. A count of
    // 1 refuses just the first report; the second is answered normally.
    refused.replyStatus = 10;
    refused.result = R"({"storyId":"7001","status":2})";
    refused.count = 1;
    server->setFault("quest/story/finish", refused);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    answerFirstChoice();
    skipToTheEnd();
    ASSERT_TRUE(pumpUntil([&] { return count("quest/story/finish") == 1; }, 10s));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->getCurrentPopup(); }, 10s))
        << "the refusal is shown, not taken for an end";
    EXPECT_EQ(currentType(), SCENE_SCENARIO_PLAY_TOP);
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, kStory).playStatus, 1) << "still opened, not read";
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(kUserCard, 10001, 1).playStatus, 0);
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getChoiceInfo(), "5000001-700101-1,");

    PelmoraPopupBase* popup = reader()->getCurrentPopup();
    // The button is pressed only once the popup has finished opening, and its closing is waited
    // for before the skip is tried again.
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    popup->pressButton(0);
    ASSERT_TRUE(pumpUntil([&] { return reader() && !reader()->getCurrentPopup(); }, 5s));
    // The reader still stands at the story's end, so this skip sends the report again, with the
    // answer that was kept through the refusal.
    skipToTheEnd();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE, 20s));
    // The refused report and the accepted one: closing the popup sent none of its own.
    EXPECT_EQ(count("quest/story/finish"), 2);
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, kStory).playStatus, 2);
}

TEST_F(ScenarioLayerTest, ALostReplyIsSentAgainOnceWithTheSameBody) {
    startRoad();
    // Made after startRoad, since it needs the server's address, and kept in scope to the end of
    // the test so that it covers both sendings.
    const PackagedNetwork network(server->baseUrl());
    // The server has the report but the reader does not learn of it. From the reader's side this
    // looks the same as a report that never arrived, so it has to send again.
    fixture::Fault lost;
    lost.kind = fixture::FaultKind::Drop;
    lost.count = 1;
    server->setFault("quest/story/finish", lost);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    answerFirstChoice();
    skipToTheEnd();
    // A lost reply is sent again on the next server line, or after the player's retry.
    ASSERT_TRUE(pumpUntil(
        [&] { return currentType() == SCENE_TOP_PAGE || (reader() && reader()->getCurrentPopup()); }, 20s));
    // Both ways of sending again are allowed for. If home is already there, the second sending
    // went by itself; if a popup is up, its retry button, found by text id 10076, sends it.
    if (reader() && reader()->getCurrentPopup()) {
        PelmoraPopupBase* popup = reader()->getCurrentPopup();
        ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
        pressPopupButton(popup, "10076");
    }
    ASSERT_TRUE(reach(SCENE_TOP_PAGE, 20s));
    const std::vector<fixture::RecordedRequest> sent = requestsTo("quest/story/finish");
    ASSERT_EQ(sent.size(), 2u);
    // The answers and the points must be equal in both sendings, or the server could count a
    // different reading from the one that ended.
    EXPECT_EQ(sent[0].paramValue("choiceList"), sent[1].paramValue("choiceList"));
    EXPECT_EQ(sent[0].paramValue("characterSun"), sent[1].paramValue("characterSun"));
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, kStory).playStatus, 2);
    // Two sendings but one reply taken in, so there is one reward entry, and the queue is empty
    // once it is taken.
    ASSERT_TRUE(ConfigScenario::getInstance()->hasStoryCompleteReward());
    ConfigScenario::getInstance()->popNextStoryCompleteReward();
    EXPECT_FALSE(ConfigScenario::getInstance()->hasStoryCompleteReward()) << "the rewards once";
}

TEST_F(ScenarioLayerTest, ATutorialStoryWithoutLinesOffersOnlyTheTitle) {
    startRoad();
    TAccount account = TAccountDao::selectById(kAccount);
    // Register status 0 puts the account in the tutorial; the parameter below carries no user
    // card.
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    auto* parameter = new ScenarioLayerParameter(0, SCENE_TOP_PAGE, kStory, 0);
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->getCurrentPopup(); }, 10s));
    PelmoraPopupBase* popup = reader()->getCurrentPopup();
    ASSERT_NE(popup->getFirstButtonGroup(), nullptr);
    // One button means one way out. A reader with nothing to show must neither report the story
    // nor, as the counts below say, ask the server for its lines.
    EXPECT_EQ(popup->getFirstButtonGroup()->getButtonList().size(), 1u);
    frames(30);
    EXPECT_EQ(count("quest/story/finish"), 0);
    EXPECT_EQ(count("load/data/storyText"), 0);
}

// The step after an opening animation passes the unit's first line into the log and shows
// the second.
TEST_F(ScenarioLayerTest, TheStepAfterAnOpeningAnimationShowsTheSecondLine) {
    startRoad();
    MAnimation animation;
    animation.animationId = 1;
    animation.animationPath = "ccbi/parts/anim/scenario/storystart2.ccbi";
    MAnimationDao::updateEntity(animation);
    server->setHandler(
        "load/data/storyText", [](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
            return fixture::Reply::json(
                R"({"status":0,"result":{"storyTextList":[)"
                R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                R"({"unitId":"700101","seqNo":2,"textString":"b"}],)"
                R"("animationList":[{"unitId":"700101","startSeqNo":0,"endSeqNo":1,"animationId":"1"}]}})");
        });
    openStory();
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isPlayingAnimation(); }, 20s));
    EXPECT_FALSE(reader()->isLinePresented());
    frames(10);
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return reader()->isLinePresented(); }, 5s));
    EXPECT_EQ(reader()->getShownSeqNo(), 2);
    ASSERT_EQ(reader()->getLogTexts().size(), 1u);
    EXPECT_EQ(reader()->getLogTexts()[0].seqNo, 1);
}

// Two animations that start as line 1 is left both play, over a window that their flag hides
// or keeps, and both go as line 2 is left.
class ScenarioStoryAnimationTest : public ScenarioLayerTest, public ::testing::WithParamInterface<int> {};

// The parameter is frameVisibleFlg: 1 keeps the text window under the animations, 0 hides it.
TEST_P(ScenarioStoryAnimationTest, AnimationsOfOneLineStartTogetherAndGoAtTheirEndLine) {
    MAnimation animation;
    animation.animationId = 1;
    animation.animationPath = "ccbi/parts/anim/scenario/storystart2.ccbi";
    const int flag = GetParam();
    startRoad();
    MAnimationDao::updateEntity(animation);
    // This one row is put into the list twice, which gives two animations with the same start and
    // the same end.
    const std::string row = R"({"unitId":"700101","startSeqNo":1,"endSeqNo":2,"animationId":"1",)"
                            R"("frameVisibleFlg":)" +
                            std::to_string(flag) + "}";
    const std::string reply = R"({"status":0,"result":{"storyTextList":[)"
                              R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                              R"({"unitId":"700101","seqNo":2,"textString":"b"},)"
                              R"({"unitId":"700101","seqNo":3,"textString":"c"}],"animationList":[)" +
                              row + "," + row + "]}}";
    server->setHandler("load/data/storyText",
                       [reply](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
                           return fixture::Reply::json(reply);
                       });
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    engine::Node* holder = r->getObject("_frontStoryAnimationNode");
    ASSERT_NE(holder, nullptr);
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return r->isPlayingAnimation(); }, 5s));
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    EXPECT_EQ(r->getNodeVisible("_textPlayNode"), flag == 1);
    // The menu button goes with either flag; the flag decides about the window only.
    EXPECT_FALSE(r->getNodeVisible("_menuButton"));
    // The tap on "a" started the animations ahead of the next line, so the text is still the old
    // one; further taps bring "b".
    EXPECT_EQ(text(), "a");
    stepTo("b");
    ASSERT_EQ(text(), "b");
    EXPECT_EQ(holder->getChildrenCount(), 2u) << "kept until their end line is left";
    stepTo("c");
    ASSERT_EQ(text(), "c");
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameFlag, ScenarioStoryAnimationTest, ::testing::Values(0, 1));

// The key works as a toggle: the menu and the button that opens it are shown in turn, so after
// each press exactly one of them is visible.
TEST_F(ScenarioLayerTest, TheBackKeyOpensAndClosesTheMenu) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->getNodeVisible("_menuBaseNode"));
    r->keyBackClicked(nullptr);
    EXPECT_TRUE(r->getNodeVisible("_menuBaseNode"));
    EXPECT_FALSE(r->getNodeVisible("_menuButton"));
    r->keyBackClicked(nullptr);
    EXPECT_FALSE(r->getNodeVisible("_menuBaseNode"));
    EXPECT_TRUE(r->getNodeVisible("_menuButton"));
    EXPECT_EQ(count("quest/story/finish"), 0) << "the back key never ends the story";

    // A popup the key has no row for does not stop it: the next rows, here the menu, apply.
    r->viewSingleButtonPopup("m", "ok", nullptr, "ScenarioEmptyUnitPopup");
    frames(20);
    ASSERT_NE(r->getCurrentPopup(), nullptr);
    // The key goes past this popup to the menu, unlike the support notice of the next test, whose
    // button it presses.
    r->keyBackClicked(nullptr);
    EXPECT_TRUE(r->getNodeVisible("_menuBaseNode"));
}

// The support prince's change notice takes the key: the back cue, its button pressed, no menu
// opens.
TEST_F(ScenarioLayerTest, TheBackKeyPressesTheSupportChangeNotice) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    SoundCues cues; // from here on: the reader has read what it reads of the assets
    int pressed = 0;
    // The callback counts the presses, as one key must give exactly one.
    r->viewSingleButtonPopup("m", "ok", engine::CallFunc::create([&pressed] { ++pressed; }),
                             "SupportUserCardChangedPopup");
    frames(20);
    ASSERT_NE(r->getCurrentPopup(), nullptr);
    // started() returns the cues since the last call and forgets them, so this call throws away
    // the popup's own sounds and the next one holds the key's alone.
    cues.started();
    r->keyBackClicked(nullptr);
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
    frames(20);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(r->getNodeVisible("_menuBaseNode"));
}

// A line's effect sound plays on into a next line with the same sound, and stops when the next
// line has another one or none; leaving the first line never stops it.
TEST_F(ScenarioLayerTest, ALinesSoundPlaysOnIntoTheSameSoundAndStopsBeforeAnother) {
    startRoad();
    server->setHandler("load/data/storyText", nullptr);
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[)"
                     R"({"unitId":"700101","seqNo":1,"textString":"a","seId":"30003"},)"
                     R"({"unitId":"700101","seqNo":2,"textString":"b","seId":"30001"},)"
                     R"({"unitId":"700101","seqNo":3,"textString":"c","seId":"30001"},)"
                     R"({"unitId":"700101","seqNo":4,"textString":"d","seId":"30002"},)"
                     R"({"unitId":"700101","seqNo":5,"textString":"e"},)"
                     R"({"unitId":"700101","seqNo":6,"textString":"f"}]}})");
    SoundCues cues({{1, "11001", 500, false, 1, 0},
                    {2, "11002", 700, false, 1, 0},
                    {3, "30001", 60000, false, 1, 0},
                    {4, "30002", 60000, false, 1, 0},
                    {5, "30003", 60000, false, 1, 0}});
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The effect sounds still playing (not stopped or fading out), in the order they started.
    auto playing = [] {
        std::vector<std::string> out;
        // A sound that is fading out still appears among the playbacks, so releasing ones are left
        // out; the prefix 300 keeps the button sounds out of the list.
        for (const auto& p : middleware::inspect::soundPlaybacks())
            if (!p.releasing && p.cue.size() == 5 && p.cue.rfind("300", 0) == 0) out.push_back(p.cue);
        return out;
    };
    using Cues = std::vector<std::string>;
    EXPECT_EQ(playing(), Cues{"30003"});
    // The lists add up. At "c" 30001 stands twice, because the line starts its own while that of
    // "b" plays on, and 30003 of the first line is there too. Leaving "c" for another sound clears
    // all three, so "d" has 30002 alone.
    const struct {
        const char* line;
        Cues playing;
    } steps[] = {
        {"b", {"30003", "30001"}},          // leaving the first line stops nothing
        {"c", {"30003", "30001", "30001"}}, // the same sound next: played on
        {"d", {"30002"}},                   // another sound next: stopped first
        {"e", {}},                          // none next: stopped
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        stepTo(s.line);
        frames(2);
        ASSERT_EQ(text(), s.line);
        EXPECT_EQ(playing(), s.playing);
    }
}

// Each line naming music plays the lead-in "00004" and then it; "stop" stops it, and lines
// naming none after it stay silent.
TEST_F(ScenarioLayerTest, EachLinesMusicPlaysAfterItsLeadInAndStopStaysSilent) {
    startRoad();
    server->setHandler("load/data/storyText", nullptr);
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[)"
                     R"({"unitId":"700101","seqNo":1,"textString":"a","bgmid":"20001"},)"
                     R"({"unitId":"700101","seqNo":2,"textString":"b","bgmid":"20001"},)"
                     R"({"unitId":"700101","seqNo":3,"textString":"c","bgmid":"stop"},)"
                     R"({"unitId":"700101","seqNo":4,"textString":"d"},)"
                     R"({"unitId":"700101","seqNo":5,"textString":"e"}]}})");
    SoundCues cues({{1, "11001", 500, false, 1, 0},
                    {2, "11002", 700, false, 1, 0},
                    {3, "00004", 3000, false, 0, 0},
                    {4, "20001", 60000, true, 0, 0}});
    // The music cues started since the last look, and whether "20001" still plays.
    auto music = [&cues] {
        // Each call empties the record of started cues, so music() is called once per line and
        // gives that line's starts alone; button cues are filtered out.
        std::vector<std::string> out;
        for (const std::string& cue : cues.started())
            if (cue == "00004" || cue == "20001") out.push_back(cue);
        return out;
    };
    auto playing = [] {
        for (const auto& p : middleware::inspect::soundPlaybacks())
            if (p.cue == "20001" && !p.releasing) return true;
        return false;
    };
    using Cues = std::vector<std::string>;
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(music(), (Cues{"00004", "20001"}));
    // Line "b" names the same music as "a", yet lead-in and music start anew. "stop" starts
    // nothing and ends what plays; "d" and "e" name nothing and must not bring the earlier music
    // back.
    const struct {
        const char* line;
        Cues started;
        bool playing;
    } steps[] = {
        {"b", {"00004", "20001"}, true},
        {"c", {}, false},
        {"d", {}, false},
        {"e", {}, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        stepTo(s.line);
        frames(2);
        ASSERT_EQ(text(), s.line);
        EXPECT_EQ(music(), s.started);
        EXPECT_EQ(playing(), s.playing);
    }
}

// A line's background is a picture of the backgrounds folder, found as ".jpg" or ".png"; a
// missing one, or a name that reaches outside the folder, hides the background.
TEST_F(ScenarioLayerTest, TheBackgroundComesOnlyFromTheBackgroundsFolder) {
    startRoad();
    testsupport::TempDir extra("pelmora-backgrounds");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The pictures are copied from the source tree, found by PELMORA_SOURCE_DIR or, when that is
    // not set, from the current directory.
    const std::string resources = std::string(src ? src : ".") + "/resources/";
    const std::string picture = "images/hideout/room/default/hideout_bg_001_day.png";
    std::filesystem::create_directories(extra.path() + "/images/backgrounds");
    std::filesystem::copy_file(resources + picture, extra.path() + "/images/backgrounds/bg_only_png.png");
    // A damaged ".jpg" beside a good ".png", and one with nothing to fall back on.
    std::filesystem::copy_file(resources + picture, extra.path() + "/images/backgrounds/bg_damaged.png");
    for (const char* name : {"bg_damaged.jpg", "bg_damaged_only.jpg"})
        std::ofstream(extra.path() + "/images/backgrounds/" + name) << "not a picture";
    // The same picture beside the folder, where a name with ".." would reach it.
    std::filesystem::create_directories(extra.path() + "/images/hideout/room/default");
    std::filesystem::copy_file(resources + picture, extra.path() + "/" + picture);
    // The search paths belong to a singleton; they are noted here and put back at the end, or
    // later tests would look into a folder that is already gone.
    const std::vector<std::string> searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(extra.path() + "/", true);
    server->setHandler("load/data/storyText", nullptr);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[)"
        R"({"unitId":"700101","seqNo":1,"textString":"a","backgroundImageId":"bg_only_png"},)"
        R"({"unitId":"700101","seqNo":2,"textString":"b","backgroundImageId":"bg_missing"},)"
        R"({"unitId":"700101","seqNo":3,"textString":"c","backgroundImageId":"bg_only_png"},)"
        R"({"unitId":"700101","seqNo":4,"textString":"d",)"
        R"("backgroundImageId":"../hideout/room/default/hideout_bg_001_day"},)"
        R"({"unitId":"700101","seqNo":5,"textString":"e","backgroundImageId":"bg_damaged"},)"
        R"({"unitId":"700101","seqNo":6,"textString":"f","backgroundImageId":"bg_only_png"},)"
        R"({"unitId":"700101","seqNo":7,"textString":"g","backgroundImageId":"bg_damaged_only"},)"
        R"({"unitId":"700101","seqNo":8,"textString":"h"}]}})");
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // Shows that the path with ".." does reach a picture. Otherwise "d" would be hidden simply for
    // want of a file, and the check of names outside the folder would prove nothing.
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(
        "images/backgrounds/" + std::string("../hideout/room/default/") + "hideout_bg_001_day.png"))
        << "the name outside the folder does name a file";
    EXPECT_TRUE(r->getNodeVisible("_backgroundImage")) << "found as .png";
    // Hidden and shown lines are mixed, so a background that merely stayed as it was would fail:
    // "b" has no file, "c" brings the picture back, "d" is refused, "e" shows its .png, and "g"
    // has a damaged .jpg with no .png beside it.
    for (const auto& [line, shown] :
         {std::pair{"b", false}, {"c", true}, {"d", false}, {"e", true}, {"f", true}, {"g", false}}) {
        SCOPED_TRACE(line);
        stepTo(line);
        ASSERT_EQ(text(), line);
        // The background changes as the line's screen change ends.
        pumpUntil([&, shown = shown] { return r->getNodeVisible("_backgroundImage") == shown; }, 3s);
        // The wait above may run out without the state being reached; its result is dropped, and
        // this check gives the failure together with the line's name.
        EXPECT_EQ(r->getNodeVisible("_backgroundImage"), shown);
        if (std::string(line) == "e") {
            auto* background = dynamic_cast<engine::Sprite*>(r->getObject("_backgroundImage"));
            ASSERT_TRUE(background && background->getTexture());
            EXPECT_NE(background->getTexture()->getPath().find("bg_damaged.png"), std::string::npos)
                << "the .png stands in for the damaged .jpg";
        }
    }
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

// A line of the fixed-background cut-in shows its own picture instead of the line's: hidden
// when that picture does not load, a file that is there but damaged included.
TEST_F(ScenarioLayerTest, TheFixedBackgroundCutinShowsItsPictureOnlyWhenItLoads) {
    startRoad();
    testsupport::TempDir extra("pelmora-fixed-background");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string picture =
        std::string(src ? src : ".") + "/resources/images/hideout/room/default/hideout_bg_001_day.png";
    const std::string fixed = extra.path() + "/images/backgrounds/bgs_01016_01.png";
    std::filesystem::create_directories(extra.path() + "/images/backgrounds");
    std::filesystem::copy_file(picture, extra.path() + "/images/backgrounds/bg_only_png.png");
    // The file is there but its content is no picture, so a test of existence alone would take it
    // as usable.
    std::ofstream(fixed, std::ios::binary) << "\x89PNG not a picture";
    const std::vector<std::string> searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(extra.path() + "/", true);
    // Effect 501 with cut-in type 12 is what ties a line to the fixed picture; lines "b" and "d"
    // name it in allEffectId10.
    MStoryTextEffect effect;
    effect.effectId = 501;
    effect.unusualCutinType = 12;
    MStoryTextEffectDao::updateEntity(effect);
    server->setHandler("load/data/storyText", nullptr);
    // The test makes no files for bg_x and bg_y. A background visible at "d" therefore comes from
    // the fixed picture, and at "b" there is nothing to show in its place.
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[)"
        R"({"unitId":"700101","seqNo":1,"textString":"a","backgroundImageId":"bg_only_png"},)"
        R"({"unitId":"700101","seqNo":2,"textString":"b","backgroundImageId":"bg_x","allEffectId10":501},)"
        R"({"unitId":"700101","seqNo":3,"textString":"c","backgroundImageId":"bg_only_png"},)"
        R"({"unitId":"700101","seqNo":4,"textString":"d","backgroundImageId":"bg_y","allEffectId10":501},)"
        R"({"unitId":"700101","seqNo":5,"textString":"e"}]}})");
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->getNodeVisible("_backgroundImage"));
    for (const auto& [line, shown] : {std::pair{"b", false}, {"c", true}, {"d", true}}) {
        SCOPED_TRACE(line);
        if (std::string(line) == "d") { // the fixed picture whole again
            // The damaged file is replaced between two uses in the same reading, so the failed
            // load at "b" must not be remembered against the picture.
            std::filesystem::remove(fixed);
            std::filesystem::copy_file(picture, fixed);
        }
        stepTo(line);
        ASSERT_EQ(text(), line);
        // shown is copied into the lambda by name because a plain [&] cannot capture a structured
        // binding in C++17; the result is checked separately afterwards.
        pumpUntil([&, shown = shown] { return r->getNodeVisible("_backgroundImage") == shown; }, 3s);
        EXPECT_EQ(r->getNodeVisible("_backgroundImage"), shown);
    }
    auto* background = dynamic_cast<engine::Sprite*>(r->getObject("_backgroundImage"));
    ASSERT_NE(background, nullptr);
    // Compared by identity with the cache's entry, since being visible would not tell which
    // picture is shown.
    EXPECT_EQ(background->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("images/backgrounds/bgs_01016_01.png"));
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

// The player's placeholder stands for the heroine's name everywhere in a line's text; only a
// speaker that is exactly the placeholder is the player, in the player's window.
TEST_F(ScenarioLayerTest, ThePlayersNameFillsEveryPlaceholderAndOnlyTheExactSpeakerIsThePlayer) {
    startRoad();
    TAccount me = TAccountDao::selectById(kAccount);
    me.accountId = kAccount;
    me.characterName = "Mika";
    TAccountDao::updateEntity(me);
    server->setHandler("load/data/storyText", nullptr);
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[)"
                     R"({"unitId":"700101","seqNo":1,"textString":"${USER_NAME}, ${USER_NAME}!",)"
                     R"("speakerName":"${USER_NAME}"},)"
                     R"({"unitId":"700101","seqNo":2,"textString":"b","speakerName":"${USER_NAME} jr"},)"
                     R"({"unitId":"700101","seqNo":3,"textString":"c"},)"
                     R"({"unitId":"700101","seqNo":4,"textString":"d"}]}})");
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The first line has the placeholder twice and both become Mika. "${USER_NAME} jr" merely
    // contains it, so that speaker stays as written and gets the prince's window. A line without a
    // speaker hides the name and takes the normal window.
    const struct {
        const char* line; // the line's own text; "" for the first
        std::string message;
        std::string speaker; // "": no name shown
        const char* window;
    } steps[] = {
        {"", "Mika, Mika!", "Mika", "_messageWindowPlayer"},
        {"b", "b", "${USER_NAME} jr", "_messageWindowPrince"},
        {"c", "c", "", "_messageWindowNormal"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(*s.line ? s.line : "a");
        // The first line is on the screen when the reader opens, so there is nothing to step to.
        if (*s.line) stepTo(s.line);
        ASSERT_NE(r->getMessageLabel(), nullptr);
        EXPECT_EQ(r->getMessageLabel()->getString(), s.message);
        EXPECT_EQ(r->getNodeVisible("_speakerNameLabel"), !s.speaker.empty());
        if (!s.speaker.empty()) {
            EXPECT_EQ(label("_speakerNameLabel"), s.speaker);
        }
        // All three windows are checked each time, so that one left visible from the line before
        // is noticed.
        for (const char* window : {"_messageWindowPlayer", "_messageWindowPrince", "_messageWindowNormal"})
            EXPECT_EQ(r->getNodeVisible(window), window == std::string(s.window)) << window;
    }
}

// A story-only quest that closes chapter zero of the third part: the newly-opened-group flag is
// cleared whether that chapter is cleared or not, and the chapter title gets no user card.
TEST_F(ScenarioLayerTest, AStoryOnlyChapterZeroOfPartThreeClearsTheNewAreaFlag) {
    startRoad();
    constexpr std::int64_t kQuest = 4501, kGroup = 450, kRoot = 45;
    // Quest 4501 belongs to group 450 and that to root 45, with seqNo 0 in part 3. Only by
    // following these ids can the chapter be known as chapter zero of the third part, so the three
    // rows must stay linked.
    MQuestRoot root;
    root.questRootId = kRoot;
    root.seqNo = 0;
    root.partNo = 3;
    MQuestRootDao::updateEntity(root);
    MQuestGroup group;
    group.questGroupId = kGroup;
    group.questGroupType = 17;
    group.questRootId = kRoot;
    MQuestGroupDao::updateEntity(group);
    MQuest quest;
    quest.questId = kQuest;
    quest.questGroupId = kGroup;
    quest.questBeforeStoryId = kStory;
    MQuestDao::updateEntity(quest);
    ScenarioTopLayerParameter title;
    bool titled = false;
    // The parameter is copied while the screen is being opened, as the pointer is not the test's
    // to keep. titled tells a title that was really opened from one still at its default values.
    recordScreen(SCENE_SCENARIO, [&](SceneParameter* p) {
        if (auto* t = dynamic_cast<ScenarioTopLayerParameter*>(p)) {
            title = *t;
            titled = true;
        }
    });
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = kUserCard;
    parameter->questId = kQuest;
    parameter->storyId = kStory;
    parameter->nextSceneType = SCENE_TOP_PAGE;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 20s));
    ConfigQuest* config = ConfigQuest::getInstance();
    // Set once the reader is up and just before the reply, so nothing in the opening can have
    // cleared the flag. The quest's end is then given to the reader by calling its reply handler
    // directly.
    config->newAreaPopupFlag = 1;
    config->setStoryOnlyStoryId(kStory);
    reader()->eventConnectionEnd("quest/play/finish", nullptr);
    EXPECT_EQ(config->newAreaPopupFlag, 0);
    ASSERT_TRUE(pumpUntil([&] { return titled; }, 10s));
    // The reader was opened with a user card, which the title must not take over.
    EXPECT_EQ(title.userCardId, 0);
    EXPECT_EQ(title.questId, kQuest);
    EXPECT_TRUE(title.isStoryOnlyQuest);
}

// With the window hidden a tap only brings it back, with the button sound; the line stays.
TEST_F(ScenarioLayerTest, ATapOnTheHiddenWindowShowsItWithoutAStep) {
    startRoad();
    SoundCues cues({{1, "11001", 500, false, 1, 0}, {2, "14005", 500, false, 1, 0}});
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    const std::string before = text();
    r->onClickedHideButton(nullptr, PartsBase::kTouchUpInside);
    frames(5);
    ASSERT_FALSE(r->getNodeVisible("_uiBaseNode"));
    // Counts the starts so far. The hide button may have sounded itself, so the tap is judged by a
    // difference of one and not by the total.
    auto played = [](const char* cue) {
        int n = 0;
        for (const auto& p : middleware::inspect::soundPlaybacks())
            n += p.cue == cue;
        return n;
    };
    const int buttonSounds = played("11001");
    tapScreen();
    frames(10);
    EXPECT_TRUE(r->getNodeVisible("_uiBaseNode"));
    EXPECT_EQ(text(), before) << "no step";
    EXPECT_EQ(played("11001"), buttonSounds + 1);
    EXPECT_EQ(played("14005"), 0);
    // A step would have put the first line into the log, so an empty log is a second sign that
    // none was made.
    EXPECT_TRUE(r->getLogTexts().empty());
}

// After the love limit break popup, the quest being played decides whether its end is
// reported: its after-story counts, not that of the quest the reader was opened with.
TEST_F(ScenarioLayerTest, TheLoveLimitPopupGoesOnByThePlayedQuestsAfterStory) {
    startRoad();
    // The two quests differ in one thing: 4501 has no after-story, while 4502 has the story being
    // read. If the quest of the opening decided, no quest/play/finish would go out.
    constexpr std::int64_t kOpenedWith = 4501, kPlayed = 4502;
    MQuest opened;
    opened.questId = kOpenedWith;
    MQuestDao::updateEntity(opened);
    MQuest played;
    played.questId = kPlayed;
    played.questAfterStoryId = kStory;
    MQuestDao::updateEntity(played);
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = kUserCard;
    parameter->storyId = kStory;
    parameter->questId = kOpenedWith;
    parameter->nextSceneType = SCENE_TOP_PAGE;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 20s));
    // From here on the quest in hand is not the one the reader was opened with.
    ConfigQuest::getInstance()->questId = kPlayed;
    ConfigScenario::getInstance()->showSecretStoryPopup = true;
    // Requests made while opening are forgotten, so the count below covers the popup and what
    // follows it.
    server->clearRequests();
    // The report's reply, handled with the secret-story flag raised, brings up the popup first;
    // the reading goes on only from its ok button.
    reader()->eventConnectionEnd(ConfigScenario::kFinishPath, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return named("btn_ok") != nullptr; }, 5s));
    frames(30);
    tapNode("btn_ok");
    ASSERT_TRUE(pumpUntil([&] { return count("quest/play/finish") == 1; }, 10s));
    EXPECT_EQ(named("btn_ok"), nullptr) << "the popup is gone";
}

// The reader's own members take the later node; "_stillImage" holds only a sprite; other
// names keep their first node.
TEST_F(ScenarioLayerTest, TheReadersMembersTakeTheLaterNodeAndTheStillOnlyASprite) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // Held by RefPtr because they are not put in the scene, and nothing else here is sure to keep
    // them alive through the assignments.
    engine::RefPtr<engine::Node> first(engine::Node::create()), second(engine::Node::create());
    using testsupport::TestAccess;
    for (const char* name : {"_textPlayNode", "_characterNode[1]", "_bgLongEffectAddNode"}) {
        SCOPED_TRACE(name);
        // A name is kept in two places with opposite rules: the reader's member takes the node
        // assigned last, the name map the first. The layout has assigned these three already, so
        // both calls must leave the map's node as it was.
        engine::Node* layouts = r->getObject(name);
        EXPECT_TRUE(r->onAssignCCBMemberVariable(r, name, first.get()));
        EXPECT_TRUE(r->onAssignCCBMemberVariable(r, name, second.get()));
        EXPECT_EQ(TestAccess::readerMemberOf(*r, name), second.get());
        EXPECT_EQ(r->getObject(name), layouts) << "the name map keeps the first";
    }
    // A node of the wrong type is refused and the member stays null, so code that draws the still
    // deals with a sprite or with nothing.
    r->onAssignCCBMemberVariable(r, "_stillImage", first.get());
    EXPECT_EQ(TestAccess::readerMemberOf(*r, "_stillImage"), nullptr) << "a plain node is no still";
    engine::RefPtr<engine::Sprite> still(engine::Sprite::create());
    r->onAssignCCBMemberVariable(r, "_stillImage", still.get());
    EXPECT_EQ(TestAccess::readerMemberOf(*r, "_stillImage"), still.get());
    r->onAssignCCBMemberVariable(r, "someOtherPart", first.get());
    r->onAssignCCBMemberVariable(r, "someOtherPart", second.get());
    EXPECT_EQ(r->getObject("someOtherPart"), first.get());
}

// The story of a still design opens its menu at the top, clear of the still's balloon.
TEST_F(ScenarioLayerTest, TheStillDesignOpensItsMenuAtTheTop) {
    startRoad();
    MStory story = MStoryDao::selectById(kStory);
    story.designVersion = DESIGN_VERSION_PART_TWO;
    MStoryDao::updateEntity(story);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The road's layout has no top menu, so the design alone cannot move the menu; the ordinary
    // one is the fallback.
    r->onClickedMenuOpenButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(r->getNodeVisible("_menuBaseNode")) << "a layout without the top menu keeps the usual one";
    r->onClickedMenuCloseButton(nullptr, PartsBase::kTouchUpInside);
    // A layout with the top menu.
    engine::Node* topMenu = engine::Node::create();
    // Hidden to start with, as a closed menu is. Assigning it by name afterwards makes it known to
    // the reader, as a layout with such a node would.
    topMenu->setVisible(false);
    r->addChild(topMenu);
    r->onAssignCCBMemberVariable(r, "_menuTopBaseNode", topMenu);
    r->onClickedMenuOpenButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(r->getNodeVisible("_menuTopBaseNode"));
    EXPECT_FALSE(r->getNodeVisible("_menuBaseNode"));
    // The key has to find out which of the two menus is open to close the right one, and the next
    // press opens that same one again.
    r->keyBackClicked(nullptr);
    EXPECT_FALSE(r->getNodeVisible("_menuTopBaseNode"));
    EXPECT_TRUE(r->getNodeVisible("_menuButton"));
    r->keyBackClicked(nullptr);
    EXPECT_TRUE(r->getNodeVisible("_menuTopBaseNode")) << "the back key opens the same menu";
}

// The clear mark stands over the after-story of a main story's quest, and only there.
TEST_F(ScenarioLayerTest, TheQuestClearMarkStandsOverAMainQuestsAfterStory) {
    startRoad();
    constexpr std::int64_t kQuest = 4401, kGroup = 440;
    struct Case {
        const char* label;
        int groupType;
        std::int64_t afterStoryId;
        bool shown;
    };
    // Two things must agree: a group type of 0 or 17, and the story read being the quest's
    // questAfterStoryId. Each of the last three cases breaks one of them.
    const std::vector<Case> cases = {
        {"main story, its after-story", 0, kStory, true},
        {"main story of type 17", 17, kStory, true},
        {"another group's kind", 5, kStory, false},
        {"another story follows the quest", 0, kStory + 1, false},
        {"no after-story", 0, 0, false},
    };
    // Writes both rows under the same ids each time, so a case replaces the one before it and
    // needs no cleaning up.
    auto prepare = [&](const Case& c) {
        MQuest quest;
        quest.questId = kQuest;
        quest.questGroupId = kGroup;
        quest.questAfterStoryId = c.afterStoryId;
        MQuestDao::updateEntity(quest);
        MQuestGroup group;
        group.questGroupId = kGroup;
        group.questGroupType = c.groupType;
        MQuestGroupDao::updateEntity(group);
    };
    // The first case is in place before the reader opens, because the mark is set as the story
    // starts.
    prepare(cases.front());
    MStory story = MStoryDao::selectById(kStory);
    story.storyType = 0; // a quest's story
    MStoryDao::updateEntity(story);
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = kUserCard;
    parameter->storyId = kStory;
    parameter->questId = kQuest;
    parameter->nextSceneType = SCENE_TOP_PAGE;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 20s));
    EXPECT_TRUE(reader()->getNodeVisible("_questClearMark")) << "shown as the story starts";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prepare(c);
        // Set up again on the same reader. The shown cases come first, so the later ones must also
        // hide a mark that is already visible.
        reader()->setupQuestClearMark();
        EXPECT_EQ(reader()->getNodeVisible("_questClearMark"), c.shown);
    }
}

// The chapter-clear effect follows the last quest of the group: its after-story, or its
// before-story in a group of type 17.
TEST_F(ScenarioLayerTest, TheClearEffectFollowsTheGroupsLastQuest) {
    startRoad();
    constexpr std::int64_t kQuest = 4601, kGroup = 460;
    struct Case {
        const char* label;
        int groupType;
        std::int64_t before, after;
        bool lastQuestIsOurs;
        bool shown;
    };
    // Each type looks at one side only, type 17 at the before-story and type 0 at the after-story.
    // The third and fourth cases put the story on the other side, where it must not count.
    const std::vector<Case> cases = {
        {"after-story of the last quest", 0, 0, kStory, true, true},
        {"type 17: its before-story", 17, kStory, 0, true, true},
        {"type 17: the after-story does not count", 17, 0, kStory, true, false},
        {"type 0: the before-story does not count", 0, kStory, 0, true, false},
        {"another quest comes last", 0, 0, kStory, false, false},
    };
    // The second quest, 4602, has the higher id and so comes last in whichever group holds it.
    // With lastQuestIsOurs it is put in group 461, leaving 4601 last in group 460; otherwise it
    // joins 460 and takes that place.
    auto prepare = [&](const Case& c) {
        MQuest quest;
        quest.questId = kQuest;
        quest.questGroupId = kGroup;
        quest.questBeforeStoryId = c.before;
        quest.questAfterStoryId = c.after;
        MQuestDao::updateEntity(quest);
        MQuest later;
        later.questId = kQuest + 1;
        later.questGroupId = c.lastQuestIsOurs ? kGroup + 1 : kGroup;
        MQuestDao::updateEntity(later);
        MQuestGroup group;
        group.questGroupId = kGroup;
        group.questGroupType = c.groupType;
        MQuestGroupDao::updateEntity(group);
    };
    prepare(cases.front());
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = kUserCard;
    parameter->storyId = kStory;
    parameter->questId = kQuest;
    parameter->nextSceneType = SCENE_TOP_PAGE;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 20s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prepare(c);
        // The question is answered from the rows as they stand, so one reader serves all the
        // cases.
        EXPECT_EQ(reader()->isShowClearEffect(), c.shown);
    }
}

// The gacha exchange opens on its first tab keeping its place; the chapter list is gone back to
// as it was left.
TEST_F(ScenarioLayerTest, TheExchangeAndTheChapterListGetTheirParameters) {
    startRoad();
    GachaExchangeLayerParameter exchange;
    // Starts at 9 so that the 0 found later was truly received and is not the variable's own
    // default.
    exchange.tab = 9;
    PrinceMainDetailLayerParameter chapters;
    recordScreen(SCENE_GACHA_EXCHANGE, [&](SceneParameter* p) {
        if (auto* e = dynamic_cast<GachaExchangeLayerParameter*>(p)) exchange = *e;
    });
    recordScreen(SCENE_PRINCE_MAIN_DETAIL, [&](SceneParameter* p) {
        if (auto* c = dynamic_cast<PrinceMainDetailLayerParameter*>(p)) chapters = *c;
    });
    // The chapter list is opened once with settings of its own, part 2, type 1 and root 33, and
    // then left for the reader.
    auto* left = new PrinceMainDetailLayerParameter();
    left->partNo = 2;
    left->dispType = 1;
    left->questRootId = 33;
    app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_MAIN_DETAIL, left));
    ASSERT_TRUE(reach(SCENE_PRINCE_MAIN_DETAIL, 10s));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    frames(30);
    // What the recorder took from that first opening is wiped, so the same values can come only
    // from the second one, for which the test itself passes none.
    chapters = PrinceMainDetailLayerParameter();
    ASSERT_NE(openReader(), nullptr);
    reader()->changeScene(SCENE_PRINCE_MAIN_DETAIL);
    ASSERT_TRUE(reach(SCENE_PRINCE_MAIN_DETAIL, 10s));
    EXPECT_EQ(chapters.partNo, 2);
    EXPECT_EQ(chapters.dispType, 1);
    EXPECT_EQ(chapters.questRootId, 33);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    frames(30);

    ASSERT_NE(openReader(), nullptr);
    reader()->changeScene(SCENE_GACHA_EXCHANGE);
    ASSERT_TRUE(reach(SCENE_GACHA_EXCHANGE, 10s));
    EXPECT_EQ(exchange.tab, 0);
    EXPECT_TRUE(exchange.keepScrollOffset);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    frames(30);

    // The puzzle event's top learns from the still status whether its reward story was read.
    struct Case {
        const char* what;
        bool withRewardStory;
        std::int64_t rewardStoryId;
        bool read;
    } cases[] = {
        {"the still's reward story", true, kStory, true},
        {"another story", true, kStory + 1, false},
        {"no reward story in the status", false, 0, false},
    };
    // The reward story counts as read when it is the story this reader shows: 7001 in the still
    // status gives true, 7002 false. A status without the key gives false as well.
    for (const Case& c : cases) {
        EventPuzzleMissionTopLayerParameter puzzle;
        // Recorded anew in each round, since the recorder writes to that round's puzzle.
        recordScreen(SCENE_PUZZLE_MISSION_TOP, [&](SceneParameter* p) {
            if (auto* t = dynamic_cast<EventPuzzleMissionTopLayerParameter*>(p)) puzzle = *t;
        });
        engine::ValueMap still;
        if (c.withRewardStory)
            still["rewardStoryId"] = engine::Value(static_cast<long long>(c.rewardStoryId));
        engine::ValueMap result;
        result["puzzleEventStillStatusDto"] = engine::Value(still);
        // The status has to be in ConfigEvent before the reader leaves for the event's top, whose
        // parameter is filled from it.
        ConfigEvent::getInstance()->setupPuzzleEventStillData(result);
        ASSERT_NE(openReader(), nullptr) << c.what;
        reader()->changeScene(SCENE_PUZZLE_MISSION_TOP);
        ASSERT_TRUE(reach(SCENE_PUZZLE_MISSION_TOP, 10s)) << c.what;
        EXPECT_EQ(puzzle.backSceneType, SCENE_TOP_PAGE) << c.what;
        EXPECT_TRUE(puzzle.scanPending) << c.what;
        EXPECT_EQ(puzzle.rewardStoryRead, c.read) << c.what;
        EXPECT_EQ(puzzle.nextReleaseStillId, 0) << c.what;
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        frames(30);
    }
}

TEST_F(ScenarioLayerTest, TheLinesPrinceStandsInItsSlotUntilALineLeavesItEmpty) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(text(), "a");
    // Slots count left, centre, right from 0 to 2. Line "a" fills slot 0 alone; the pictures of
    // the other two exist but stay hidden.
    EmotionalPrince* left = r->getEmotionalPrince(0);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->getCardId(), 10001);
    EXPECT_EQ(left->getFaceId(), 1) << "no face named: the default face";
    EXPECT_FALSE(r->getEmotionalPrince(1)->isVisible());
    EXPECT_FALSE(r->getEmotionalPrince(2)->isVisible());
    stepTo("b");
    // The picture object stays and is merely hidden, so the pointer taken before the step is still
    // valid.
    EXPECT_FALSE(left->isVisible()) << "line b names nobody on the left";
}

TEST_F(ScenarioLayerTest, ASlotTakesCardFaceSizeAndPlaceFromTheLine) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The one in front is shown in full colour, the others at 105 of 255. The red value also tells
    // the two apart in the order check below: 255 gives 4, while 105 gives 3 - slot, that is 3 for
    // the left and 1 for the right.
    const engine::Color3B white(255, 255, 255);
    const engine::Color3B dimmed(105, 105, 105);
    struct Case {
        const char* what;
        int slot;
        std::string image;
        int face;
        int firstEffect;
        int secondEffect;
        // The values 0, 1 and 2 name the slot that stands in front, 3 puts everybody in front and
        // 4 nobody.
        int front;
        bool visible;
        int shownFace;
        EmotionalPrince::SizeType size;
        engine::Color3B color;
    };
    // Two rows are worth tracing. In the close-up, effect 28 in the second place makes the picture
    // large and face 28 comes out as face 5. In the hiding row, first effect 30 keeps the slot
    // unseen although its prince is in front, and card, face and size are set all the same.
    const Case cases[] = {
        {"speaking, in front", 0, "10001", 2, 0, 0, 0, true, 2, EmotionalPrince::SIZE_TYPE_FULL, white},
        {"listening, dimmed", 2, "10001", 3, 0, 0, 0, true, 3, EmotionalPrince::SIZE_TYPE_FULL, dimmed},
        {"large close-up", 1, "10001", 28, 0, 28, 1, true, 5, EmotionalPrince::SIZE_TYPE_ZOOM, white},
        {"all in front", 2, "10001", 1, 0, 0, 3, true, 1, EmotionalPrince::SIZE_TYPE_FULL, white},
        {"nobody in front", 0, "10001", 1, 0, 0, 4, true, 1, EmotionalPrince::SIZE_TYPE_FULL, dimmed},
        {"fading group hides", 2, "10001", 1, 30, 0, 2, false, 1, EmotionalPrince::SIZE_TYPE_FULL, white},
        {"empty slot", 0, "", 0, 0, 0, 0, false, 1, EmotionalPrince::SIZE_TYPE_FULL, white},
    };
    for (const Case& c : cases) {
        // Copied afresh from the story's first line each time; the slot under test is then
        // overwritten in the copy, so no values pass from one case to the next.
        MStoryText line = r->getStoryTexts().front();
        line.frontCharaIndex = c.front;
        // The line keeps its slots in separate fields; these arrays let a slot number pick the
        // field, 0 left, 1 centre, 2 right.
        std::string* images[] = {&line.leftCharaImageId, &line.centerCharaImageId, &line.rightCharaImageId};
        int* faces[] = {&line.leftCharaFaceId, &line.centerCharaFaceId, &line.rightCharaFaceId};
        std::array<int, 10>* effects[] = {&line.leftCharaEffectId, &line.centerCharaEffectId,
                                          &line.rightCharaEffectId};
        *images[c.slot] = c.image;
        *faces[c.slot] = c.face;
        (*effects[c.slot])[0] = c.firstEffect;
        (*effects[c.slot])[1] = c.secondEffect;
        r->updateCharacter(line, c.slot);
        EmotionalPrince* p = r->getEmotionalPrince(c.slot);
        EXPECT_EQ(p->isVisible(), c.visible) << c.what;
        // An empty slot is hidden and goes to scale 0.75; card and face are not checked, as they
        // mean nothing while it is hidden.
        if (c.image.empty()) {
            EXPECT_EQ(p->getScale(), 0.75f) << c.what;
            continue;
        }
        EXPECT_EQ(p->getCardId(), 10001) << c.what;
        EXPECT_EQ(p->getFaceId(), c.shownFace) << c.what;
        EXPECT_EQ(p->getSizeType(), c.size) << c.what;
        // The one in front is drawn above the others; behind, the left slot above the right.
        EXPECT_EQ(p->getParent()->getLocalZOrder(), c.color.r == white.r ? 4 : 3 - c.slot) << c.what;
        if (c.visible) {
            const engine::Color3B color = p->getColor();
            EXPECT_TRUE(color.r == c.color.r && color.g == c.color.g && color.b == c.color.b) << c.what;
        }
        if (c.size == EmotionalPrince::SIZE_TYPE_ZOOM) {
            EXPECT_EQ(p->getScale(), 1.3f) << "a close-up keeps its own scale in front";
            EXPECT_EQ(p->getParent()->getPositionY(), 0.f);
        }
    }
}

TEST_F(ScenarioLayerTest, ACampaignStoryReturnsToItsCampaignTopOnTheCampaignsLayout) {
    startRoad();
    // Campaign 12 must be known to ConfigCampaign before the reader leaves, because the layout
    // path handed to the campaign's top is found by this id.
    ConfigCampaign::getInstance()->fromJSON(
        R"({"status":0,"result":{"list":[{"campaignId":12,"topCcbPath":"ccbi/scene/campaign/Spring"}]}})");
    CampaignTopLayerParameter handed;
    recordScreen(SCENE_CAMPAIGN_TOP, [&](SceneParameter* p) {
        if (auto* c = dynamic_cast<CampaignTopLayerParameter*>(p)) handed = *c;
    });
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = kUserCard;
    parameter->storyId = kStory;
    parameter->cardId = 10001;
    parameter->cardStorySeqNo = 1;
    parameter->nextSceneType = SCENE_CAMPAIGN_TOP;
    // The id travels with the reading from here and must come out again at its end, through the
    // choice and the report.
    parameter->campaignId = 12;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    ASSERT_TRUE(pumpUntil(
        [&] { return reader() && reader()->isLinePresented() && reader()->isTouchEnabled(); }, 20s));
    answerFirstChoice();
    skipToTheEnd();
    ASSERT_TRUE(reach(SCENE_CAMPAIGN_TOP, 20s));
    EXPECT_EQ(handed.layoutPath, "ccbi/scene/campaign/Spring");
    EXPECT_EQ(handed.campaignId, 12);
    // Coming back from a story, the campaign's top is given no tips and no delay before its
    // loading screen hides.
    EXPECT_FALSE(handed.showTipsLoading);
    EXPECT_EQ(handed.loadingHideDelay, 0.f);
}

} // namespace

namespace {

// A guild facility visit read to its end is confirmed once, and its rewards shown before the
// reader leaves.
TEST_F(ScenarioLayerTest, AFacilityVisitIsConfirmedAndItsRewardsShownBeforeLeaving) {
    startRoad();
    server->setReply("guild/facility/confirmVisit",
                     R"({"status":0,"result":{"rewardList":[{"objectType":2,"objectId":1,"count":1}]}})");
    // The guild top opens the visit's story in the reader itself.
    auto* parameter = new ScenarioLayerParameter(kUserCard, SCENE_TOP_PAGE, kStory, 0);
    // More than an unsigned 32-bit number can hold (4,294,967,295), so the request below also
    // shows that the id comes through whole as a 64-bit value.
    parameter->facilityVisitId = 40000000001LL;
    app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
    ASSERT_TRUE(pumpUntil(
        [&] { return reader() && reader()->isLinePresented() && reader()->isTouchEnabled(); }, 20s));
    answerFirstChoice();
    skipToTheEnd();
    auto rewards = [&] {
        return reader() ? reader()->getChildByName("pelmora-popup-PartyPopupItem") : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return rewards() != nullptr; }, 10s));
    // The confirmation has gone out by the time the rewards are shown, since its reply is what
    // brings them.
    ASSERT_EQ(count("guild/facility/confirmVisit"), 1);
    EXPECT_EQ(requestsTo("guild/facility/confirmVisit").front().paramValue("facilityVisitId"), "40000000001");
    auto* popup = dynamic_cast<PartyPopupItem*>(rewards());
    ASSERT_NE(popup, nullptr);
    // The popup's callback is run by hand; it leads home, and the count after it shows that
    // leaving confirms nothing a second time.
    popup->getCallbackOnOk()(popup);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(count("guild/facility/confirmVisit"), 1);
}

} // namespace

namespace {

// Whether a finished card story offers the next one: never for sub-type 4 or a story read
// again; without a user card any of the player's cards with the next story at play status 2
// or 3; with one, its own next row, and nothing when the prince is still that card.
TEST_F(ScenarioLayerTest, TheNextCardStoryIsOfferedOnlyByTheRulesOfItsRow) {
    constexpr std::int64_t kCard = 10001;
    constexpr std::int64_t kOwned = 55;
    // The last case needs a word: user card 55 is given and has no row for story 2. As it still
    // holds card 10001, the prince has not changed form and nothing is offered; the next test
    // covers a prince that has.
    const struct Case {
        const char* name;
        int subType;
        bool readBack;
        std::int64_t user; // cardStoryUserCardId
        int statusOfNext;  // -1: no status row for the next story
        bool offered;
    } cases[] = {
        {"sub-type 4", 4, false, 0, 2, false},
        {"read again", 1, true, 0, 2, false},
        {"any card, read", 1, false, 0, 2, true},
        {"any card, status 3", 1, false, 0, 3, true},
        {"any card, not yet open", 1, false, 0, 1, false},
        {"own card's row", 1, false, kOwned, 3, true},
        {"own card unchanged, no row", 1, false, kOwned, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows of the previous case would otherwise count: without a user card any card of the
        // player will do, and the last case needs no row at all.
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStory read;
        read.cardId = kCard;
        read.cardStorySeqNo = 1;
        read.cardStorySubType = c.subType;
        MCardStoryDao::updateEntity(read);
        // A copy of the story read with the sub-type set to 1, so the sub-type 4 that forbids the
        // offer stands on the story read and not on the next one.
        MCardStory next = read;
        next.cardStorySeqNo = 2;
        next.cardStorySubType = 1;
        next.cardStoryTotalSeqNo = 3;
        MCardStoryDao::updateEntity(next);
        TUserCard owned;
        owned.userCardId = kOwned;
        owned.cardId = kCard;
        TUserCardDao::updateEntity(owned);
        if (c.statusOfNext >= 0) {
            TUserCardStoryStatus row;
            row.accountId = kAccount;
            row.userCardId = kOwned;
            row.cardId = kCard;
            row.cardStorySeqNo = 2;
            row.playStatus = static_cast<PlayStatus>(c.statusOfNext);
            TUserCardStoryStatusDao::updateEntity(row);
        }
        // A local object that the layer is only lent, so it is taken off the layer again before
        // the round ends.
        ScenarioLayerParameter parameter;
        parameter.cardStoryKind = 1;
        parameter.cardId = kCard;
        parameter.cardStorySeqNo = 1;
        parameter.cardStoryUserCardId = c.user;
        parameter.isReadBack = c.readBack;
        ScenarioLayer* layer = ScenarioLayer::create();
        ASSERT_NE(layer, nullptr);
        // create() returns an object that the autorelease pool alone holds. The layer is not put
        // in a scene, so this reference keeps it until release() at the end of the round.
        layer->retain();
        layer->setSceneParameter(&parameter);
        // Result and popup must agree: true means that the offer is already among the layer's
        // children.
        EXPECT_EQ(layer->showNextPrinceStoryPopup(), c.offered);
        EXPECT_EQ(layer->getChildByName("pelmora-popup-new-story-confirm") != nullptr, c.offered);
        layer->removeAllChildren();
        layer->setSceneParameter(nullptr);
        layer->release();
    }
    // The rows are shared through the DAOs, and a card left here would be one of the player's
    // cards in a later test.
    TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace

namespace {

// A prince evolved since the story was read (its user card is no longer the card read): the
// story offered follows the present form, and its number the sun and moon points.
TEST_F(ScenarioLayerTest, AnEvolvedPrinceIsOfferedTheStoryOfItsPresentForm) {
    constexpr std::int64_t kRead = 10001; // S, the card whose story was read
    constexpr std::int64_t kForm = 10002; // C, the user card's card now
    constexpr std::int64_t kOwned = 56;
    // For sub-type 3 the points choose: 5 sun against 3 moon gives story 2, the reverse story 4,
    // and 4 against 4 story 1. The offer appears only if the status row stands at the chosen
    // number, so moving the row from 2 to 4 in the second case turns it off.
    const struct Case {
        const char* name;
        int subType;
        int sun, moon;
        CharacterType readType, formType; // None: no evolution row leads to the card
        int rowAt;                        // the present form's status row; 0: none
        bool offered;
    } cases[] = {
        {"sub-type 3, more sun: story 2", 3, 5, 3, CharacterType::None, CharacterType::None, 2, true},
        {"sub-type 3, more sun: not story 4", 3, 5, 3, CharacterType::None, CharacterType::None, 4, false},
        {"sub-type 3, more moon: story 4", 3, 3, 5, CharacterType::None, CharacterType::None, 4, true},
        {"sub-type 3, even: story 1", 3, 4, 4, CharacterType::None, CharacterType::None, 1, true},
        {"a twinkle form of a moon card: story 3", 1, 0, 0, CharacterType::Moon, CharacterType::Twinkle, 3,
         true},
        {"another sub-type: story 1", 1, 5, 3, CharacterType::None, CharacterType::None, 1, true},
        {"no status row of the form", 3, 5, 3, CharacterType::None, CharacterType::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStory read;
        read.cardId = kRead;
        read.cardStorySeqNo = 1;
        read.cardStorySubType = c.subType;
        MCardStoryDao::updateEntity(read);
        // All four stories of the present form exist, so the choice among them hangs on the rule
        // and the status row and not on an absent master row.
        for (int seq = 1; seq <= 4; ++seq) {
            MCardStory form;
            form.cardId = kForm;
            form.cardStorySeqNo = seq;
            form.cardStorySubType = 1;
            form.cardStoryTotalSeqNo = 4;
            MCardStoryDao::updateEntity(form);
        }
        // A card's type is read from the evolution row that leads to it, the one whose
        // evoAfterCardId is the card. Hence the extra cards 9001 and 9002: they are what the rows
        // lead from.
        auto leadTo = [](std::int64_t from, std::int64_t to, CharacterType type) {
            MCardEvolution row;
            row.cardId = from;
            row.characterType = type;
            row.evoAfterCardId = to;
            MCardEvolutionDao::updateEntity(row);
        };
        if (c.readType != CharacterType::None) leadTo(9001, kRead, c.readType);
        if (c.formType != CharacterType::None) leadTo(9002, kForm, c.formType);
        TUserCard owned;
        owned.userCardId = kOwned;
        // The user card holds the present form, 10002, while the parameter below names 10001 as
        // the story read; this difference is what makes the prince evolved.
        owned.cardId = kForm;
        owned.characterSun = c.sun;
        owned.characterMoon = c.moon;
        TUserCardDao::updateEntity(owned);
        // With rowAt 0 no row is written, and a form without a status row is offered no story.
        if (c.rowAt > 0) {
            TUserCardStoryStatus row;
            row.accountId = kAccount;
            row.userCardId = kOwned;
            row.cardId = kForm;
            row.cardStorySeqNo = c.rowAt;
            row.playStatus = PLAY_STATUS_CLEARED;
            TUserCardStoryStatusDao::updateEntity(row);
        }
        ScenarioLayerParameter parameter;
        parameter.cardStoryKind = 1;
        parameter.cardId = kRead;
        parameter.cardStorySeqNo = 1;
        parameter.cardStoryUserCardId = kOwned;
        ScenarioLayer* layer = ScenarioLayer::create();
        ASSERT_NE(layer, nullptr);
        // As in the test above, the layer lives outside a scene, so it needs this reference until
        // the round is over.
        layer->retain();
        layer->setSceneParameter(&parameter);
        EXPECT_EQ(layer->showNextPrinceStoryPopup(), c.offered);
        layer->removeAllChildren();
        layer->setSceneParameter(nullptr);
        layer->release();
    }
    TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace

namespace {

// The next-story popup's line: the prince's last card story says so whatever its sub-type, the
// sub-types 3-5 have their own line, any other gives the story's place among the total.
TEST_F(ScenarioLayerTest, TheNextStoryPopupNamesTheLastStoryTheSpecialOnesOrThePlace) {
    constexpr std::int64_t kEvolved = 10003; // a card some evolution leads to
    constexpr std::int64_t kPlain = 10004;
    // A row leading to 10003 makes it an evolved card; no such row is written for 10004, which
    // stays a plain one.
    MCardEvolution lead;
    lead.cardId = 9003;
    lead.characterType = CharacterType::Sun;
    lead.evoAfterCardId = kEvolved;
    MCardEvolutionDao::updateEntity(lead);
    // The total of 7 is the same in every row and larger than the number of rows written, so a
    // line built on it cannot be mistaken for a count of rows.
    auto story = [](std::int64_t card, int seq, int subType) {
        MCardStory row;
        row.cardId = card;
        row.cardStorySeqNo = seq;
        row.cardStorySubType = subType;
        row.cardStoryTotalSeqNo = 7;
        MCardStoryDao::updateEntity(row);
    };
    // Card 10003 has three rows, of which the sub-type 4 one is not counted: two remain, so story
    // number 2 is its last. Number 2 is itself the sub-type 4 row, which shows that the last-story
    // line goes before the special one.
    story(kEvolved, 1, 1);
    story(kEvolved, 2, 4); // sub-types 3-5 are not counted
    story(kEvolved, 3, 1);
    story(kPlain, 1, 1);
    story(kPlain, 2, 3);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // The expected lines are taken by id from the text table the game uses, so the test does not
    // depend on their wording; the place line is filled with the total, 7.
    const struct {
        const char* name;
        std::int64_t card;
        int seq;
        std::string line;
    } cases[] = {
        {"the last of an evolved prince's two counted stories", kEvolved, 2, texts->getCNLang("02828")},
        {"a sub-type 3", kPlain, 2, texts->getCNLang("02916")},
        {"a plain one: its place", kPlain, 1, PelmoraFormat::format(texts->getCNLang("02830"), 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioLayerParameter parameter;
        parameter.cardStoryKind = 1;
        ScenarioLayer* layer = ScenarioLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        layer->setSceneParameter(&parameter);
        // Called directly, past the rules that decide whether a story is offered, since only the
        // popup's text is in question.
        ASSERT_TRUE(layer->createNextPrinceStoryPopup(c.card, c.seq, false));
        auto* popup =
            dynamic_cast<PrinceNewStoryPopup*>(layer->getChildByName(PrinceNewStoryPopup::kConfirmName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getText("txt_story_count"), c.line);
        layer->removeAllChildren();
        layer->setSceneParameter(nullptr);
        layer->release();
    }
    // Left in place, this row would make card 10003 an evolved card for later tests too.
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
