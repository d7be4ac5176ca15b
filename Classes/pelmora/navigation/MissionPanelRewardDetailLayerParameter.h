#pragma once
// The panel reward detail screen's argument: the prince card of the sheet's complete reward.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MissionPanelRewardDetailLayerParameter : public SceneParameter {
public:
    MissionPanelRewardDetailLayerParameter() = default;
    explicit MissionPanelRewardDetailLayerParameter(std::int64_t rewardObjectId)
        : rewardObjectId(rewardObjectId) {}

    std::int64_t rewardObjectId = 0;
};
