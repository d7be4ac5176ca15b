#pragma once
// A battle result the server has not settled yet.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TQuestCalculateTmp {
public:
    std::int64_t accountId = 0;
    std::int64_t questId = 0;
    std::string questJsonSend;
    std::int64_t questBattleHistoryId = 0;
    std::string bonusEffectIds;

    PELMORA_GAME_RECORD(TQuestCalculateTmp)
};
