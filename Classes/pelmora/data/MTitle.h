#pragma once
// A title of the score challenge and the title points it needs.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MTitle {
public:
    int titleId = 0;
    std::string titleName;
    std::int64_t needTitlePoint = 0;

    PELMORA_GAME_RECORD(MTitle)
    bool operator==(const MTitle&) const = default;
};
