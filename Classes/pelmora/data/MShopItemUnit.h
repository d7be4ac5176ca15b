#pragma once
// One unit offered in the item shop: shop, order, display, texts, picture and price.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MShopItemUnit {
public:
    int shopItemUnitId = 0;
    int shopId = 0;
    int sortNo = 0;
    int showType = 0;
    RecordText itemUnitName;
    RecordText itemUnitText;
    RecordText itemUnitImageId; // under "images/ui"
    int coin = 0;
    int paymentCoinType = 0;

    PELMORA_GAME_RECORD(MShopItemUnit)
};
