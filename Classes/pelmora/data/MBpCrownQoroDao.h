/*
 * Keys the crown totals by level, so each level has one row.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MBpCrownQoro.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBpCrownQoroDao : public GameDataDao<MBpCrownQoroDao, MBpCrownQoro, int> {
public:
    static Key keyOf(const MBpCrownQoro& r) { return Key(r.lv); }
};
