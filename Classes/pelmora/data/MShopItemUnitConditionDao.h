/*
 * Keys the table of shop unit conditions by the condition's own id, so one unit can own several
 * rows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MShopItemUnitCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MShopItemUnitConditionDao : public GameDataDao<MShopItemUnitConditionDao, MShopItemUnitCondition, int> {
public:
    static Key keyOf(const MShopItemUnitCondition& r) { return Key(r.shopItemUnitConditionId); }
};
