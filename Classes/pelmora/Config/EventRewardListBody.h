#pragma once
// The body the personal and the guild reward lists send: one event's list of one reward type.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace eventreward {

inline engine::ValueMap rewardListBody(std::int64_t eventId, int planEventType, int rewardType) {
    return {{"eventId", engine::Value(std::to_string(eventId))},
            {"planEventType", engine::Value(planEventType)},
            {"rewardType", engine::Value(rewardType)}};
}

} // namespace eventreward
