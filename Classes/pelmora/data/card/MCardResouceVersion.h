#pragma once
// Per-card resource version (kept, but no load reaches it).

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardResouceVersion {
public:
    std::int64_t cardId = 0;
    int resourceVersion = 0;
    std::string checkSum;

    PELMORA_GAME_RECORD(MCardResouceVersion)
};
