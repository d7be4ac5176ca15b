/*
 * Declares a row with separate image and sound versions for one object; the checksum is kept as
 * text.
 */
#pragma once
// Resource versions of a downloadable object.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MObjectResourceVersion {
public:
    std::int64_t objectId = 0;
    int objectType = 0;
    int imageResourceVersion = 0;
    std::string checkSum;
    int soundResourceVersion = 0;

    PELMORA_GAME_RECORD(MObjectResourceVersion)
};
