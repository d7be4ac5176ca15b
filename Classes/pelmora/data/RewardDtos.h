#pragma once
// Records of reward objects in replies: a mission reward, an award-vote reward object
// and the progress of a gacha stamp card. 64-bit ids may come as numbers or texts.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

class MissionRewardDto {
public:
    // Every member from its key; a missing key resets it.
    void setup(const engine::ValueMap& map);

    std::string title;
    int type = 0;
    std::int64_t id = 0;
    std::int64_t missionId = 0;
    int amount = 0;
    int missionPoint = 0;
};

class RewardCommonDto {
public:
    virtual ~RewardCommonDto() = default;
    // Only the members whose keys are present.
    void setup(const engine::ValueMap& map);

    int objectType = 0;
    int maxAmount = 0;
    std::int64_t objectId = 0;
    int rewardCount = 0;
};

class GachaStampCardDto {
public:
    virtual ~GachaStampCardDto() = default;
    // Every member from its key; a missing key resets it.
    void setup(const engine::ValueMap& map);

    std::int64_t stampCardId = 0;
    int displayCardNumber = 0;
    int progressCount = 0;
};
