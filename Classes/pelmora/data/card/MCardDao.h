/*
 * Keys the card master by cardId, a single 64-bit value.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardDao : public GameDataDao<MCardDao, MCard, std::int64_t> {
public:
    static Key keyOf(const MCard& r) { return Key(r.cardId); }
};
