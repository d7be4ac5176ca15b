#pragma once
// A hideout motion made available to a prince on one occasion, under conditions, with
// its weight in the draw and an optional line.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutPrinceAction {
public:
    std::string hideoutPrinceActionId;
    RecordText characterId;
    int needDearnessLevel = 0;
    ActionTriger actionTriger{};
    std::int64_t hideoutActionId = 0;
    std::int64_t voiceId = 0;
    int probability = 0;
    std::int64_t hideoutSeasonId = 0;
    std::int64_t hideoutClothesGroupId = 0;
    std::int64_t openCardId = 0;

    PELMORA_GAME_RECORD(MHideoutPrinceAction)
};
