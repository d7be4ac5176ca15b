#pragma once
// What the dream animation (SCENE_GACHA_DREAM_ANIM) is opened with: the dream prince, the last result of
// the draw, whose face it shows.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class GachaDreamAnimLayerParameter : public SceneParameter {
public:
    GachaDreamAnimLayerParameter() = default;
    explicit GachaDreamAnimLayerParameter(std::int64_t card) : cardId(card) {}
    std::int64_t cardId = 0;
};
