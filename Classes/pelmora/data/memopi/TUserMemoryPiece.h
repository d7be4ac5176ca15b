/*
 * Holds one owned row as plain values, with zero defaults that the null record must match.
 */
#pragma once
// A memory piece the player holds.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserMemoryPiece {
public:
    // Key of the row in TUserMemoryPieceDao.
    std::int64_t userMemoryPieceId = 0;
    // Master row id; several owned rows may carry the same one.
    std::int64_t memoryPieceId = 0;
    int memoryPieceLevel = 0;
    int maxMemoryPieceLevel = 0;
    std::int64_t accountId = 0;
    int attackPoint = 0;
    int hp = 0;
    int recoveryPoint = 0;
    int totalExp = 0;
    std::int64_t normalSkillId = 0;
    std::int64_t specialSkillId = 0;
    std::int64_t extraSkillId = 0;
    int limitBreakCount = 0;
    int memoryPieceCount = 0;

    PELMORA_GAME_RECORD(TUserMemoryPiece)
};
