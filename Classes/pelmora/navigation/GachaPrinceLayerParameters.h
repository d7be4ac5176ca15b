#pragma once
// The arguments a gacha banner cell hands to the screens it opens: the gacha's contents
// and the pickup and dream prince pickers.
#include <cstdint>
#include <string>

#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"

class GachaPrinceLayerParameter : public SceneParameter {
public:
    GachaPrinceLayerParameter() = default;
    GachaPrinceLayerParameter(std::int64_t id, engine::ValueMap reward, std::string text = {})
        : gachaId(id), gachaRewardDto(std::move(reward)), extra(std::move(text)) {}
    std::int64_t gachaId = 0;
    engine::ValueMap gachaRewardDto;
    std::string extra; // always empty from the cells
};

class PickupPrinceSelectLayerParameter : public SceneParameter {
public:
    PickupPrinceSelectLayerParameter() = default;
    PickupPrinceSelectLayerParameter(std::int64_t id, engine::ValueMap reward, engine::ValueMap pickup,
                                     bool stamp)
        : gachaId(id), gachaRewardDto(std::move(reward)), pickupCustomGachaDto(std::move(pickup)),
          hasStampCard(stamp) {}
    std::int64_t gachaId = 0;
    engine::ValueMap gachaRewardDto;
    engine::ValueMap pickupCustomGachaDto;
    bool hasStampCard = false;
};

class DreamPrinceSelectLayerParameter : public PickupPrinceSelectLayerParameter {
public:
    using PickupPrinceSelectLayerParameter::PickupPrinceSelectLayerParameter;
};
