#pragma once
// The puzzle-mission ranking screen's parameter: where its caption's back returns.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class EventPuzzleMissionRankingLayerParameter : public SceneParameter {
public:
    int backSceneType = 0;
};
