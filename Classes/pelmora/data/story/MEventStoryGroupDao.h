/*
 * The key starts with eventId, so eventStoryGroupId need only be unique within its event.
 */
#pragma once

#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventStoryGroupDao : public GameDataDao<MEventStoryGroupDao, MEventStoryGroup, int, int> {
public:
    static Key keyOf(const MEventStoryGroup& r) { return Key(r.eventId, r.eventStoryGroupId); }
};
