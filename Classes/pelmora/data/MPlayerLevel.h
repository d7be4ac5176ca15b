#pragma once
// One player rank and the total experience at which it is reached.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPlayerLevel {
public:
    int playerLevel = 0;
    std::int64_t exp = 0;

    PELMORA_GAME_RECORD(MPlayerLevel)
    bool operator==(const MPlayerLevel&) const = default;
};
