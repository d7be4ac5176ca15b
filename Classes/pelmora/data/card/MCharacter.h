#pragma once
// A character's text id and its main card.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCharacter {
public:
    RecordText characterId;
    std::int64_t cardId = 0;
    RecordText characterName;
    RecordText kanaName;

    PELMORA_GAME_RECORD(MCharacter)
};
