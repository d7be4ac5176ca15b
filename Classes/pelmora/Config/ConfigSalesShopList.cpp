/*
 * Turns the shop reply into a list of items with typed conditions, and keeps the month card values
 * next to it. One shared instance holds the data, and each accepted reply rebuilds the list from
 * scratch instead of merging. Screens that read the list get a copy from the getter, so a later
 * reply does not change what they hold.
 */
#include "Classes/pelmora/Config/ConfigSalesShopList.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {
ConfigSalesShopList* s_instance = nullptr;

bool has(const ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}
} // namespace

ConfigSalesShopList* ConfigSalesShopList::getInstance() {
    // Made on first use and not autoreleased, so the reference from new keeps it alive until
    // destroyInstance. There is no lock: call it from one thread.
    if (!s_instance) {
        s_instance = new ConfigSalesShopList();
        s_instance->init();
    }
    return s_instance;
}

void ConfigSalesShopList::destroyInstance() {
    if (!s_instance) return;
    // The delegate is cleared first, because release only drops this one reference and another
    // holder could keep the object alive.
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

ShopConditionType ConfigSalesShopList::convertToShopConditionType(const std::string& text) {
    // The length check keeps "12" from being read as 1; "5" gives '5' - '0' = 5.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '7')
        return static_cast<ShopConditionType>(text[0] - '0');
    return SHOP_CONDITION_TYPE_2;
}

void ConfigSalesShopList::setup(const ValueMap& reply) {
    // A failed reply, or one without a status, leaves the last good list in place.
    if (!has(reply, "status") || R::getDataInt(reply, "status") != 0) return;
    limitedItemList.clear();
    validBeginnerSale = false;
    const ValueMap& result = R::getDataMap(reply, "result");
    // The list and the beginner flag are already cleared here, so an accepted reply without
    // "shopItems" means an empty shop; the month card values keep their old state.
    if (!has(result, "shopItems")) return;
    const ValueMap& card = R::getDataMap(result, "userMonthCard");
    monthCardRemainDay = R::getDataInt(card, "monthCardRemainDay");
    activeMonthCard = R::getDataBool(card, "activeMonthCard");
    monthCardGetPresentState = R::getDataInt(card, "monthCardGetPresentState");
    for (const Value& v : R::getDataVec(result, "shopItems")) {
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& entry = v.asValueMap();
        const ValueMap& master = R::getDataMap(entry, "master");
        ShopLimitedItemInfo item;
        item.shopItemUnitId = R::getDataInt(master, "shopItemUnitId");
        item.shopId = R::getDataInt(master, "shopId");
        item.sortNo = R::getDataInt(master, "sortNo");
        item.itemUnitName = R::getDataStr(master, "itemUnitName");
        item.itemUnitText = R::getDataStr(master, "itemUnitText");
        item.itemUnitImageId = R::getDataStr(master, "itemUnitImageId");
        item.coin = R::getDataCount(master, "coin");
        item.paymentCoinType = R::getDataInt(master, "paymentCoinType");
        // One item with coin type 2 is enough to raise the flag for the whole shop.
        if (item.paymentCoinType == 2) validBeginnerSale = true;
        // A single unit gives its own count, say 30. Two or more units are a bundle and count as
        // 1. With no units, or a single one that is not a map, the count stays 0.
        const engine::ValueVector& units = R::getDataVec(entry, "items");
        if (units.size() == 1 && units.front().getType() == Value::Type::MAP)
            item.shopItemNum = R::getDataCount(units.front().asValueMap(), "shopItemNum");
        else if (units.size() >= 2)
            item.shopItemNum = 1;
        for (const Value& c : R::getDataVec(entry, "conditions")) {
            if (c.getType() != Value::Type::MAP) continue;
            const ValueMap& condition = c.asValueMap();
            const ValueMap& cm = R::getDataMap(condition, "master");
            const ShopConditionType type = convertToShopConditionType(R::getDataStr(cm, "conditionType"));
            // The remaining count belongs to the condition itself, while other types take their
            // parameter from its master. It is kept as a number and as text, so 3 is also stored
            // as "3".
            if (type == SHOP_CONDITION_TYPE_REMAINED_COUNT) {
                item.remainedCount = R::getDataInt(condition, "remainedCount");
                item.conditions.emplace_back(type, std::to_string(item.remainedCount));
            } else {
                item.conditions.emplace_back(type, R::getDataStr(cm, "conditionParam"));
            }
        }
        limitedItemList.push_back(std::move(item));
    }
}
