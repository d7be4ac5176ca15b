/*
 * Keys entries by eventId alone, so two entries for one event would share a key.
 */
#pragma once

#include "Classes/pelmora/data/story/MEventGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventGroupDao : public GameDataDao<MEventGroupDao, MEventGroup, int> {
public:
    static Key keyOf(const MEventGroup& r) { return Key(r.eventId); }
};
