#pragma once
// The player's application to one part of a raffle box (0 applied, 1 with the double
// chance too).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserRaffleBoxPartStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t raffleBoxPartId = 0;
    int raffleBoxPartStatus = 0;
    std::int64_t tweetRequestId = 0;
    bool tweetResultChecked = false;

    PELMORA_GAME_RECORD(TUserRaffleBoxPartStatus)
};
