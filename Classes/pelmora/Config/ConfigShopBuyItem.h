#pragma once
// Buys a shop item unit for stones ("sales/shop/buy/item"); the reply carries the balance.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigShopBuyItem : public ConfigBase {
public:
    static ConfigShopBuyItem* create();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int shopItemUnitId = 0;
    int itemCount = 0;
    int price = 0;
};
