/*
 * Holds one numbered framing of a picture as whole numbers.
 */
#pragma once
// A framing of a memory-piece picture.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MMemoryPieceCameraWork {
public:
    std::int64_t memoryPieceId = 0;
    int seqNo = 0;
    int memoryPiecePositionX = 0;
    int memoryPiecePositionY = 0;
    // Starts at 0, not 1, until a row sets it.
    int memoryPieceScale = 0;

    PELMORA_GAME_RECORD(MMemoryPieceCameraWork)
};
