#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MCardStill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardStillDao : public GameDataDao<MCardStillDao, MCardStill, std::int64_t, int> {
public:
    static Key keyOf(const MCardStill& r) { return Key(r.cardId, r.stillId); }
};
