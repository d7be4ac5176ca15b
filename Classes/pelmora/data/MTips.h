#pragma once
// A loading-screen tip: its text, the prince shown with it (0 for none) and the
// player-level bands it is meant for.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MTips {
public:
    int tipsId = 0;
    int tipsGroupId = 0;
    std::int64_t cardId = 0;
    RecordText tipsText;
    bool beginnerFlg = false; // levels 1 to 10
    bool middleFlg = false;   // levels 11 to 30
    bool expertFlg = false;   // every other level

    PELMORA_GAME_RECORD(MTips)
};
