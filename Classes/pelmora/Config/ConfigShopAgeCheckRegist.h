#pragma once
// Registers the player's age-check answer ("account/age-check/register"); sent without waiting.
#include "Classes/pelmora/data/AgeCheckStatusType.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigShopAgeCheckRegist : public ConfigBase {
public:
    static ConfigShopAgeCheckRegist* create();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    AgeCheckStatusType ageCheckStatusType{};
};
