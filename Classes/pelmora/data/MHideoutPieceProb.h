#pragma once
// One numbered lottery entry of a set of hideout piece odds (held; nothing reads it).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MHideoutPieceProb {
public:
    std::int64_t hideoutPieceProbId = 0;
    int seq = 0;
    std::int64_t lotteryId = 0;
    int prob = 0;

    PELMORA_GAME_RECORD(MHideoutPieceProb)
};
