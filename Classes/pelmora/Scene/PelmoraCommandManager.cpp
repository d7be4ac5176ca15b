/*
 * Looks a command number up in a small table and asks the application manager to change to the
 * paired scene, passing no parameter.
 */
#include "Classes/pelmora/Scene/PelmoraCommandManager.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

int PelmoraCommandManager::executeCommand(int command, void*) {
    static const int kScenes[][2] = {{101, SCENE_APP_TOP},    {102, SCENE_PRINCE_TOP}, {103, SCENE_GACHA_TOP},
                                     {104, SCENE_SHOP_TOP},   {105, SCENE_FRIEND},     {106, SCENE_COMMUNITY},
                                     {107, SCENE_OTHERS_MENU}};
    // The loop does not stop at a match, so a number listed twice would request two changes.
    for (const auto& entry : kScenes)
        if (entry[0] == command)
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(entry[1], nullptr));
    return 0;
}
