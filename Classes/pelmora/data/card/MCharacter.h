#pragma once
// A character's text id and its main card.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCharacter {
public:
    std::string characterId;
    std::int64_t cardId = 0;
    std::string characterName;
    std::string kanaName;

    PELMORA_GAME_RECORD(MCharacter)
    bool operator==(const MCharacter&) const = default;
};
