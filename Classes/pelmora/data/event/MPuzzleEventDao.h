/*
 * Keys the settings by planEventId, so one plan event has one key here.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MPuzzleEvent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPuzzleEventDao : public GameDataDao<MPuzzleEventDao, MPuzzleEvent, std::int64_t> {
public:
    static Key keyOf(const MPuzzleEvent& r) { return Key(r.planEventId); }
};
