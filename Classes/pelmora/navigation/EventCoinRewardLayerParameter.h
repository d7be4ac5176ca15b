#pragma once
// What the coin reward list (SCENE_EVENT_COIN_REWARD) is opened with: the coin event whose rewards it lists.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class EventCoinRewardLayerParameter : public SceneParameter {
public:
    std::int64_t planEventId = 0;
};
