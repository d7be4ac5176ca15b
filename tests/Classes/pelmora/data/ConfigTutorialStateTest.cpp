// The tutorial state rules read from the account row and the progress rows.
#include "Classes/pelmora/data/ConfigTutorialState.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/TutorialRows.h"

namespace {

// The state under test is derived from two tables and the current account id, so each test begins
// with both tables empty and a known player.
class ConfigTutorialStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        // Must equal the account id used by the two row helpers below, or their rows would belong
        // to another player. It is set after the platform reset so that it stays in place.
        PlatformUtils::set64AccoutId("100001");
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
    }
    void TearDown() override {
        ConfigTutorialState::destroyInstance();
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
        PlatformUtils::resetForTests();
    }
    // The forced tutorial counts as finished through registerStatus 1 in the player's account row.
    static void forceTutorialFinished(bool finished) {
        TAccount me;
        me.accountId = 100001;
        me.registerStatus = finished ? 1 : 0;
        TAccountDao::updateEntity(me);
    }
    // The account id can be overridden to write progress for somebody other than the current
    // player.
    static void progress(int tutorialId, int status, long long accountId = 100001) {
        TTutorial row;
        row.accountId = accountId;
        row.tutorialId = tutorialId;
        row.tutorialStatus = status;
        TTutorialDao::updateEntity(row);
    }
};

TEST_F(ConfigTutorialStateTest, ProgressRowDecidesFinishedStartedAndShown) {
    // Needed for the shown column: as long as the forced tutorial is unfinished, no section
    // tutorial is shown.
    forceTutorialFinished(true);
    struct Case {
        int status; // -1: no row
        bool finished, notStarted, shown;
    };
    // Only status 1 is finished, and shown is the opposite of finished. Only status 0 counts as
    // started, so a finished tutorial also reports notStarted as true. Status 2 behaves like
    // having no row.
    const Case cases[] = {
        {-1, false, true, true},
        {0, false, false, true},
        {1, true, true, false},
        {2, false, true, true},
    };
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    for (const Case& c : cases) {
        // Empties the table for each case; otherwise a row from an earlier case could remain where
        // none is wanted.
        TTutorialDao::destroyInstance();
        if (c.status >= 0) progress(101, c.status);
        EXPECT_EQ(state->isSectionTutorialFinished(101), c.finished) << c.status;
        // The top page with option 0 maps to tutorial 101, so asking by screen and asking by id
        // must give the same answer.
        EXPECT_EQ(state->isSectionTutorialFinished(SCENE_TOP_PAGE, 0), c.finished) << c.status;
        EXPECT_EQ(state->notStartedSectionTutorial(static_cast<TutorialId>(101)), c.notStarted) << c.status;
        EXPECT_EQ(state->notStartedSectionTutorial(SCENE_TOP_PAGE, 0), c.notStarted) << c.status;
        EXPECT_EQ(state->checkShowSectionTutorial(SCENE_TOP_PAGE, 0), c.shown) << c.status;
    }
    // Another player's row does not count.
    TTutorialDao::destroyInstance();
    // Same tutorial with the finished status, so only the account id can make the next check
    // false.
    progress(101, 1, 200002);
    EXPECT_FALSE(state->isSectionTutorialFinished(101));
}

TEST_F(ConfigTutorialStateTest, NothingIsShownWhileTheForcedTutorialRuns) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // No account row counts as unfinished.
    EXPECT_FALSE(state->isForceTutorialFinished());
    // Now there is a row, but with registerStatus 0, which holds back the section tutorials just
    // as a missing row does.
    forceTutorialFinished(false);
    EXPECT_FALSE(state->checkShowSectionTutorial(SCENE_TOP_PAGE, 0));
    EXPECT_FALSE(state->checkShowSectionTutorial(SCENE_FRIEND, 0));
    forceTutorialFinished(true);
    EXPECT_TRUE(state->isForceTutorialFinished());
    // A pair without a tutorial maps to 0, which has no row: due.
    EXPECT_TRUE(state->checkShowSectionTutorial(SCENE_QUEST_LIST, 0));
}

TEST_F(ConfigTutorialStateTest, ScreensMapToTheirSectionTutorials) {
    struct Case {
        int scene, option, id;
    };
    // The option matters as much as the screen: the friend screen gives 116 for options 0 and 3
    // but 0 for option 4, and the top page gives a different id for options 0, 2 and 3.
    const Case cases[] = {
        {SCENE_TOP_PAGE, 0, 101},
        {SCENE_TOP_PAGE, 1, 0},
        {SCENE_TOP_PAGE, 2, 137},
        {SCENE_TOP_PAGE, 3, 161},
        {SCENE_QUEST_WORLDMAP, 1, 129},
        {SCENE_QUEST_LIST, 0, 0},
        {SCENE_QUEST_LIST, 1, 119},
        {SCENE_QUEST_LIST, 2, 130},
        {SCENE_FRIEND, 0, 116},
        {SCENE_FRIEND, 3, 116},
        {SCENE_PRINCE_TRAINING_TOP, 1, 0},
        {SCENE_PARTY_ANIM, 0, 114},
        {SCENE_SUPPORTER_EDIT, 0, 157},
        {SCENE_DECK_TOP, 2, 156},
        {SCENE_PARTY_TOP, 0, 0},
        {SCENE_FRIEND, 4, 0},
    };
    // The mapping is a static call and is checked here without any account or progress rows.
    for (const Case& c : cases)
        EXPECT_EQ(ConfigTutorialState::getTutorialIdBySceneType(c.scene, c.option), c.id)
            << c.scene << "/" << c.option;
}

TEST_F(ConfigTutorialStateTest, StateSurvivesTheInstanceAndDebugStaysOff) {
    forceTutorialFinished(true);
    // Written by screen and option but read back by id 156 below, and then the other way round, so
    // both forms must reach the same progress row.
    fixture::setSectionTutorialFinished(SCENE_DECK_TOP, 0, true);
    ConfigTutorialState::destroyInstance();
    // The home screen drops the instance; the progress stays in the player's table.
    EXPECT_TRUE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(156));
    fixture::setSectionTutorialFinished(156, false);
    EXPECT_FALSE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_DECK_TOP, 0));

    // Asking for debug mode must have no effect: isDebug stays false and the button that skips
    // everything stays hidden.
    ConfigTutorialState::getInstance()->setDebugMode(true);
    EXPECT_FALSE(ConfigTutorialState::getInstance()->isDebug());
    EXPECT_FALSE(ConfigTutorialState::getInstance()->checkShowAllSkipButton());
}

} // namespace
