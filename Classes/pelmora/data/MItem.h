#pragma once
// An item master row: type, texts, image, list display, sort order and an optional
// period of validity (both dates kept as sent; MItemCustomDao applies them).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// The kind of an item, the column itemType.
enum class ItemType : int {};

class MItem {
public:
    std::int64_t itemId = 0;
    int itemType = 0; // ItemType; 10: stamina recovery
    std::string itemName;
    std::string itemText;
    int param = 0;
    int sortNo = 0;
    int itemListDisp = 0;       // 1: listed in the player's item view
    std::string itemImageId;    // under "images/ui/"
    std::string validStartDate; // "%Y-%m-%d %H:%M:%S"; empty: no limit
    std::string validEndDate;

    PELMORA_GAME_RECORD(MItem)
};
