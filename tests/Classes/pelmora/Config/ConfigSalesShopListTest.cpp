// The shop list: items with their buy conditions and the month card, kept when a reply fails.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"

namespace {

// Feeds replies to the ConfigSalesShopList singleton and reads back its flattened items. The
// replies build on each other: the later checks need the three items and the card days left by the
// first. The singleton is destroyed at the end so that nothing reaches other tests.
TEST(ConfigSalesShopListTest, ItemsConditionsAndTheMonthCard) {
    auto* list = ConfigSalesShopList::getInstance();
    ASSERT_TRUE(list->fromJSON(
        R"({"status":0,"result":{"userMonthCard":{"monthCardRemainDay":12,"activeMonthCard":true},"shopItems":[)"
        R"({"master":{"shopItemUnitId":1,"paymentCoinType":2},"items":[{"shopItemNum":3}],)"
        R"("conditions":[{"master":{"conditionType":"3"},"remainedCount":4},{"master":{"conditionType":"9","conditionParam":"p"}}]},)"
        R"({"master":{"shopItemUnitId":2},"items":[{},{}],"conditions":[{"master":{"conditionType":"3"}}]},)"
        R"({"master":{"shopItemUnitId":3},"items":[]}]}})"));
    const auto items = list->getLimitedItemList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].shopItemNum, 3);
    EXPECT_EQ(items[0].remainedCount, 4);
    using C = std::vector<std::pair<ShopConditionType, std::string>>;
    // Condition "3" takes its text from remainedCount, here "4", while "9" maps to
    // SHOP_CONDITION_TYPE_2 and takes conditionParam.
    EXPECT_EQ(items[0].conditions,
              (C{{SHOP_CONDITION_TYPE_REMAINED_COUNT, "4"}, {SHOP_CONDITION_TYPE_2, "p"}}));
    // Two item objects without a number give 1, and an empty items list gives 0.
    EXPECT_EQ(items[1].shopItemNum, 1);
    EXPECT_EQ(items[1].conditions, (C{{SHOP_CONDITION_TYPE_REMAINED_COUNT, "0"}}));
    EXPECT_EQ(items[2].shopItemNum, 0);
    EXPECT_EQ(items[2].remainedCount, 0);
    EXPECT_TRUE(list->isValidBeginnerSale());
    EXPECT_EQ(list->monthCardRemainDay, 12);

    // A failed reply changes nothing; one without items empties the list but keeps the card.
    list->fromJSON(R"({"status":3,"result":{"shopItems":[]}})");
    EXPECT_EQ(list->getLimitedItemList().size(), 3u);
    list->fromJSON(R"({"status":0,"result":{"userMonthCard":{"monthCardRemainDay":1}}})");
    EXPECT_FALSE(list->isExistLimitedItems());
    EXPECT_FALSE(list->isValidBeginnerSale());
    // The reply said 1, but without shopItems its userMonthCard is not read, so 12 stays.
    EXPECT_EQ(list->monthCardRemainDay, 12);
    ConfigSalesShopList::destroyInstance();
}

} // namespace
