/*
 * Keys stills by puzzleEventStillId; seq is outside the key, hence the sorting by callers.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MPuzzleEventStill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPuzzleEventStillDao : public GameDataDao<MPuzzleEventStillDao, MPuzzleEventStill, int> {
public:
    static Key keyOf(const MPuzzleEventStill& r) { return Key(r.puzzleEventStillId); }
};
