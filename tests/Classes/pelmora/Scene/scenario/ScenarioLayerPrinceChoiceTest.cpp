// The reader at a prince choice line: the grid opens, a confirmed prince's unit follows and
// the choice is kept on the device, so that the next reading takes it without asking.
#include <chrono>
#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
// The unit is part of the device key, ScenarioPrinceChoice_700101; 31 is the id of the choice row
// and the value kept under that key and in ConfigQuest's map.
constexpr std::int64_t kChoiceUnit = 700101;
constexpr int kChoiceId = 31;

class ScenarioLayerPrinceChoiceTest : public ScenarioRoadFixture {
protected:
    void TearDown() override {
        // The kept choice and the master rows would outlive the test and answer the next one's
        // question. Writing "0" leaves loadPrinceChoiceId with the value that stands for no
        // prince.
        CNUserDefault::setStringForKey(("ScenarioPrinceChoice_" + std::to_string(kChoiceUnit)).c_str(), "0");
        MStoryPrinceChoiceDao::getInstance()->resetEntities(nullptr, false, false);
        ScenarioRoadFixture::TearDown();
    }
    // Unit 700101 ends on a prince choice whose one prince leads to unit 700102.
    void princeChoiceRoad() {
        startRoad();
        // The reply depends on the unit asked for, and the handler can be set only after startRoad
        // has made the server. Flag 2 on the line "who" opens the grid; unit 700102 is answered
        // from the recorded reply whose first line is "c"; any other unit gets an empty result.
        server->setHandler(
            "load/data/storyText", [](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
                const std::string unit = r.paramValue("unitId").value_or("");
                if (unit == "700101")
                    return fixture::Reply::json(
                        R"({"status":0,"result":{"storyTextList":[)"
                        R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                        R"({"unitId":"700101","seqNo":2,"textString":"who","choicePointFlg":2}]}})");
                if (unit == "700102")
                    return fixture::Reply::json(
                        fixture::Scenario::readFile(fixture::Scenario::path("story-road") +
                                                    "/api/load/data/storyText.2.json")
                            .value_or("{}"));
                return fixture::Reply::json(R"({"status":0,"result":{}})");
            });
        // One row ties the pieces together: at unit 700101 card 10001 may be chosen, under id 31,
        // and the story then goes on in unit 700102.
        MStoryPrinceChoice row;
        row.choicePrinceStoryId = kChoiceId;
        row.textUnitId = kChoiceUnit;
        row.cardId = 10001;
        row.nextTextUnitId = 700102;
        MStoryPrinceChoiceDao::updateEntity(row);
    }
};

TEST_F(ScenarioLayerPrinceChoiceTest, AConfirmedPrinceLeadsOnAndIsTakenWithoutAskingNextTime) {
    princeChoiceRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("who");
    ASSERT_TRUE(pumpUntil([&] { return reader()->getPrinceChoice() != nullptr; }, 10s));
    ScenarioPrinceChoice* picker = reader()->getPrinceChoice();
    ASSERT_EQ(testsupport::TestAccess::choiceDataListOf(*picker).size(), 1u);
    EXPECT_FALSE(reader()->isTouchEnabled());
    // The back key takes the question back first; the grid stays and asks again.
    testsupport::TestAccess::openConfirm(*picker, testsupport::TestAccess::choiceDataListOf(*picker).front());
    frames(10);
    r->keyBackClicked(nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return !reader()->getChildByName(ScenarioPrinceChoice::kConfirmPopupName); }, 5s));
    EXPECT_EQ(reader()->getPrinceChoice(), picker);
    testsupport::TestAccess::openConfirm(*picker, testsupport::TestAccess::choiceDataListOf(*picker).front());
    auto* confirm = dynamic_cast<ScenarioPrinceChoiceConfirmPopup*>(
        reader()->getChildByName(ScenarioPrinceChoice::kConfirmPopupName));
    ASSERT_NE(confirm, nullptr);
    // The handler is called directly, without a tap. The confirmation is what loads the prince's
    // unit, and "c" on the screen shows that 700102 has arrived.
    confirm->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return text() == "c"; }, 10s));
    EXPECT_EQ(reader()->getPrinceChoice(), nullptr) << "the grid leaves once the unit is in";
    // The choice is kept twice: on the device for later readings, and in ConfigQuest's map for the
    // run in hand.
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kChoiceUnit), kChoiceId);
    EXPECT_EQ(ConfigQuest::getInstance()->storyPrinceChoiceMap[kChoiceUnit], kChoiceId);

    // The same story again: the kept prince is taken at the line.
    ConfigQuest::getInstance()->clearStoryPrinceChoiceMap();
    // The map has just been emptied, so in the second reading the choice can come only from the
    // device. Home is opened in between so that openReader starts a new reader.
    app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    ASSERT_TRUE(reach(SCENE_TOP_PAGE, 15s));
    ASSERT_TRUE(pumpUntil([&] { return reader() == nullptr && idle(); }, 15s));
    frames(30); // home's entry steps end
    ASSERT_NE(openReader(), nullptr);
    ASSERT_EQ(text(), "a");
    // The kept prince's unit follows the line at once, with no grid to ask.
    bool asked = false;
    // At most 20 taps lead from "a" to "c". The grid is looked for before each tap and the finding
    // is kept, since a grid that opened and closed on the way would no longer show at the end.
    for (int i = 0; i < 20 && text() != "c"; ++i) {
        pumpUntil([&] { return reader() && reader()->isTouchEnabled(); }, 5s);
        asked = asked || reader()->getPrinceChoice() != nullptr;
        tapScreen();
    }
    ASSERT_TRUE(pumpUntil([&] { return text() == "c"; }, 10s));
    EXPECT_FALSE(asked);
    EXPECT_EQ(reader()->getPrinceChoice(), nullptr);
    EXPECT_EQ(ConfigQuest::getInstance()->storyPrinceChoiceMap[kChoiceUnit], kChoiceId);
    // Taking the kept prince notes the unit at which this happened; an archive reading leaves the
    // value at 0.
    EXPECT_EQ(ConfigScenario::getInstance()->getSavedChoiceUnitId(), kChoiceUnit);
}

