#pragma once
// One room of the hideout: its name and background.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideout {
public:
    std::int64_t hideoutId = 0;
    RecordText hideoutName;
    RecordText backgroundImage;

    PELMORA_GAME_RECORD(MHideout)
};
