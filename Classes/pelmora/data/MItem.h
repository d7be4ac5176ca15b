#pragma once
// Item master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MItem {
public:
    std::int64_t itemId = 0;
    int itemType = 0;
    std::string itemName;
    std::string itemText;
    int param = 0;
    int sortNo = 0;
    int itemListDisp = 0;
    std::string itemImageId;
    std::string validStartDate;
    std::string validEndDate;

    PELMORA_GAME_RECORD(MItem)
};
