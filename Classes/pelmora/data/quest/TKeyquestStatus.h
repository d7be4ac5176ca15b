#pragma once
// The player's current opening of a key quest: its end and the plays used.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TKeyquestStatus {
public:
    std::int64_t accountId = 0;
    int keyquestId = 0;
    std::string limitDate;
    int playCount = 0;

    PELMORA_GAME_RECORD(TKeyquestStatus)
};
