/*
 * Stores ranking bands under their ultimatePresentId, widened to the 64-bit key type, and hands
 * out copies that callers may change without touching the table.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/ultimate/MUltimatePresent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MUltimatePresentDao : public GameDataDao<MUltimatePresentDao, MUltimatePresent, std::int64_t> {
public:
    // Copies of every row in ascending key order.
    static std::vector<MUltimatePresent> selectAll() { return select(nullptr); }
    static Key keyOf(const MUltimatePresent& r) { return Key(r.ultimatePresentId); }
};
