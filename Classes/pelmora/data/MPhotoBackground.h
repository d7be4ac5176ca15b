/*
 * Declares a background row with its opening type, item and cost; both dates are kept as text.
 */
#pragma once
// A background of the photo studio.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPhotoBackground {
public:
    int photoBackgroundId = 0;
    RecordText name;
    RecordText imageFile;
    int backgroundOpenType = 0;
    // 64 bits, the same width as itemId in MItem.
    std::int64_t openItemId = 0;
    int cost = 0;
    RecordText startDate;
    RecordText endDate;
    int seq = 0;

    PELMORA_GAME_RECORD(MPhotoBackground)
};
