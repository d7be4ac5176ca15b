// The choices of a story line: which buttons a saved answer or the player's past answers
// leave on, for choices with points and for event choices, and the No of the confirmation,
// which brings the choices back without telling the reader.
#include "Classes/pelmora/parts/scenario/ScenarioChoicesPopup.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Drives the choices popup and its confirmation on a recorded screen, with answers planted in the
// two places they are kept: a table row of answers given before, and a saved answer on the device
// for a card or a story. ConfigScenario is the state they share: the card, story, unit and number
// of the choice under way and the reading-back flag, set here before a popup is filled. Pressing a
// choice hides the popup and brings up the confirmation, whose Yes tells its delegate and whose No
// shows the choices again. The stores outlive a single popup, so they are emptied between cases.
constexpr std::int64_t kUnit = 880101;
constexpr std::int64_t kStory = 7301;

class ScenarioChoicesPopupTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // Run at both ends of a test: here against what others left, and in TearDown so that
        // nothing saved here reaches the next one.
        reset();
        line.unitId = kUnit;
        line.choiceText = {"left", "middle", "right"};
    }
    void TearDown() override {
        reset();
        RecordedScreenTest::TearDown();
    }
    // Empties every place an answer can come from: the table of past answers and the two device
    // settings, one for card choices and one for event choices. ConfigScenario is destroyed as
    // well, so the card and the reading-back flag of one case don't carry over to the next.
    static void reset() {
        TSelectedChoiceDao::getInstance()->resetEntities(nullptr, false, false);
        PelmoraOptionManager::getInstance()->setChoiceInfo("", false);
        PelmoraOptionManager::getInstance()->setEventChoiceInfo("", false);
        ConfigScenario::destroyInstance();
    }
    // One row per account and text unit holds a flag for each of the three choices. Several may be
    // set at once, since the player may have answered differently on different readings.
    static void answeredBefore(int flag1, int flag2, int flag3) {
        TSelectedChoice row;
        row.accountId = PlatformUtils::getAccountId<long long>();
        row.textUnitId = kUnit;
        row.selectedChoiceFlg1 = flag1;
        row.selectedChoiceFlg2 = flag2;
        row.selectedChoiceFlg3 = flag3;
        TSelectedChoiceDao::updateEntity(row);
    }
    // The answer n kept on the device for the card (card choices) or the story (event choices).
    static void savedOnDevice(std::int64_t card, int n) {
        ConfigScenario* scenario = ConfigScenario::getInstance();
        // Card 0 makes the save below keep the answer as an event choice, under the story and the
        // unit. The fields stay set after the save, so a caller has to set the card again for its
        // own case.
        scenario->choiceUserCardId = card;
        scenario->choiceStoryId = kStory;
        scenario->choiceUnitId = kUnit;
        scenario->choiceNumber = n;
        scenario->saveSelectInformation();
    }
    // Loads the popup, puts it into the scene and fills it from line. Gives null when the layout
    // fails, which the callers assert against before they go on.
    ScenarioChoicesPopup* open(ChoicePointFlg kind, bool allOpen, bool readOver) {
        auto* popup = dynamic_cast<ScenarioChoicesPopup*>(PartsBase::loadUI(ScenarioChoicesPopup::kLayout));
        if (!popup) return nullptr;
        addToScene(popup);
        popup->setDispData(line, allOpen, kind, readOver);
        return popup;
    }
    // Button names count from 1 and the array from 0, so btn_choices1 lands in element 0. A button
    // missing from the layout reads as off.
    static std::array<bool, 3> enabled(ScenarioChoicesPopup* popup) {
        std::array<bool, 3> on{};
        for (int k = 1; k <= 3; ++k) {
            auto* button = dynamic_cast<engine::ControlButton*>(
                popup->getObject(("btn_choices" + std::to_string(k)).c_str()));
            on[static_cast<std::size_t>(k - 1)] = button && button->isEnabled();
        }
        return on;
    }
    MStoryText line;
};

