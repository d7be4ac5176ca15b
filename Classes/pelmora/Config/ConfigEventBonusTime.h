#pragma once
// "event/bonus-time/register": the two daily hours a player chooses for an event's bonus.
// Result code 0 means stored, 63 that the event takes no registration now.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventBonusTime : public ConfigBase {
public:
    static constexpr int kResultNotAvailable = 63;

    engine::ValueMap putBack() override;
    // Stores the registered hours as the player's row for the event.
    void setup(const engine::ValueMap& reply) override;
    void send();

    std::int64_t planEventId = 0;
    int firstTime = 0;
    int secondTime = 0;
};
