/*
 * Keys the table of shop units by shopItemUnitId alone, a single int.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MShopItemUnit.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MShopItemUnitDao : public GameDataDao<MShopItemUnitDao, MShopItemUnit, int> {
public:
    static Key keyOf(const MShopItemUnit& r) { return Key(r.shopItemUnitId); }
};
