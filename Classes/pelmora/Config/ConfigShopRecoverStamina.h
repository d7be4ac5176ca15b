#pragma once
// Refills stamina for stones ("sales/shop/recover/stamina"); the reply carries the balance
// and the stamina.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigShopRecoverStamina : public ConfigBase {
public:
    static ConfigShopRecoverStamina* create();
    void setup(const engine::ValueMap& reply) override;
};
