/*
 * Holds one material row; rows that share cardId and characterType are told apart by seq, so an
 * evolution can list several materials.
 */
#pragma once
// One material of an evolution.

#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MEvolutionSacrifice {
public:
    std::int64_t cardId = 0;
    CharacterType characterType = CharacterType::None;
    int seq = 0;
    std::int64_t sacrificeCardId = 0;
    int sacrificeCount = 0;

    PELMORA_GAME_RECORD(MEvolutionSacrifice)
};
