#pragma once
// The request object of the player-data loads: the reply's "result" holds the
// player's tables (group "user") as JSON text.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigUserData : public ConfigBase {
public:
    void setup(const engine::ValueMap& reply) override;

    // Empty every player table before applying the reply's tables.
    bool _isClearTable = false;
    // Set when the reply has no "result" or its tables could not be applied.
    bool _isError = false;
};
