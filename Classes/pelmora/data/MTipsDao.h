/*
 * Keys the tips by tipsId; the group is an ordinary column.
 */
#pragma once
#include "Classes/pelmora/data/MTips.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MTipsDao : public GameDataDao<MTipsDao, MTips, int> {
public:
    static Key keyOf(const MTips& r) { return Key(r.tipsId); }
};