TEST_F(ScenarioChoicesPopupTest, SavedAndPastAnswersDecideWhichChoicesStayOn) {
    using On = std::array<bool, 3>;
    // Each case plants past answers and a saved one, then expects the three buttons. For a card
    // the saved answer wins over past ones: flags {1, 1, 1} with 3 saved leave only the third on.
    // Reading back turns this round, so flags {1, 0, 0} with 3 saved leave only the first. The
    // event cases look at the saved answer alone, and not at all when read over or read back.
    const struct {
        const char* name;
        ChoicePointFlg kind;
        std::int64_t card; // the reader's card, 0 for none
        bool readBack, allOpen, readOver;
        std::array<int, 3> pastFlags;
        std::int64_t savedFor; // card or -1 (event) whose answer is saved; 0 none
        int saved;
        On on;
    } cases[] = {
        {"no card: only the answers given before",
         ChoicePointFlg::POINTS,
         0,
         false,
         false,
         false,
         {0, 1, 0},
         0,
         0,
         {false, true, false}},
        {"no card, all open",
         ChoicePointFlg::POINTS,
         0,
         false,
         true,
         false,
         {0, 0, 0},
         0,
         0,
         {true, true, true}},
        {"a card with a saved answer: only it",
         ChoicePointFlg::POINTS,
         5,
         false,
         false,
         false,
         {1, 1, 1},
         5,
         3,
         {false, false, true}},
        {"a card with a saved answer, all open",
         ChoicePointFlg::POINTS,
         5,
         false,
         true,
         false,
         {0, 0, 0},
         5,
         3,
         {true, true, true}},
        {"a card without a saved answer: all",
         ChoicePointFlg::POINTS,
         5,
         false,
         false,
         false,
         {0, 0, 0},
         0,
         0,
         {true, true, true}},
        {"a card read back: the answers given before",
         ChoicePointFlg::POINTS,
         5,
         true,
         false,
         false,
         {1, 0, 0},
         5,
         3,
         {true, false, false}},
        {"an event choice with a saved answer: only it",
         ChoicePointFlg::EVENT,
         0,
         false,
         false,
         false,
         {0, 0, 0},
         -1,
         2,
         {false, true, false}},
        {"an event choice read over: all",
         ChoicePointFlg::EVENT,
         0,
         false,
         false,
         true,
         {0, 0, 0},
         -1,
         2,
         {true, true, true}},
        {"an event choice read back: all",
         ChoicePointFlg::EVENT,
         0,
         true,
         false,
         false,
         {0, 0, 0},
         -1,
         2,
         {true, true, true}},
        // Damaged settings may hold any digit: one that is no choice is no saved answer.
        {"a card with a saved answer that is no choice: all",
         ChoicePointFlg::POINTS,
         5,
         false,
         false,
         false,
         {0, 0, 0},
         5,
         7,
         {true, true, true}},
        {"an event choice with a saved answer that is no choice: all",
         ChoicePointFlg::EVENT,
         0,
         false,
         false,
         false,
         {0, 0, 0},
         -1,
         9,
         {true, true, true}},
    };
    for (const auto& c : cases) {
        // The order matters: clear the stores, plant the answers, and only then set the reader's
        // card, because savedOnDevice writes to the same fields.
        reset();
        answeredBefore(c.pastFlags[0], c.pastFlags[1], c.pastFlags[2]);
        if (c.savedFor > 0) savedOnDevice(c.savedFor, c.saved);
        // An event case passes card 0, so its answer is kept for the story and not for a card.
        if (c.savedFor < 0) savedOnDevice(0, c.saved);
        ConfigScenario* scenario = ConfigScenario::getInstance();
        scenario->choiceUserCardId = c.card;
        scenario->choiceStoryId = kStory;
        scenario->isReadBackEndFlg = c.readBack;
        ScenarioChoicesPopup* popup = open(c.kind, c.allOpen, c.readOver);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(enabled(popup), c.on) << c.name;
        popup->removeFromParent();
    }
}

// Counts how often the popup tells its owner that a choice stands.
struct TellingDelegate : ScenarioChoicePopupDelegate {
    void touchUpRightBtn(ScenarioChoicesPopup*) override { ++yes; }
    int yes = 0;
};

