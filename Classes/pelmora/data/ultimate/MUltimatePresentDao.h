#pragma once
#include <cstdint>

#include "Classes/pelmora/data/ultimate/MUltimatePresent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MUltimatePresentDao : public GameDataDao<MUltimatePresentDao, MUltimatePresent, std::int64_t> {
public:
    static Key keyOf(const MUltimatePresent& r) { return Key(r.ultimatePresentId); }
};
