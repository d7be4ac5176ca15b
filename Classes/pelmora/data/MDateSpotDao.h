/*
 * Keys date spots by their 64-bit dateSpotId, which MDatePresent rows also carry.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MDateSpot.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDateSpotDao : public GameDataDao<MDateSpotDao, MDateSpot, std::int64_t> {
public:
    static Key keyOf(const MDateSpot& r) { return Key(r.dateSpotId); }
};
