/*
 * Keys stills by stillId; seqNo plays no part in the key.
 */
#pragma once

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStillDao : public GameDataDao<MStillDao, MStill, int> {
public:
    static Key keyOf(const MStill& r) { return Key(r.stillId); }
};
