/*
 * Holds one style row, with numbers at 0 and texts empty until they are filled.
 */
#pragma once
// A style (outfit) of a prince.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPrinceStyle {
public:
    std::int64_t princeStyleId = 0;
    std::string styleName;
    std::int64_t baseCardId = 0;
    // Same name and int type as the key field of MStyleOpenCondition.
    int styleOpenConditionId = 0;
    std::string detail;
    std::string releaseDate;
    std::string description;
    int attackMotionType = 0;
    int attackMotionEffectId = 0;

    PELMORA_GAME_RECORD(MPrinceStyle)
};
