/*
 * Keys the alternative card table by the version's own cardId, so several rows can share one
 * mainCardId.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MAlternativeCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAlternativeCardDao : public GameDataDao<MAlternativeCardDao, MAlternativeCard, std::int64_t> {
public:
    static Key keyOf(const MAlternativeCard& r) { return Key(r.cardId); }
};
