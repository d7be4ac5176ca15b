// The daily-theme result read from its layout: the daily-mission popup opens once per play and
// takes the first back key, both buttons and the next back key lead back to the challenge's top
// once, a play that earned titles has no retry, and each number is written in its own format.
#include <gtest/gtest.h>

#include "Classes/CN/Ultimate/ScoreModeResultLayer_Ultimate.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"

namespace {

using namespace scoremodescreentest;

// Loads the result screen from its layout into a scene, feeds it through the config singletons and
// the stored day record, and checks its texts, its nodes and the scene types the manager is asked
// for. Each test puts its data in place before calling open(), since the checks read what the
// screen took up while it was loaded and entered. open() first drops an earlier screen and popup,
// so one test may enter the screen several times. The config singletons outlive a screen, which is
// why the teardown clears what the tests put into them.
class ScoreModeResultLayer_UltimateTest : public ScreenTest {
protected:
    void TearDown() override {
        // Runs before the base teardown because close() searches root() and steps frames.
        close();
        ConfigQuest::destroyInstance();
        ConfigScoreMode::getInstance()->setMissionClearRewardListStart({});
        ScreenTest::TearDown();
    }
    // Null when the layout doesn't load or its root is of another type, so callers assert the
    // result before they touch screen.
    ScoreModeResultLayer_Ultimate* open() {
        close();
        screen = dynamic_cast<ScoreModeResultLayer_Ultimate*>(
            PartsBase::loadUI(ScoreModeResultLayer_Ultimate::kLayout));
        if (!screen) return nullptr;
        addToScene(screen);
        frames(5);
        return screen;
    }
    // The popup is found from root(), so it is removed on its own and not left to go with the
    // screen. Nulling screen makes a second close() harmless, as when a test ends after open() has
    // already closed once.
    void close() {
        if (auto* popup = mission()) popup->removeFromParent();
        if (screen) screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
    ScoreModeDairyMissonPopup* mission() {
        return scoremodescreen::findPopup<ScoreModeDairyMissonPopup>(root());
    }
    // Calls the handler directly, without touch dispatch, so the screen's own guard has to stop a
    // repeated press.
    void press(const char* name) { screen->btnEvent(screen->getObject(name), PartsBase::kTouchUpInside); }
    ScoreModeResultLayer_Ultimate* screen = nullptr;
};

TEST_F(ScoreModeResultLayer_UltimateTest, TheMissionPopupOpensOncePerPlayAndTakesTheFirstBackKey) {
    // One entry is enough to make the popup open.
    ConfigScoreMode::getInstance()->setMissionClearRewardListStart(
        {engine::Value(engine::ValueMap{{"missionId", engine::Value(1)}})});
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(mission(), nullptr);
    // The screen has emptied the list by now, and that is what limits the popup to once per play:
    // open() further down finds no entry and shows none.
    EXPECT_TRUE(ConfigScoreMode::getInstance()->getMissionClearRewardListStart().empty());
    screen->keyBackClicked(nullptr);
    // Gives the popup time to close, so that the next key reaches the screen.
    frames(60);
    EXPECT_TRUE(manager->types.empty()) << "the key closed the popup only";
    screen->keyBackClicked(nullptr);
    // Pressed again before any frame runs: two keys on the screen must still ask for one scene.
    screen->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCORE_MODE_ULTIMATE_MAIN});

    // The same play's result entered again: no popup, the key leaves at once.
    manager->types.clear();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(mission(), nullptr);
    screen->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCORE_MODE_ULTIMATE_MAIN});
}

TEST_F(ScoreModeResultLayer_UltimateTest, EitherButtonLeadsBackToTheTopOnce) {
    for (const char* button : {"btn_close", "btn_retry"}) {
        SCOPED_TRACE(button);
        // Leaving can't be undone on a screen, so each button gets a new one and an empty list.
        // The two presses and the back key are three requests to leave, of which one may reach the
        // manager.
        manager->types.clear();
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(dynamic_cast<engine::ControlButton*>(screen->getObject(button)), nullptr);
        press(button);
        press(button);
        screen->keyBackClicked(nullptr);
        frames(2);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCORE_MODE_ULTIMATE_MAIN});
    }
}

TEST_F(ScoreModeResultLayer_UltimateTest, APlayThatEarnedTitlesHasNoRetryAndCentresTheClose) {
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen->getObject("node_retry")->isVisible());
    // An empty map will do, since the retry node depends on the list having an entry and not on
    // what the entry holds.
    ConfigQuest::getInstance()->setTitleRewardList({engine::Value(engine::ValueMap{})});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(screen->getObject("node_retry")->isVisible());
    // The expected place comes from the layout's own width, so a width of 400 would mean x = 200
    // and a resized layout needs no change here.
    EXPECT_FLOAT_EQ(screen->getObject("node_close")->getPositionX(),
                    screen->getObject("node_position")->getContentSize().width / 2);
}

// The play's score is written with thousands commas, the best three of the day without them, and
// the gold, item count and title points through their texts.
TEST_F(ScoreModeResultLayer_UltimateTest, ThePlaysNumbersAreWrittenInTheirOwnFormats) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->isScoreMode = true;
    // The amount under "c" comes back as 12,345 in txt_num1. It has to be dug out of the nested
    // lists: stage, then monster, then drop.
    const engine::ValueMap gold{{"o", engine::Value(3)}, {"c", engine::Value(12345)}};
    const engine::ValueMap monster{{"dropList", engine::Value(engine::ValueVector{engine::Value(gold)})}};
    const engine::ValueMap stage{{"playIndex", engine::Value(0)},
                                 {"monsterList", engine::Value(engine::ValueVector{engine::Value(monster)})}};
    const engine::ValueMap result{{"stageList", engine::Value(engine::ValueVector{engine::Value(stage)})},
                                  {"scoreReviced", engine::Value("1234567")},
                                  {"titlePaint", engine::Value(1500)},
                                  {"receivedItemId", engine::Value(1)},
                                  {"receivedItemCount", engine::Value(2000)}};
    quest->setupBattleFinish(
        engine::ValueMap{{"status", engine::Value(0)}, {"result", engine::Value(result)}});
    TScoremodeUltimateRecode day;
    day.accountId = kMe;
    day.ultimateId = 1;
    // Only the best three count.
    const long long scores[TScoremodeUltimateRecode::kScoreCount] = {34567, 200000, 1000000, 5,  -1,
                                                                     -1,    -1,     -1,      -1, -1};
    // 34567 + 200000 + 1000000 = 1234567, the same digits as the play's score, so the two labels
    // differ in format alone. Counting the fourth score, 5, would give 1234572.
    day.setScoreList(scores);
    TScoremodeUltimateRecodeDao::updateEntity(day);

    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getText("txt_highScore"), "1,234,567");
    EXPECT_EQ(screen->getText("txt_highScore3"), "1234567");
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // The expected line is built from the same text table, so a changed wording doesn't break the
    // test while a missing comma does.
    EXPECT_EQ(screen->getText("txt_num1"), texts->getCNLang("10152", "1", "12,345"));
    EXPECT_EQ(screen->getText("txt_num2"), texts->getCNLang("10153", "1", "2,000"));
    EXPECT_EQ(screen->getText("txt_num3"), texts->getCNLang("10154", "1", "1,500"));
}

} // namespace
