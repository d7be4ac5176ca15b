// The hideout's opening story: played through the story start screen before the first
// room, and only while the player has not read it to the end.
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

bool HideoutTutorialWork::tryPlayFirstTransitionStory() {
    const std::int64_t storyId = HideoutConfigWork::getTutorialStoryId();
    if (!MStoryDao::isById(storyId)) return false;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (TStoryStatusDao::selectById(account, storyId).playStatus == 2) return false;
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->areaId = 0;
    quest->questId = 0;
    quest->questGroupId = 0;
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->storyId = storyId;
    parameter->nextSceneType = SCENE_HIDEOUT;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    return true;
}
