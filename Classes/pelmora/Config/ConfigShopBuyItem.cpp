/*
 * Orders a shop item unit with its count and price, nested under one item key, and passes the user
 * part of the reply on to update the coins.
 */
#include "Classes/pelmora/Config/ConfigShopBuyItem.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ShopReplyBalances.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;
using namespace shopreply;

ConfigShopBuyItem* ConfigShopBuyItem::create() {
    return shopreply::make<ConfigShopBuyItem>();
}

ValueMap ConfigShopBuyItem::putBack() {
    ValueMap item{
        {"shopItemUnitId", Value(shopItemUnitId)}, {"itemCount", Value(itemCount)}, {"price", Value(price)}};
    return ValueMap{{"item", Value(std::move(item))}};
}

void ConfigShopBuyItem::setup(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    // No result means no balance to write.
    if (result.empty()) return;
    shopreply::writeCoins(R::getDataMap(result, "user"));
}
