/*
 * Keys by mobId and not by name, so speakers with equal names stay separate rows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MStoryMob.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryMobDao : public GameDataDao<MStoryMobDao, MStoryMob, std::int64_t> {
public:
    static Key keyOf(const MStoryMob& r) { return Key(r.mobId); }
};
