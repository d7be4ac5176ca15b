#pragma once
// The progress of one mission that a battle advanced, from the battle finish reply.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Value.h"

class MissionResult {
public:
    // Empty when a required key is missing: such an element is not shown.
    static std::optional<MissionResult> fromValueMap(const engine::ValueMap& map);

    std::string title;
    std::int64_t needCount = 0;
    std::int64_t beforeCount = 0;
    std::int64_t afterCount = 0;
    std::int64_t dispStartCount = 0;
    std::int64_t missionEndDate = 0;
    int objectType = 0;
    std::int64_t objectId = 0;
    bool isComplete = false;
};
