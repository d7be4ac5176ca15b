/*
 * Keys levels by dearnessLevelId, not by the dearnessLevel number or the points needed.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MDearnessLevel.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDearnessLevelDao : public GameDataDao<MDearnessLevelDao, MDearnessLevel, std::int64_t> {
public:
    static Key keyOf(const MDearnessLevel& r) { return Key(r.dearnessLevelId); }
};
