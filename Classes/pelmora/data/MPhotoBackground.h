#pragma once
// A background of the photo studio.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPhotoBackground {
public:
    int photoBackgroundId = 0;
    std::string name;
    std::string imageFile;
    int backgroundOpenType = 0;
    std::int64_t openItemId = 0;
    int cost = 0;
    std::string startDate;
    std::string endDate;
    int seq = 0;

    PELMORA_GAME_RECORD(MPhotoBackground)
    bool operator==(const MPhotoBackground&) const = default;
};
