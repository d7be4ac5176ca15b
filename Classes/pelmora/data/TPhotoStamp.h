#pragma once
// A photo-studio stamp the player has unlocked: the row's presence is its meaning.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TPhotoStamp {
public:
    std::int64_t accountId = 0;
    int photoStampId = 0;

    PELMORA_GAME_RECORD(TPhotoStamp)
};
