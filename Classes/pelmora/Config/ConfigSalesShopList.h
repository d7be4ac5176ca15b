#pragma once
// The shop list ("sales/shop/list"): the items on sale with their buy conditions, whether a
// beginner sale is on offer, and the player's month card. Lives for the whole process.
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MShopItemUnit.h"
#include "Classes/zelklib/network/ConfigBase.h"

enum ShopConditionType : int {
    SHOP_CONDITION_TYPE_1 = 1,
    SHOP_CONDITION_TYPE_2 = 2,
    SHOP_CONDITION_TYPE_REMAINED_COUNT = 3,
    SHOP_CONDITION_TYPE_4 = 4,
    SHOP_CONDITION_TYPE_5 = 5,
    SHOP_CONDITION_TYPE_6 = 6,
    SHOP_CONDITION_TYPE_7 = 7,
};

class ConfigSalesShopList : public ConfigBase {
public:
    struct ShopLimitedItemInfo : MShopItemUnit {
        std::vector<std::pair<ShopConditionType, std::string>> conditions;
        int shopItemNum = 0;
        int remainedCount = 0;
    };

    static ConfigSalesShopList* getInstance();
    // Tests: drops the list.
    static void destroyInstance();

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    std::vector<ShopLimitedItemInfo> getLimitedItemList() const { return limitedItemList; }
    bool isExistLimitedItems() const { return !limitedItemList.empty(); }
    bool isValidBeginnerSale() const { return validBeginnerSale; }
    // "1" to "7" give 1 to 7; any other text 2.
    static ShopConditionType convertToShopConditionType(const std::string& text);

    std::vector<ShopLimitedItemInfo> limitedItemList;
    bool validBeginnerSale = false;
    int monthCardRemainDay = 0;
    bool activeMonthCard = false;
    int monthCardGetPresentState = 0;
};
