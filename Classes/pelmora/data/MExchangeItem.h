#pragma once
// An item offered by an exchange event, with the colour of the treasure box that stands for
// it. Rows of one item are adjacent: the key is the item first.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MExchangeItem {
public:
    std::int64_t itemId = 0;
    std::int64_t exchangeEventId = 0;
    int seq = 0;
    RecordText description;
    int boxColor = 0; // arrives as decimal text

    PELMORA_GAME_RECORD(MExchangeItem)
};
