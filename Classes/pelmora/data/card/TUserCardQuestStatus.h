#pragma once
// State of a quest tied to a story of an owned card.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardQuestStatus {
public:
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0;
    std::int64_t questId = 0;
    std::int64_t accountId = 0;
    int playStatus = 0;

    PELMORA_GAME_RECORD(TUserCardQuestStatus)
};
