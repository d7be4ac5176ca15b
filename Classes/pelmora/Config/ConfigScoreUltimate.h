#pragma once
// Collects the daily-theme score challenge's ranking reward: what was received, and the
// player's reward state and last rank written into the challenge record.
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Value.h"

class ConfigScoreUltimate : public ConfigBase {
public:
    struct ItemInfo {
        int objectType = 0; // 1 a card, 2 an item
        int count = 0;
        engine::ValueMap master; // the card row for 1, the item row for 2, else empty
    };

    ConfigScoreUltimate() = default;
    ~ConfigScoreUltimate() override = default;

    bool sendTo(const char* path) { return ConfigBase::sendTo(path, false, false); }
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    int serialCodeResultStatus = 1;
    std::vector<ItemInfo> presentResultList;
};
