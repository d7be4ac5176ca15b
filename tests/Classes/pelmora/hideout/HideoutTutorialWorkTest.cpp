// The hideout's first visit: which section tutorial is due (only those the tutorial table
// has) and when the opening story is not played.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/TutorialRows.h"

namespace {

// Adds a tutorial row with just its id set. Whether the tutorial is finished is recorded
// separately, through the fixture call in the test.
void tutorial(int id) {
    MTutorial row;
    row.tutorialId = id;
    MTutorialDao::updateEntity(row);
}

TEST(HideoutTutorialWorkTest, OnlyTutorialsOfTheTableFallDue) {
    // With no rows in the table nothing is due. The id is then 0, and the first transition counts
    // as finished.
    EXPECT_EQ(HideoutTutorialWork::getTutorialIdAtFirstTransition(), 0);
    EXPECT_TRUE(HideoutTutorialWork::isFinishedTutorialAtFirstTransition());
    for (int id : {144, 145, 146, 150})
        tutorial(id);
    for (int id : {144, 145, 146})
        fixture::setSectionTutorialFinished(id, true);
    // 151 is not in the table: passed over although unfinished.
    EXPECT_EQ(HideoutTutorialWork::getTutorialIdAtFirstTransition(), 150);
    tutorial(151);
    // 150 is still unfinished here, yet 151 wins as soon as it has a row. The order of checking is
    // therefore not the numeric order of the ids.
    EXPECT_EQ(HideoutTutorialWork::getTutorialIdAtFirstTransition(), 151);
}

TEST(HideoutTutorialWorkTest, TheOpeningStoryIsNotPlayedWhenAbsentOrRead) {
    PlatformUtils::set64AccoutId("100001");
    // An arbitrary mark: the check at the end shows that none of the refused calls touched the
    // quest id.
    ConfigQuest::getInstance()->questId = 7;
    EXPECT_FALSE(HideoutTutorialWork::tryPlayFirstTransitionStory()); // no setting: story 0
    MHideoutConfig setting;
    setting.name = "tutorial_story_id";
    setting.val = "5001";
    MHideoutConfigDao::updateEntity(setting);
    EXPECT_FALSE(HideoutTutorialWork::tryPlayFirstTransitionStory()); // no story row
    MStory story;
    story.storyId = 5001;
    MStoryDao::updateEntity(story);
    TStoryStatus status;
    // The same account as the id string set at the top, so the status row belongs to the current
    // player.
    status.accountId = 100001;
    status.storyId = 5001;
    status.playStatus = 2;
    TStoryStatusDao::updateEntity(status);
    EXPECT_FALSE(HideoutTutorialWork::tryPlayFirstTransitionStory());
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 7);
    PlatformUtils::resetForTests();
}

} // namespace
