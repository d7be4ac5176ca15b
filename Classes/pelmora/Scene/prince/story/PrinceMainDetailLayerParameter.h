#pragma once
// How a main or side story's chapter list (scenes 86, 88) is opened: the part and tab to go
// back to, the quest root shown (below 1: the row chosen on the part tab), and where the back
// button leads (SCENE_LAST: the default way back).
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceMainDetailLayerParameter : public SceneParameter {
public:
    static constexpr int kDefaultReturn = 271; // SCENE_LAST
    int partNo = 1;
    int dispType = 0;
    std::int64_t questRootId = 0;
    int returnSceneType = kDefaultReturn;
};
