/*
 * Keys the second level table by dearnessLevelId, so finding a row by its dearnessLevel needs a
 * search instead.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MDearnessLevelClothesQoro.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDearnessLevelClothesQoroDao
    : public GameDataDao<MDearnessLevelClothesQoroDao, MDearnessLevelClothesQoro, std::int64_t> {
public:
    static Key keyOf(const MDearnessLevelClothesQoro& r) { return Key(r.dearnessLevelId); }
};
