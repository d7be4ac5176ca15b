/*
 * Keys the rank table by playerLevel, so the rank number itself finds the row.
 */
#pragma once
#include "Classes/pelmora/data/MPlayerLevel.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPlayerLevelDao : public GameDataDao<MPlayerLevelDao, MPlayerLevel, int> {
public:
    static Key keyOf(const MPlayerLevel& r) { return Key(r.playerLevel); }
};
