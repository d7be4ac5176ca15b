#pragma once
// A raffle application: the plain one ("raffle/top/apply") for the open box part, or the
// second chance earned by sharing a comment ("raffle/top/doubleChance"). The reply's
// "result" is the player's new state of the box part.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigRaffleApply : public ConfigBase {
public:
    bool apply();
    bool applyDoubleChance();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::string message; // the comment to share
};
