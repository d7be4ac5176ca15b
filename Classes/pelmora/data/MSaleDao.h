/*
 * Keys the sale table by saleId; completedSaleId can be looked up the same way.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MSale.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MSaleDao : public GameDataDao<MSaleDao, MSale, int> {
public:
    static Key keyOf(const MSale& r) { return Key(r.saleId); }
};
