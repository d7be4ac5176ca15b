/*
 * Both ids form the key, so a still can be linked to several stories.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MStoryStill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryStillDao : public GameDataDao<MStoryStillDao, MStoryStill, std::int64_t, int> {
public:
    static Key keyOf(const MStoryStill& r) { return Key(r.storyId, r.stillId); }
};
