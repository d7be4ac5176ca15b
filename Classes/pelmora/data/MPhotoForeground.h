/*
 * Holds one frame as plain values, with numbers at 0 and texts empty until filled; two frames are
 * equal only when all their fields match.
 */
#pragma once
// A frame of the photo studio.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPhotoForeground {
public:
    int photoForegroundId = 0;
    std::string name;
    std::string imageFile;
    int foregroundOpenType = 0;
    std::int64_t openItemId = 0;
    int cost = 0;
    std::string startDate;
    std::string endDate;
    int seq = 0;

    PELMORA_GAME_RECORD(MPhotoForeground)
    bool operator==(const MPhotoForeground&) const = default;
};