TEST_F(ScenarioChoicesPopupTest, NoBringsTheChoicesBackAndTellsTheReaderNothing) {
    // All choices are open here, so the second button can be pressed whatever has been saved.
    ScenarioChoicesPopup* popup = open(ChoicePointFlg::EVENT, true, false);
    ASSERT_NE(popup, nullptr);
    TellingDelegate reader;
    popup->setScenarioChoicesPopupDelegate(&reader);
    popup->btnEvent(popup->getObject("btn_choices2"), PartsBase::kTouchUpInside);
    EXPECT_TRUE(popup->isBusy());
    EXPECT_FALSE(popup->isVisible()) << "the confirmation takes its place";
    // Looks only at the direct children of the running scene, where the popup puts its
    // confirmation. The cast on the last return gives both returns the same type, which the lambda
    // needs to deduce its own.
    auto findConfirmation = [] {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* c = dynamic_cast<ScenarioChoiceConfirmation*>(child)) return c;
        return static_cast<ScenarioChoiceConfirmation*>(nullptr);
    };
    ScenarioChoiceConfirmation* confirmation = findConfirmation();
    ASSERT_NE(confirmation, nullptr);
    // A release that some other node reports is no answer.
    engine::Node stray;
    // Tag 1 is the tag of the Yes button. The confirmation must therefore look at who reports the
    // release and not only at the tag, or this node would answer yes.
    stray.setTag(1);
    confirmation->btnEvent(&stray, PartsBase::kTouchUpInside);
    frames(5);
    // An ASSERT, because the next step uses the pointer: if the confirmation had closed, the test
    // has to stop here.
    ASSERT_EQ(findConfirmation(), confirmation);
    confirmation->btnEvent(confirmation->getObject("btn_No"), PartsBase::kTouchUpInside);
    frames(5);
    EXPECT_EQ(findConfirmation(), nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->isBusy()) << "a choice may be pressed again";
    EXPECT_EQ(reader.yes, 0);
    // Number 0 stands for no saved answer; the choices themselves count from 1.
    EXPECT_EQ(ConfigScenario::getInstance()->getSaveEventChoiceNum(kStory, kUnit), 0) << "nothing saved";
    // The reader is a local object, so the popup must let go of it before the test ends.
    popup->setScenarioChoicesPopupDelegate(nullptr);
    popup->removeFromParent();
}

// The same counter for the confirmation's own delegate, which is told of a Yes.
struct AnsweredDelegate : ScenarioChoiceConfirmationDelegate {
    void touchUpRightBtn(ScenarioChoiceConfirmation*) override { ++yes; }
    int yes = 0;
};

// Yes on a prince card's choice shows the points rising for 1.8 s before the asker is told; a
// choice of no card, or a reading back, tells it at once.
TEST_F(ScenarioChoicesPopupTest, YesTellsTheAskerAfterTheRiseOnlyForACardsChoice) {
    const struct {
        const char* name;
        std::int64_t card;
        bool readBack;
        bool rises;
    } cases[] = {{"a card's choice", 5, false, true},
                 {"no card", 0, false, false},
                 {"a card's choice read back", 5, true, false}};
    const int perSecond =
        static_cast<int>(1.0 / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ConfigScenario* scenario = ConfigScenario::getInstance();
        scenario->choiceUserCardId = c.card;
        scenario->choiceStoryId = kStory;
        scenario->choiceUnitId = kUnit;
        scenario->choiceNumber = 1;
        // The rise needs both a card and a first reading; either one missing is enough to skip it,
        // as the last two cases show.
        scenario->isReadBackEndFlg = c.readBack;
        auto* confirmation =
            dynamic_cast<ScenarioChoiceConfirmation*>(PartsBase::loadUI(ScenarioChoiceConfirmation::kLayout));
        ASSERT_NE(confirmation, nullptr);
        addToScene(confirmation);
        AnsweredDelegate asker;
        confirmation->setScenarioChoiceConfirmationDelegate(&asker);
        confirmation->setDispData("left", nullptr, "+3", true);
        frames(2);
        confirmation->btnEvent(confirmation->getObject("btn_Yes"), PartsBase::kTouchUpInside);
        frames(2);
        if (c.rises) {
            EXPECT_EQ(asker.yes, 0) << "the points rise first";
            // At 60 frames a second this is 60 * 17 / 10 = 102 frames, 104 with the two above,
            // still short of the 108 that 1.8 s take. The 12 frames that follow bring it to 116,
            // past the end.
            frames(perSecond * 17 / 10);
            EXPECT_EQ(asker.yes, 0) << "still rising at 1.7 s";
            frames(perSecond / 5);
        }
        // Exactly one call on every path: the rise delays the answer and must not add a second
        // one.
        EXPECT_EQ(asker.yes, 1);
    }
}

