/*
 * Holds a character id as text and declares its schema.
 */
#pragma once
// Character master row.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCharacter {
public:
    std::string characterId;

    PELMORA_GAME_RECORD(MCharacter)
};
