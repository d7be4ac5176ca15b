#pragma once
// Reading state of a story of an owned card (playStatus 2: read).

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardStoryStatus {
public:
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0;
    std::int64_t accountId = 0;
    int playStatus = 0;

    PELMORA_GAME_RECORD(TUserCardStoryStatus)
};