// The grid's own search popup answers the back key: it closes, and the menu below stays.
TEST_F(ScenarioLayerPrinceChoiceTest, TheBackKeyClosesTheGridsSearchPopup) {
    princeChoiceRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("who");
    ASSERT_TRUE(pumpUntil([&] { return reader()->getPrinceChoice() != nullptr; }, 10s));
    ScenarioPrinceChoice* picker = reader()->getPrinceChoice();
    picker->onClickedFilterButton(nullptr, PartsBase::kTouchUpInside);
    // Searched by name at each call, so that no pointer to the popup is held past its closing.
    auto search = [&] { return testsupport::findNamed(reader(), ScenarioPrinceChoice::kSearchPopupName); };
    ASSERT_NE(search(), nullptr);
    frames(10);
    // The menu's state is recorded rather than assumed, and covers both of the reader's menu
    // nodes. Had the key gone on to the menu after closing the popup, one of these values would
    // change.
    const bool menuButton = r->getNodeVisible("_menuButton");
    const bool menu = r->getNodeVisible("_menuBaseNode") || r->getNodeVisible("_menuTopBaseNode");
    r->keyBackClicked(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return search() == nullptr; }, 5s)) << "the search popup closes";
    EXPECT_EQ(r->getNodeVisible("_menuButton"), menuButton);
    EXPECT_EQ(r->getNodeVisible("_menuBaseNode") || r->getNodeVisible("_menuTopBaseNode"), menu);
    EXPECT_EQ(reader()->getPrinceChoice(), picker) << "the grid stays";
}

// An archive reading asks every time and keeps nothing on the device; a story whose choice
// may not be changed there offers only the princes chosen before (none here).
TEST_F(ScenarioLayerPrinceChoiceTest, AnArchiveReadingAsksAndKeepsNothing) {
    // Type 0 allows a new choice and offers the one prince of the row; type 1 allows only earlier
    // choices, and with none recorded the grid opens with 0 entries.
    const struct {
        const char* name;
        int changeable;
        std::size_t offered;
    } cases[] = {{"a choice that may be changed", 0, 1}, {"a choice that may not be changed", 1, 0}};
    princeChoiceRoad();
    const std::string kept = "ScenarioPrinceChoice_" + std::to_string(kChoiceUnit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MStory story = MStoryDao::selectById(kStory);
        story.choiceChangeableType = c.changeable;
        MStoryDao::updateEntity(story);
        // Prince 31 is put on the device for each case. A normal reading would take it at the
        // line, so an open grid shows that the archive reading did not.
        CNUserDefault::setStringForKey(kept.c_str(), std::to_string(kChoiceId).c_str());
        ConfigScenario::destroyInstance();
        ASSERT_NE(openReader(SCENE_STORY_ARCHIVE), nullptr);
        stepTo("who");
        ASSERT_TRUE(pumpUntil([&] { return reader()->getPrinceChoice() != nullptr; }, 10s))
            << "the kept prince is not taken";
        ScenarioPrinceChoice* picker = reader()->getPrinceChoice();
        EXPECT_EQ(testsupport::TestAccess::choiceDataListOf(*picker).size(), c.offered);
        EXPECT_EQ(ConfigScenario::getInstance()->getSavedChoiceUnitId(), 0);
        // With nothing offered there is nothing to confirm, and the case ends by leaving from the
        // open grid.
        if (c.offered > 0) {
            testsupport::TestAccess::openConfirm(*picker,
                                                 testsupport::TestAccess::choiceDataListOf(*picker).front());
            auto* confirm = dynamic_cast<ScenarioPrinceChoiceConfirmPopup*>(
                reader()->getChildByName(ScenarioPrinceChoice::kConfirmPopupName));
            ASSERT_NE(confirm, nullptr);
            confirm->onClickedOkButton(nullptr, 0);
            ASSERT_TRUE(pumpUntil([&] { return text() == "c"; }, 10s));
            EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kChoiceUnit), kChoiceId) << "left as kept";
        }
        leaveToHome();
    }
}

