#pragma once
// The road bonus of a quest group, asked for when the player picks an area on the map:
// the reward, whether a new road opened, and the player's updated quest data.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigQuestRoadBonus : public ConfigBase {
public:
    static ConfigQuestRoadBonus* getInstance();
    static void destroyInstance();

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int rewardObjectType = 32;
    std::int64_t rewardObjectId = 0;
    std::int64_t rewardCount = 0;
    std::int64_t questGroupId = 0;
    bool isOpenedRoadNow = false;

private:
    static ConfigQuestRoadBonus* s_instance;
};

// Tells the server the player has seen an area effect's animation; the reply is the
// updated area-effect status row.
class ConfigAreaAnimation : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t areaEffectId = 0;
};
