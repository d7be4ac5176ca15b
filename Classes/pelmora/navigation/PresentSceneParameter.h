#pragma once
// The present box's arguments (23, and its history 24): its tab, what to resume after the
// memory-piece first-get scene, and the scene to return to when it is left.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PresentSceneParameter : public SceneParameter {
public:
    PresentSceneParameter() = default;
    PresentSceneParameter(int tabMode, int afterReceiveMode, int returnScene)
        : tab(tabMode), resumeMode(afterReceiveMode), returnSceneType(returnScene) {}
    int tab = 0;        // 0 items, 1 orbs
    int resumeMode = 0; // 0 plain; back from the first-get scene: 1 after one present, 2 after together
    int returnSceneType = 9;
};
