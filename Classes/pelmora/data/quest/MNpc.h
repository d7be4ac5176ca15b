#pragma once
// An NPC supporter: the card it fields, its level and its line.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MNpc {
public:
    std::int64_t npcId = 0;
    std::int64_t cardId = 0;
    int lv = 0;
    RecordText message;

    PELMORA_GAME_RECORD(MNpc)
};
