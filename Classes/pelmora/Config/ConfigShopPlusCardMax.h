#pragma once
// Raises the prince limit for stones ("sales/shop/multi/plus/cardmax").
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigShopPlusCardMax : public ConfigBase {
public:
    static const std::string& RequestTag; // the registry's copy
    static ConfigShopPlusCardMax* create();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // Stores the price and sends.
    bool request(int coinNum, bool retry);

    int coinNum = 0;
};
