#pragma once
// Hideout clothes group master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MHideoutClothesGroup {
public:
    std::int64_t hideoutClothesGroupId = 0;
    std::string clothesImageId;
    std::string displayClothesName;

    PELMORA_GAME_RECORD(MHideoutClothesGroup)
};
