#pragma once
// Which clothes a hideout prince wears, and how (night wear or clothes to choose).
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutPrinceClothes {
public:
    std::string hideoutPrinceClothesId;
    RecordText characterId;
    std::int64_t hideoutClothesId = 0;
    ClothesType clothesType{};

    PELMORA_GAME_RECORD(MHideoutPrinceClothes)
};
