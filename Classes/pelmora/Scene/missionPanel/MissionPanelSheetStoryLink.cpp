// The sheet's story link, beside the story list's parameter.
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

// Gives the list start tab 5 and the panel mission scene as its previous scene; the change is
// requested at once, without waiting for the caption to close.
void MissionPanelSheetParts::changeToStoryList() {
    NewStoryListLayerParameter parameter;
    parameter.beforeSceneId = SCENE_MISSION_PANEL;
    parameter.startTab = 5;
    ApplicationManager::getInstance()->changeScene(SCENE_NEW_STORY_LIST, parameter);
}
