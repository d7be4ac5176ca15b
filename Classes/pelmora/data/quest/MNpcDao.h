#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MNpc.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MNpcDao : public GameDataDao<MNpcDao, MNpc, std::int64_t> {
public:
    static Key keyOf(const MNpc& r) { return Key(r.npcId); }
};
