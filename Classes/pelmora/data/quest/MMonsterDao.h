#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MMonster.h"
#include "Classes/zelklib/data/GameDataDao.h"

// Registered with neither manager: monsters travel in the battle-start replies.
class MMonsterDao : public GameDataDao<MMonsterDao, MMonster, std::int64_t> {
public:
    static Key keyOf(const MMonster& r) { return Key(r.monsterId); }
};
