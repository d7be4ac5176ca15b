#pragma once
// "load/data/removeItemInfo": refreshes the player's item counts and the item master
// rows the item list shows.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigItemView : public ConfigBase {
public:
    static constexpr const char* API_PATH = "load/data/removeItemInfo";

    ~ConfigItemView() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
};
