#pragma once
// A reward image file that has a boxed variant.

#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MImageBoxQoro {
public:
    std::string imageId;

    PELMORA_GAME_RECORD(MImageBoxQoro)
    bool operator==(const MImageBoxQoro&) const = default;
};
