/*
 * Holds the catalogue from the last reply in three lists on a shared instance, and finds the sale
 * that is running at a given time. setup rebuilds the lists from the reply's tables, and
 * findNowSale then searches the sales with the current time. Until a reply has been read the lists
 * are empty and no sale is found.
 */
#include "Classes/pelmora/Config/ConfigShop.h"

#include <cstdlib>
#include <ctime>

#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {
ConfigShop* s_instance = nullptr;

// Elements that are no maps are skipped, so f can read fields without checking the type.
template <class F> void eachMap(const ValueMap& m, const char* key, F&& f) {
    for (const Value& v : R::getDataVec(m, key))
        if (v.getType() == Value::Type::MAP) f(v.asValueMap());
}
} // namespace

ConfigShop* ConfigShop::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigShop();
        s_instance->init();
    }
    return s_instance;
}

void ConfigShop::destroyInstance() {
    if (!s_instance) return;
    s_instance->release();
    s_instance = nullptr;
}

void ConfigShop::setup(const ValueMap& reply) {
    // Emptied first, so a reply replaces the catalogue and entries do not pile up.
    paymentItems.clear();
    sales.clear();
    shopItemUnits.clear();
    eachMap(reply, "m_payment_item", [&](const ValueMap& m) {
        paymentItems.push_back(
            {R::getDataInt(m, "payment_item_id"), R::getDataInt(m, "parent_payment_item_id"),
             R::getDataStr(m, "item_name"), R::getDataStr(m, "item_text"), R::getDataStr(m, "disp_amount"),
             R::getDataInt(m, "num"), R::getDataInt(m, "sale_id"), R::getDataInt(m, "sort_no")});
    });
    eachMap(reply, "m_sale", [&](const ValueMap& m) {
        // The dates are read as text; atoll gives 0 for text that is no number.
        sales.push_back({R::getDataInt(m, "sale_id"), R::getDataInt(m, "max_buy_count"),
                         std::atoll(R::getDataStr(m, "start_date").c_str()),
                         std::atoll(R::getDataStr(m, "end_date").c_str())});
    });
    eachMap(reply, "m_shop_item_unit", [&](const ValueMap& m) {
        MShopItemUnit unit;
        unit.shopItemUnitId = R::getDataInt(m, "shop_item_unit_id");
        unit.sortNo = R::getDataInt(m, "sort_no");
        unit.itemUnitName = R::getDataStr(m, "item_unit_name");
        unit.itemUnitText = R::getDataStr(m, "item_unit_text");
        unit.coin = R::getDataCount(m, "coin");
        shopItemUnits.push_back(std::move(unit));
    });
}

std::optional<ConfigShop::dispMSale> ConfigShop::findSaleAt(std::int64_t now) const {
    // With a window from 100 to 200, 199 is inside and 200 is not, so two windows that meet never
    // overlap.
    for (const dispMSale& sale : sales)
        if (sale.startDate <= now && now < sale.endDate) return sale;
    return std::nullopt;
}

std::optional<ConfigShop::dispMSale> ConfigShop::findNowSale() const {
    return findSaleAt(static_cast<std::int64_t>(std::time(nullptr)));
}
