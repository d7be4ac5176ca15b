/*
 * Keys countries by areaGroupId, the same id that areas carry to name their group.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAreaGroupDao : public GameDataDao<MAreaGroupDao, MAreaGroup, std::int64_t> {
public:
    static Key keyOf(const MAreaGroup& r) { return Key(r.areaGroupId); }
};
