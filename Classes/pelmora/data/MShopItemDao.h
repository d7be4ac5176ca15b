/*
 * Keys the contents by shopItemId, so one unit can own several rows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MShopItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MShopItemDao : public GameDataDao<MShopItemDao, MShopItem, int> {
public:
    static Key keyOf(const MShopItem& r) { return Key(r.shopItemId); }
};
