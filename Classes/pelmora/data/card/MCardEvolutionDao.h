/*
 * Keys evolutions by card and character type, so one card can have a row for each type.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardEvolutionDao : public GameDataDao<MCardEvolutionDao, MCardEvolution, std::int64_t, CharacterType> {
public:
    static Key keyOf(const MCardEvolution& r) { return Key(r.cardId, r.characterType); }
};
