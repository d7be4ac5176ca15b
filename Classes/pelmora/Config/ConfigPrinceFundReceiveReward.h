#pragma once
// Receives the level fund's reward of one level (type 1) or of all levels (type 0)
// ("/lv-found/receiveReward").
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPrinceFundReceiveReward : public ConfigBase {
public:
    // The server reads both as texts.
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual int getFoundType() const { return foundType; }
    virtual int getFoundAmount() const { return foundAmount; }

    int foundType = 0;
    int foundAmount = 0;
    int lv = 0;
    int type = 0;
};
