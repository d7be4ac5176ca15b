#pragma once
// "event/exchange-event/top": one jewel-exchange event's jewels, categories and prizes, and
// when the daily exchange counts start again.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigJewelExchangeTop : public ConfigBase {
public:
    static const std::string& RequestTag;

    static ConfigJewelExchangeTop* getInstance();
    static void destroyInstance();
    ~ConfigJewelExchangeTop() override = default;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    void request(std::int64_t exchangeEventId);

    JewelExchangeInfo jewelExchangeInfo;
    std::int64_t exchangeEventId = 0;
    std::int64_t nextDateBoundaryTime = 0;

protected:
    ConfigJewelExchangeTop() = default;

private:
    friend struct testsupport::TestAccess;
    // The next local moment at dateBoundaryMinute after now.
    static std::int64_t nextBoundaryAfter(std::int64_t now, int dateBoundaryMinute);
};
