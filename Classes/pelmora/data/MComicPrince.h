#pragma once
// A prince that a comic features.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MComicPrince {
public:
    int comicId = 0;
    std::int64_t cardId = 0;

    PELMORA_GAME_RECORD(MComicPrince)
};
