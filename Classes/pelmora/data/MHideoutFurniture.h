#pragma once
// One variant of a piece of furniture of a hideout room: how it is drawn, its role,
// and when it is showable.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutFurniture {
public:
    std::int64_t hideoutId = 0;
    std::int64_t hideoutFurnitureId = 0;
    std::int64_t needDearnessLevel = 0;
    RecordText furnitureFile;
    FurnitureFileType furnitureFileType{};
    FurnitureType furnitureType{};
    RecordText furnitureName;
    std::int64_t needItemId = 0;
    int needItemAmount = 0;
    std::int64_t displayFurnitureId = 0;
    int priority = 0;

    PELMORA_GAME_RECORD(MHideoutFurniture)
};
