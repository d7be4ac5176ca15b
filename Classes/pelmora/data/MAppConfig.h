#pragma once
// A server-controlled setting by name.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MAppConfig {
public:
    std::string name;
    std::string val;

    PELMORA_GAME_RECORD(MAppConfig)
};
