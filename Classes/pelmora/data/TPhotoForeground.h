#pragma once
// A photo-studio foreground the player has unlocked: the row's presence is its meaning.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TPhotoForeground {
public:
    std::int64_t accountId = 0;
    int photoForegroundId = 0;

    PELMORA_GAME_RECORD(TPhotoForeground)
};
