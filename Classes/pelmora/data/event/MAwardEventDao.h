/*
 * Store of award events keyed by awardEventId alone, so one id names one event.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MAwardEvent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAwardEventDao : public GameDataDao<MAwardEventDao, MAwardEvent, int> {
public:
    static Key keyOf(const MAwardEvent& r) { return Key(r.awardEventId); }
};
