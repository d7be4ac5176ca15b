#pragma once
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/ultimate/MUltimate.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MUltimateDao : public GameDataDao<MUltimateDao, MUltimate, std::int64_t> {
public:
    // Copies of every row in ascending key order.
    static std::vector<MUltimate> selectAll() { return select(nullptr); }
    static Key keyOf(const MUltimate& r) { return Key(r.ultimateId); }
};
