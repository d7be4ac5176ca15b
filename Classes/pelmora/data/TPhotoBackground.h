#pragma once
// A photo-studio background the player has unlocked: the row's presence is its meaning.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TPhotoBackground {
public:
    std::int64_t accountId = 0;
    int photoBackgroundId = 0;

    PELMORA_GAME_RECORD(TPhotoBackground)
};
