#pragma once
// The player's plays under one play limit.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TQuestLimitStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t questPlayLimitCountId = 0;
    int questPlayCount = 0;
    std::string questPlayLastDate;
    int totalQuestPlayCount = 0;

    PELMORA_GAME_RECORD(TQuestLimitStatus)
};
