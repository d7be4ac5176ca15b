#pragma once
// A reward image file that has a boxed variant.

#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MImageBoxQoro {
public:
    RecordText imageId;

    PELMORA_GAME_RECORD(MImageBoxQoro)
};
