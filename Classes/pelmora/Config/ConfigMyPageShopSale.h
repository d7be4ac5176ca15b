#pragma once
// The home screen's limited-time gift pack ("mypage/top/shopgiftpack"): the reply's result
// kept whole (its "flag", dates, gifts and the purchase to start).
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMyPageShopSale : public ConfigBase {
public:
    static ConfigMyPageShopSale* getInstance();
    static void destroyInstance();

    // {"status": clientStatus} as text; nothing sets it before the first send, so it is 0.
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual std::int64_t getClientStatus() const { return _clientStatus; }
    virtual void setClientStatus(std::int64_t status) { _clientStatus = status; }
    virtual engine::ValueMap getResultMap() const { return _resultMap; }
    virtual void setResultMap(const engine::ValueMap& map) { _resultMap = map; }

private:
    std::int64_t _clientStatus = 0;
    engine::ValueMap _resultMap;
};
