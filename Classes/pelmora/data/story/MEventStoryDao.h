/*
 * Keys by event, group and then story, so one story may appear under several groups or events.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MEventStory.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventStoryDao : public GameDataDao<MEventStoryDao, MEventStory, int, int, std::int64_t> {
public:
    static Key keyOf(const MEventStory& r) { return Key(r.eventId, r.eventStoryGroupId, r.storyId); }
};
