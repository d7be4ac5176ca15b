#pragma once
// One acquisition of a quest group's completion item by the player.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TQuestGroupCompItemStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t questGroupCompItemId = 0;
    std::int64_t seqNo = 0;
    std::int64_t questGroupId = 0;
    std::string itemGetDate;

    PELMORA_GAME_RECORD(TQuestGroupCompItemStatus)
};
