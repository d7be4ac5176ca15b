#pragma once
// A voice actor: the name shown after "CV:" and its reading.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCv {
public:
    int cvId = 0;
    std::string cvName;
    std::string cvKanaName;
    std::string cvDetail;

    PELMORA_GAME_RECORD(MCv)
};
