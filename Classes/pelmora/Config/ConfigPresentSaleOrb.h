#pragma once
// Sells orbs of the present box for gold: the chosen one ("account/present/saleOneOrb") or
// every orb ("account/present/saleAllOrb"). The reply's gold goes to the account copy and the
// sold orbs leave the box copy.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPresentSaleOrbOne : public ConfigBase {
public:
    static ConfigPresentSaleOrbOne* getInstance();
    static void destroyInstance();
    ~ConfigPresentSaleOrbOne() override;

    // A 64-bit id: one past 2^31 must not sell another present.
    void setPresentData(std::int64_t id) { presentId = id; }
    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t presentId = 0;
    bool isSold = false;
    std::function<void(const engine::ValueMap&)> replyHandler;
};

class ConfigPresentSaleOrbAll : public ConfigBase {
public:
    static ConfigPresentSaleOrbAll* getInstance();
    static void destroyInstance();
    ~ConfigPresentSaleOrbAll() override;

    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    std::function<void(const engine::ValueMap&)> replyHandler;
};
