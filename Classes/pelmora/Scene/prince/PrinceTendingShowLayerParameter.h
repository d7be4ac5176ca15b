#pragma once
// Opens the balance tending screen (SCENE_PRINCE_TENDING_SHOW) on one prince.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceTendingShowLayerParameter : public SceneParameter {
public:
    std::int64_t userCardId = 0;
    int returnSceneType = 271; // "SCENE_LAST": none given
};
