#pragma once
// Uses a stamina recovery item; the reply carries the item's new count and the stamina,
// which go into the player's item and account rows. Each screen that offers it keeps its own.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigStaminaItemRecovery : public ConfigBase {
public:
    void setUseItem(std::int64_t itemId, int count) {
        this->itemId = itemId;
        this->count = count;
    }
    // "itemId" travels as a number, not as text.
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t itemId = 0;
    int count = 0;
};
