/*
 * Keys links by actor, then seqNo; cardId stays outside the key.
 */
#pragma once
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCvInsideDao : public GameDataDao<MCvInsideDao, MCvInside, int, int> {
public:
    static Key keyOf(const MCvInside& r) { return Key(r.cvId, r.seqNo); }
};
