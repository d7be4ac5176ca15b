#pragma once
// The player's play status of one quest (2: cleared) and whether its battle is running.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TQuestStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t questId = 0;
    int playStatus = 0;
    int battlePlayingFlg = 0;

    PELMORA_GAME_RECORD(TQuestStatus)
};
