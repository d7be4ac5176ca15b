#pragma once
// The shop state read from a catalogue reply: payment items, sale windows and shop item units.
// No screen sends it yet; the shop top asks it whether a sale is on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MShopItemUnit.h"
#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigShop : public ConfigBase {
public:
    struct dispMPaymentItem {
        int paymentItemId = 0;
        int parentPaymentItemId = 0;
        std::string itemName;
        std::string itemText;
        std::string dispAmount;
        int num = 0;
        int saleId = 0;
        int sortNo = 0;
    };
    struct dispMSale {
        int saleId = 0;
        int maxBuyCount = 0;
        std::int64_t startDate = 0; // Unix seconds
        std::int64_t endDate = 0;
    };

    static ConfigShop* getInstance();
    // Tests: drops the state.
    static void destroyInstance();

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool isSaleNow() const { return true; }
    // The first window, in list order, with start <= now < end.
    std::optional<dispMSale> findNowSale() const;

    std::vector<dispMPaymentItem> paymentItems;
    std::vector<dispMSale> sales;
    std::vector<MShopItemUnit> shopItemUnits;

private:
    friend struct testsupport::TestAccess;
    std::optional<dispMSale> findSaleAt(std::int64_t now) const;
};
