#pragma once
// A quest group that a key quest opens, and the key quest's links to an event and its area.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MKeyquestOpenGroup {
public:
    int keyquestId = 0;
    std::int64_t questGroupId = 0;
    std::int64_t areaGroupId = 0;
    std::int64_t planEventId = 0;
    int keyquestAreaId = 0;
    bool newFlg = false;

    PELMORA_GAME_RECORD(MKeyquestOpenGroup)
};
