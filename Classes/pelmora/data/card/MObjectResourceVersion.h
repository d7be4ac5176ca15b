#pragma once
// Picture and sound resource versions of a game object.

#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MObjectResourceVersion {
public:
    std::int64_t objectId = 0;
    int imageResourceVersion = 0;
    RecordText checkSum;
    GameObjectType objectType{};
    int soundResourceVersion = 0;

    PELMORA_GAME_RECORD(MObjectResourceVersion)
};
