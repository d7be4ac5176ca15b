#pragma once
// One named setting of the hideout; the value is always text, read by its users.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutConfig {
public:
    std::string name;
    RecordText val;
    RecordText howToUse;
    RecordText example;

    PELMORA_GAME_RECORD(MHideoutConfig)
};
