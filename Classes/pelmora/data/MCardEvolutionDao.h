/*
 * Keys evolutions by cardId, then characterType, so one card may evolve differently for each
 * character type.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MCardEvolution.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardEvolutionDao : public GameDataDao<MCardEvolutionDao, MCardEvolution, std::int64_t, int> {
public:
    static Key keyOf(const MCardEvolution& r) { return Key(r.cardId, r.characterType); }
};
