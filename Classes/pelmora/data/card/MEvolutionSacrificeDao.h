/*
 * Builds the key from card id, character type and seq; rows equal in all three have the same key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MEvolutionSacrifice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEvolutionSacrificeDao
    : public GameDataDao<MEvolutionSacrificeDao, MEvolutionSacrifice, std::int64_t, CharacterType, int> {
public:
    static Key keyOf(const MEvolutionSacrifice& r) { return Key(r.cardId, r.characterType, r.seq); }
};
