/*
 * The key pairs awardEventId with seqNo, so one event can hold several stories or notices.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MAwardEventStory.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAwardEventStoryDao : public GameDataDao<MAwardEventStoryDao, MAwardEventStory, int, int> {
public:
    static Key keyOf(const MAwardEventStory& r) { return Key(r.awardEventId, r.seqNo); }
};
