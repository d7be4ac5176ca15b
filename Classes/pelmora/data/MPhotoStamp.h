#pragma once
// Photo-studio stamp master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPhotoStamp {
public:
    std::int64_t photoStampId = 0;
    std::string imageFile;

    PELMORA_GAME_RECORD(MPhotoStamp)
};
