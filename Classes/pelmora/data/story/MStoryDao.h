/*
 * Keys stories by the 64-bit storyId alone; the correlation columns play no part.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryDao : public GameDataDao<MStoryDao, MStory, std::int64_t> {
public:
    static Key keyOf(const MStory& r) { return Key(r.storyId); }
};
