#pragma once
// What the pickup result choice (SCENE_PICKUP_RESULT_PRINCE_SELECT) is opened with: the pickup-custom gacha
// whose earned prince the player chooses, and the candidates (maps with at least "cardId").
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"

class PickupResultPrinceSelectLayerParameter : public SceneParameter {
public:
    PickupResultPrinceSelectLayerParameter() = default;
    PickupResultPrinceSelectLayerParameter(std::int64_t id, engine::ValueVector princes)
        : pickupCustomGachaId(id), pickupCustomGachaPrinceList(std::move(princes)) {}
    std::int64_t pickupCustomGachaId = 0;
    engine::ValueVector pickupCustomGachaPrinceList;
};
