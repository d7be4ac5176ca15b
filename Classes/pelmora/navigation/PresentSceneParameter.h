#pragma once
// The present box's arguments (23): its tab, the mode after receiving, and the scene to
// return to when it is left.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PresentSceneParameter : public SceneParameter {
public:
    PresentSceneParameter() = default;
    PresentSceneParameter(int tabMode, int afterReceiveMode, int returnScene)
        : tab(tabMode), mode(afterReceiveMode), returnSceneType(returnScene) {}
    int tab = 0;
    int mode = 0;
    int returnSceneType = 9;
};
