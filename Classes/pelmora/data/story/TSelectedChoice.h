#pragma once
// Which answers of a unit's choice line the player has selected (not 0: selected).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TSelectedChoice {
public:
    std::int64_t accountId = 0;
    std::int64_t textUnitId = 0;
    int selectedChoiceFlg1 = 0;
    int selectedChoiceFlg2 = 0;
    int selectedChoiceFlg3 = 0;

    PELMORA_GAME_RECORD(TSelectedChoice)
};
