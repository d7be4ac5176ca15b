/*
 * Holds a prince style as its 64-bit id, 0 until filled.
 */
#pragma once
// Prince style master row.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPrinceStyle {
public:
    std::int64_t princeStyleId = 0;

    PELMORA_GAME_RECORD(MPrinceStyle)
};
