/*
 * Declares a memory piece as three numbers that start at zero.
 */
#pragma once
// Memory-piece master row.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MMemoryPiece {
public:
    // 64 bits wide, matching the key type in MMemoryPieceDao.
    std::int64_t memoryPieceId = 0;
    int rare = 0;
    int deckAssignType = 0;

    PELMORA_GAME_RECORD(MMemoryPiece)
};
