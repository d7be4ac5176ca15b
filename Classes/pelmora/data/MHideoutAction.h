#pragma once
// Hideout action master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutAction {
public:
    std::int64_t hideoutActionId = 0;
    RecordText detail;

    PELMORA_GAME_RECORD(MHideoutAction)
};
