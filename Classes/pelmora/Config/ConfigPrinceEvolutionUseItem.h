#pragma once
// "card/evolution/use/character/item": one tending item used on one prince; the reply's
// balance values and remaining item counts go into the player's tables.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPrinceEvolutionUseItem : public ConfigBase {
public:
    static const std::string& RequestTag;
    static ConfigPrinceEvolutionUseItem* create(); // autoreleased

    virtual std::int64_t getBaseCardId() const { return baseCardId; }
    virtual void setBaseCardId(long id) { baseCardId = id; }
    virtual engine::ValueVector getItemInfo() const { return itemInfo; }
    virtual void setItemInfo(const engine::ValueVector& items) { itemInfo = items; }

    engine::ValueMap putBack() override;
    // Rows the player does not hold are skipped, not written with empty keys.
    void setup(const engine::ValueMap& reply) override;

private:
    ConfigPrinceEvolutionUseItem();
    std::int64_t baseCardId = 0; // the user card id
    engine::ValueVector itemInfo;
};
