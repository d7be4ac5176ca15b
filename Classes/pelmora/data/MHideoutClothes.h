#pragma once
// One set of clothes of the hideout princes and the group it belongs to.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutClothes {
public:
    std::int64_t hideoutClothesId = 0;
    RecordText clothesName;
    RecordText atlas;
    std::int64_t hideoutClothesGroupId = 0;

    PELMORA_GAME_RECORD(MHideoutClothes)
};
