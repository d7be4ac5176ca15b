/*
 * The row has its own id as key, so one line can have several delays.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MStoryEffectDelay.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryEffectDelayDao : public GameDataDao<MStoryEffectDelayDao, MStoryEffectDelay, std::int64_t> {
public:
    static Key keyOf(const MStoryEffectDelay& r) { return Key(r.storyEffectDelayId); }
};
