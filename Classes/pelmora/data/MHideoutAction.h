#pragma once
// Hideout action master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MHideoutAction {
public:
    std::int64_t hideoutActionId = 0;
    std::string detail;

    PELMORA_GAME_RECORD(MHideoutAction)
};
