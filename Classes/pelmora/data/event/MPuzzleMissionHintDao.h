/*
 * Keys hints by puzzleMissionHintId alone; the record carries no event id to select by.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MPuzzleMissionHint.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPuzzleMissionHintDao : public GameDataDao<MPuzzleMissionHintDao, MPuzzleMissionHint, int> {
public:
    static Key keyOf(const MPuzzleMissionHint& r) { return Key(r.puzzleMissionHintId); }
};
