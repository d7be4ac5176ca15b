/*
 * Keys the area table by areaId, the id that selectById takes.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MArea.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAreaDao : public GameDataDao<MAreaDao, MArea, std::int64_t> {
public:
    static Key keyOf(const MArea& r) { return Key(r.areaId); }
};