// A prince choice that cannot be shown chooses no prince: the player is told, and the reading
// is left for home.
TEST_F(ScenarioLayerPrinceChoiceTest, APrinceChoiceThatCannotBeShownLeavesTheReading) {
    princeChoiceRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The grid's layout is made unusable before its line is reached; the grid then fails to load
    // while the reader itself stands.
    cutLayout(std::string(ScenarioPrinceChoice::kLayout) + ".ccbi");
    stepTo("who");
    ASSERT_TRUE(pumpUntil([&] { return reader()->getCurrentPopup() != nullptr; }, 5s));
    EXPECT_EQ(text(), "who");
    EXPECT_EQ(r->getPrinceChoice(), nullptr);
    PelmoraPopupBase* notice = r->getCurrentPopup();
    EXPECT_EQ(notice->getName(), "PopupTutorialButtonMissing");
    frames(20);
    notice->pressButton(0);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE, 15s));
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kChoiceUnit), 0) << "no prince kept";
    EXPECT_TRUE(ConfigQuest::getInstance()->storyPrinceChoiceMap.empty());
}

// A story that refers to an earlier story's prince choice continues with the prince chosen
// there, at the lowest row of that prince at this line, without asking.
TEST_F(ScenarioLayerPrinceChoiceTest, AStoryReferringToAnEarlierChoiceTakesItsPrinceWithoutAsking) {
    constexpr std::int64_t kEarlierUnit = 600001;
    princeChoiceRoad();
    MStoryPrinceChoice later;
    // Unit 700101 now has two rows for card 10001: id 31 leading to 700102 and id 35 leading back
    // to 700101. The lowest id has to win; with 35 the text "c" would not be reached.
    later.choicePrinceStoryId = kChoiceId + 4;
    later.textUnitId = kChoiceUnit;
    later.cardId = 10001;
    later.nextTextUnitId = 700101; // would read the question again
    MStoryPrinceChoiceDao::updateEntity(later);
    MStoryPrinceChoice earlier;
    // The earlier choice needs two rows: master row 50 says which card was meant at unit 600001,
    // and the account's row says that 50 was chosen. The story points to that unit by
    // choiceReferUnitId, and the card, 10001, is then matched against the rows of the present
    // line.
    earlier.choicePrinceStoryId = 50;
    earlier.textUnitId = kEarlierUnit;
    earlier.cardId = 10001;
    MStoryPrinceChoiceDao::updateEntity(earlier);
    TSelectedStoryPrinceChoice chosen;
    chosen.accountId = PlatformUtils::getAccountId<long long>();
    chosen.choicePrinceStoryId = 50;
    chosen.textUnitId = kEarlierUnit;
    TSelectedStoryPrinceChoiceDao::updateEntity(chosen);
    MStory story = MStoryDao::selectById(kStory);
    story.choiceReferUnitId = kEarlierUnit;
    MStoryDao::updateEntity(story);

    ASSERT_NE(openReader(), nullptr);
    bool asked = false;
    for (int i = 0; i < 20 && text() != "c"; ++i) {
        pumpUntil([&] { return reader() && reader()->isTouchEnabled(); }, 5s);
        asked = asked || reader()->getPrinceChoice() != nullptr;
        tapScreen();
    }
    ASSERT_TRUE(pumpUntil([&] { return text() == "c"; }, 10s));
    EXPECT_FALSE(asked);
    EXPECT_EQ(ConfigQuest::getInstance()->storyPrinceChoiceMap[kChoiceUnit], kChoiceId);
    // TearDown clears the master rows but not the account's, which this test writes.
    TSelectedStoryPrinceChoiceDao::destroyInstance();
}

} // namespace
