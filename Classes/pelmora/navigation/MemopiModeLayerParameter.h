#pragma once
// The memory-piece mode's argument (238): the scene it changes to when it is left.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MemopiModeLayerParameter : public SceneParameter {
public:
    explicit MemopiModeLayerParameter(int returnScene = 0) : returnSceneType(returnScene) {}
    int returnSceneType = 0;
};
