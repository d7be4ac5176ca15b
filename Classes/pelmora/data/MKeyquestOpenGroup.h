#pragma once
// A quest group that a key quest opens (the columns read so far).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MKeyquestOpenGroup {
public:
    int keyquestId = 0;
    std::int64_t questGroupId = 0;

    PELMORA_GAME_RECORD(MKeyquestOpenGroup)
};
