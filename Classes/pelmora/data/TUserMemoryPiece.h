#pragma once
// The player's memory piece.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserMemoryPiece {
public:
    std::int64_t userMemoryPieceId = 0;
    std::int64_t memoryPieceId = 0;
    int memoryPieceLevel = 0;

    PELMORA_GAME_RECORD(TUserMemoryPiece)
};
