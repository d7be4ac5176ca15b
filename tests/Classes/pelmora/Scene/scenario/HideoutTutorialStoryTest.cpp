// The hideout's opening story, not yet read to its end: the quest in hand is let go and the
// story start screen opens it, to lead into the hideout afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using HideoutTutorialStoryTest = screenrecord::RecordedScreenTest<ScenarioSecondLayerParameter>;

TEST_F(HideoutTutorialStoryTest, AnUnfinishedOpeningStoryIsPlayedBeforeTheRoom) {
    MHideoutConfig setting;
    setting.name = "tutorial_story_id";
    setting.val = "5001";
    MHideoutConfigDao::updateEntity(setting);
    MStory story;
    story.storyId = 5001;
    MStoryDao::updateEntity(story);
    for (int played : {0, 1}) { // never opened, or left halfway
        SCOPED_TRACE(played);
        TStoryStatus status;
        status.accountId = 100001;
        status.storyId = 5001;
        status.playStatus = played;
        TStoryStatusDao::updateEntity(status);
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaId = 3;
        quest->questId = 7;
        quest->questGroupId = 9;
        manager->types.clear();
        EXPECT_TRUE(HideoutTutorialWork::tryPlayFirstTransitionStory());
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
        EXPECT_EQ(manager->last.storyId, 5001);
        EXPECT_EQ(manager->last.nextSceneType, SCENE_HIDEOUT);
        EXPECT_EQ(quest->areaId, 0);
        EXPECT_EQ(quest->questId, 0);
        EXPECT_EQ(quest->questGroupId, 0);
    }
}

} // namespace
