#pragma once
// Base of the tutorial's requests: every reply's "nextTutorial" advances the player's
// tutorial step in the account row.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigTutorial : public ConfigBase {
public:
    ~ConfigTutorial() override;
    void setup(const engine::ValueMap& reply) override;
};
