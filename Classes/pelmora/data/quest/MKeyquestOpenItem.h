#pragma once
// What opening a key quest with keys costs, how long an opening lasts and how many plays it allows.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MKeyquestOpenItem {
public:
    int keyquestId = 0;
    std::int64_t needItemId = 0;
    int needItemAmount = 0;
    int openTimeMinutes = 0;
    int playableCount = 0;

    PELMORA_GAME_RECORD(MKeyquestOpenItem)
};
