#pragma once
// "event/exchange-event/exchange": one prize exchanged a number of times. A paying request:
// sent once, never again without the player (PayingRequests). Its reply refreshes the
// exchange, keeps the parcel for the result popup and hands the gains to the draw result.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigJewelExchangeExchange : public ConfigBase {
public:
    static const std::string& RequestTag;

    static ConfigJewelExchangeExchange* getInstance();
    static void destroyInstance();
    ~ConfigJewelExchangeExchange() override = default;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    void request(std::int64_t exchangeEventId, std::int64_t prizeId, int count);

    // The merged lines of what the last exchange gave.
    std::vector<JewelExchangeSetSummaryInfo> getResultList() const;
    // Cards first, merged by name; then the rest merged by kind, items by itemType.
    static std::vector<JewelExchangeSetSummaryInfo>
    execSummaryList(std::vector<JewelExchangeSetSummaryInfo> list);

    const std::string& getParcelName() const { return parcelName; }
    void setParcelName(const std::string& name) { parcelName = name; }
    const std::string& getParcelImage() const { return parcelImage; }
    void setParcelImage(const std::string& image) { parcelImage = image; }
    int getExchangeCount() const { return exchangeCount; }
    void setExchangeCount(int n) { exchangeCount = n; }

    std::int64_t exchangeEventId = 0;
    std::int64_t prizeId = 0;
    int count = 0;

protected:
    ConfigJewelExchangeExchange() = default;

private:
    std::string parcelName;
    std::string parcelImage;
    int exchangeCount = 0;
};
