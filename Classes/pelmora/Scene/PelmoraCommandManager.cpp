#include "Classes/pelmora/Scene/PelmoraCommandManager.h"

#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

int PelmoraCommandManager::executeCommand(int command, void*) {
    static const int kScenes[][2] = {{101, 1},  {102, 70}, {103, 51}, {104, 13},
                                     {105, 16}, {106, 17}, {107, 18}};
    for (const auto& entry : kScenes)
        if (entry[0] == command)
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(entry[1], nullptr));
    return 0;
}
