#pragma once
// A hideout action: the motion a prince (or the furniture itself) plays at a piece of
// furniture, with its sound layout and the text that names it as a reward.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutAction {
public:
    std::int64_t hideoutActionId = 0;
    ActionMain actionMain{};
    ActionType actionType{};
    RecordText executeAnimation;
    std::int64_t hideoutId = 0;
    std::int64_t hideoutFurnitureId = 0;
    RecordText seCcb;
    RecordText detail;

    PELMORA_GAME_RECORD(MHideoutAction)
};
