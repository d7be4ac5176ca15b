#pragma once
// One appearance of a sudden quest for the player; the date text is part of the key, compared as text.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TSuddenQuestStatus {
public:
    std::int64_t accountId = 0;
    int suddenId = 0;
    std::string textDate;
    int playCount = 0;
    std::string limitPlayable;

    PELMORA_GAME_RECORD(TSuddenQuestStatus)
};
