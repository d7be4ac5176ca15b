/*
 * Keys packs by packId, a column that MPaymentItem rows also carry.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPack.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPackDao : public GameDataDao<MPackDao, MPack, int> {
public:
    static Key keyOf(const MPack& r) { return Key(r.packId); }
};