// Buttons tagged outside the choices (or outside No and Yes) answer nothing and leave every
// button live: the choices stay shown, the confirmation stays open and its Yes still answers.
TEST_F(ScenarioChoicesPopupTest, AButtonOfAnotherTagAnswersNothing) {
    ScenarioChoicesPopup* popup = open(ChoicePointFlg::EVENT, true, false);
    ASSERT_NE(popup, nullptr);
    auto* choice = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_choices1"));
    ASSERT_NE(choice, nullptr);
    // The two values lie just below and just above the three choices' tags, 0 to 2.
    for (int tag : {-1, 3}) {
        SCOPED_TRACE(tag);
        // The tag is changed on the popup's real button, so the sender is a known one and only the
        // tag can be the reason to refuse the press.
        choice->setTag(tag);
        popup->btnEvent(choice, PartsBase::kTouchUpInside);
        EXPECT_FALSE(popup->isBusy());
        EXPECT_TRUE(popup->isVisible());
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            EXPECT_EQ(dynamic_cast<ScenarioChoiceConfirmation*>(child), nullptr);
    }
    popup->removeFromParent();

    // Without a card there is no rise, so two frames are enough below to see whether a Yes was
    // answered.
    ConfigScenario::getInstance()->choiceUserCardId = 0;
    auto* confirmation =
        dynamic_cast<ScenarioChoiceConfirmation*>(PartsBase::loadUI(ScenarioChoiceConfirmation::kLayout));
    ASSERT_NE(confirmation, nullptr);
    addToScene(confirmation);
    AnsweredDelegate asker;
    confirmation->setScenarioChoiceConfirmationDelegate(&asker);
    frames(2);
    auto* yes = dynamic_cast<engine::ControlButton*>(confirmation->getObject("btn_Yes"));
    auto* no = dynamic_cast<engine::ControlButton*>(confirmation->getObject("btn_No"));
    ASSERT_TRUE(yes && no);
    // No and Yes carry the tags 0 and 1, so these two again lie just outside the range.
    for (int tag : {-1, 2}) {
        SCOPED_TRACE(tag);
        yes->setTag(tag);
        confirmation->btnEvent(yes, PartsBase::kTouchUpInside);
        frames(2);
        EXPECT_EQ(asker.yes, 0);
        // A press that answers nothing must not disable the buttons on its way; with both off, the
        // player could neither accept nor go back.
        EXPECT_TRUE(yes->isEnabled());
        EXPECT_TRUE(no->isEnabled());
        EXPECT_NE(confirmation->getParent(), nullptr);
    }
    // With its own tag back the same button answers once, which shows that the refused presses
    // left no lock behind.
    yes->setTag(1);
    confirmation->btnEvent(yes, PartsBase::kTouchUpInside);
    frames(2);
    EXPECT_EQ(asker.yes, 1);
}

// Without its confirmation the tapped choice stands, and is kept on the device as the yes
// keeps it; a date spot keeps nothing.
TEST_F(ScenarioChoicesPopupTest, AChoiceWithoutItsConfirmationStandsAndIsKept) {
    testsupport::TempDir damaged("pelmora-choices");
    // The text breaks off in the middle of the JSON, so the confirmation's layout is found but
    // can't be loaded. The layout constant carries no extension, which is why it is added here.
    damaged.write(std::string(ScenarioChoiceConfirmation::kLayout) + ".ccbi", "{\"nodeGraph\":");
    // In front of the list, so the damaged layout hides the real one; cached lookups are purged
    // next, as the tests before this one may have found the real layout already.
    engine::FileUtils::getInstance()->addSearchPath(damaged.path() + "/", true);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    const struct {
        const char* name;
        bool dateSpots;
        int kept;
    } cases[] = {{"an event choice", false, 2}, {"a date spot", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ConfigScenario* scenario = ConfigScenario::getInstance();
        scenario->choiceStoryId = kStory;
        scenario->choiceUserCardId = 0;
        scenario->choiceUnitId = kUnit;
        // The number is set in both cases. The 0 expected for a date spot therefore shows that
        // nothing was saved, not that there was nothing to save.
        scenario->choiceNumber = 2;
        ScenarioChoicesPopup* popup = nullptr;
        if (c.dateSpots) {
            popup = dynamic_cast<ScenarioChoicesPopup*>(PartsBase::loadUI(ScenarioChoicesPopup::kLayout));
            ASSERT_NE(popup, nullptr);
            addToScene(popup);
            // The mode is switched on before the spots are filled in. This overload takes a list
            // of ids in place of a story line, and its second entry belongs to the button pressed
            // below.
            popup->setIsDateSpotMode(true);
            popup->setDispData(std::vector<std::int64_t>{11, 12});
        } else {
            popup = open(ChoicePointFlg::EVENT, true, false);
            ASSERT_NE(popup, nullptr);
        }
        TellingDelegate reader;
        popup->setScenarioChoicesPopupDelegate(&reader);
        popup->btnEvent(popup->getObject("btn_choices2"), PartsBase::kTouchUpInside);
        frames(2);
        // With no confirmation to ask, the press itself has to count as the Yes; otherwise the
        // reader would wait for an answer that can't come.
        EXPECT_EQ(reader.yes, 1) << "the reader reads on";
        EXPECT_EQ(ConfigScenario::getInstance()->getSaveEventChoiceNum(kStory, kUnit), c.kept);
        popup->setScenarioChoicesPopupDelegate(nullptr);
        popup->removeFromParent();
    }
}

} // namespace
