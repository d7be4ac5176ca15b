#pragma once
// Hideout clothes group master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutClothesGroup {
public:
    std::int64_t hideoutClothesGroupId = 0;
    RecordText clothesImageId;
    RecordText displayClothesName;

    PELMORA_GAME_RECORD(MHideoutClothesGroup)
};
