#pragma once
// The player's outfit actions: "card/style/newFlg" marks styles seen; "card/style/changeStatus",
// "card/style/equip" and "card/style/remove" change one style. Once the server has taken a
// request, the same change is made to the player's tables.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigStyleNewFlg : public ConfigBase {
public:
    ConfigStyleNewFlg();

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::vector<std::int64_t> princeStyleIds;
};

class ConfigStyleChange : public ConfigBase {
public:
    ConfigStyleChange();

    engine::ValueMap putBack() override;
    // The change follows the path the request was sent to.
    void setup(const engine::ValueMap& reply) override;

    std::int64_t princeStyleId = 0;
    std::int64_t userCardId = 0;
    int status = 0;
};
