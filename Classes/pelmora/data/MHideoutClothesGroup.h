#pragma once
// A clothes group the player can own: its name, text and image, and the dearness levels
// owning it adds to a prince's limit.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutClothesGroup {
public:
    std::int64_t hideoutClothesGroupId = 0;
    RecordText displayClothesName;
    int addLimitDearnessLevel = 0; // 0 or less adds nothing
    RecordText clothesText;
    RecordText clothesImageId; // under "images/ui/"

    PELMORA_GAME_RECORD(MHideoutClothesGroup)
};
