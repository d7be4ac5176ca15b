#include "Classes/pelmora/data/TShopBuyCount.h"

#include "Classes/pelmora/data/TShopBuyCountDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TShopBuyCount>& TShopBuyCount::schema() {
    static const RecordSchema<TShopBuyCount> s{
        column<&TShopBuyCount::accountId>("accountId"),
        column<&TShopBuyCount::shopItemUnitId>("shopItemUnitId"),
        column<&TShopBuyCount::buyCount>("buyCount"),
        column<&TShopBuyCount::totalBuyCount>("totalBuyCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TShopBuyCountDao, TShopBuyCount);
