#pragma once
// A gift that a hideout prince hands over, from a dearness level and possibly only
// once an object is owned.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutPrincePresent {
public:
    std::string hideoutPrincePresentId;
    RecordText characterId;
    std::int64_t needDearnessLevel = 0;
    std::int64_t itemId = 0;
    GameObjectType triggerObjectType{};
    std::int64_t triggerObjectId = 0;
    int triggerObjectCount = 0;

    PELMORA_GAME_RECORD(MHideoutPrincePresent)
};
