#pragma once
// Reading state of a story of an owned card (playStatus 2: read).

#include <cstdint>

#include "Classes/pelmora/data/PlayStatus.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardStoryStatus {
public:
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0;
    std::int64_t accountId = 0;
    PlayStatus playStatus = PLAY_STATUS_NOT_PLAYED;

    PELMORA_GAME_RECORD(TUserCardStoryStatus)
};
