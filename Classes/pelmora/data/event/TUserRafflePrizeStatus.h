#pragma once
// The player's state of one prize of a raffle box part (2 received).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserRafflePrizeStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t raffleBoxPartId = 0;
    std::int64_t rafflePrizeId = 0;
    int rafflePrizeStatus = 0;

    PELMORA_GAME_RECORD(TUserRafflePrizeStatus)
};
