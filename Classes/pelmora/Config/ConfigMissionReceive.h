#pragma once
// Receives the reward of one cleared mission ("mission/information/receive") or of all
// of them ("mission/information/receiveAll").
#include <cstdint>
#include <deque>
#include <memory>

#include "Classes/pelmora/data/RewardDtos.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMissionReceive : public ConfigBase {
public:
    static const std::string& API_RECEIVE;
    static const std::string& API_RECEIVE_ALL;
    // The refusal its screen reads: already received elsewhere.
    static constexpr int kStatusReceivedElsewhere = 84;

    ~ConfigMissionReceive() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    std::int64_t missionId = 0; // also sent with receiveAll
    std::deque<std::shared_ptr<MissionRewardDto>> rewardList;
    int totalMissionPoint = 0;
    bool missionPassRewardFlg = false;
};
