/*
 * Keys voice actors by cvId alone, a single integer.
 */
#pragma once
#include "Classes/pelmora/data/MCv.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCvDao : public GameDataDao<MCvDao, MCv, int> {
public:
    static Key keyOf(const MCv& r) { return Key(r.cvId); }
};
