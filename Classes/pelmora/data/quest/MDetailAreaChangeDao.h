#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MDetailAreaChange.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDetailAreaChangeDao
    : public GameDataDao<MDetailAreaChangeDao, MDetailAreaChange, std::int64_t, std::int64_t, int> {
public:
    static Key keyOf(const MDetailAreaChange& r) { return Key(r.detailAreaChangeId, r.areaId, r.priority); }
};
