/*
 * Sends the reward ids of rewardIdList and keeps the ids the reply names in receivedRewardIdList.
 */
#pragma once
// Receives one or all mission-pass rewards ("mission/pass/receive", "mission/pass/receiveAll").
#include <cstdint>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMissionPassReceive : public ConfigBase {
public:
    static const std::string& API_RECEIVE;
    static const std::string& API_RECEIVE_ALL;

    ~ConfigMissionPassReceive() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    // Read by putBack, which sends each id as decimal text; setup leaves it alone.
    std::vector<std::int64_t> rewardIdList;
    std::vector<std::int64_t> receivedRewardIdList;
};
