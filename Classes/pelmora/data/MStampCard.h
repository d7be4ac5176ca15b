#pragma once
// A gacha stamp card: its gacha parents (up to three), stamps per position, the
// looping card number and its information page.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MStampCard {
public:
    std::int64_t stampCardId = 0;
    std::int64_t gachaParentId = 0;
    int stampPushCount = 0;
    std::string stampCardDetail; // kept as sent
    int loopNumber = 0;
    int informationId = 0;           // 0: none
    std::int64_t gachaParentId2 = 0; // 0: none
    std::int64_t gachaParentId3 = 0; // 0: none

    PELMORA_GAME_RECORD(MStampCard)
};
