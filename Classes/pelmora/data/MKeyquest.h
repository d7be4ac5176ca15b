#pragma once
// A key quest (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MKeyquest {
public:
    int keyquestId = 0;
    int keyquestAreaId = 0;
    int seqNo = 0;
    int worldId = 0;

    PELMORA_GAME_RECORD(MKeyquest)
    bool operator==(const MKeyquest&) const = default;
};
