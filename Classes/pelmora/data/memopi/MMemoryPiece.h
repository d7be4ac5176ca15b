/*
 * Holds one row of the memory piece table as plain fields, zero or empty until filled. The schema
 * in the cpp file pairs every field with its column, and MMemoryPieceDao keys rows by
 * memoryPieceId.
 */
#pragma once
// One memory piece.

#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MMemoryPiece {
public:
    std::int64_t memoryPieceId = 0;
    std::string name;
    std::string detail;
    MemoryPieceRarityType rare{};
    int cost = 0;
    int maxMemoryPieceLevel = 0;
    int baseExp = 0;
    int baseAttackPoint = 0;
    int baseHp = 0;
    int baseRecoveryPoint = 0;
    int maxAttackPoint = 0;
    int maxHp = 0;
    int maxRecoveryPoint = 0;
    int maxLimitBreakCount = 0;
    int limitBreakLevelUpCount = 0;
    int limitBreakMaxAttackPoint = 0;
    int limitBreakMaxHp = 0;
    int limitBreakMaxRecoveryPoint = 0;
    int bookViewType = 0;
    int bookNo = 0;
    int levelUpId = 0;
    int deckAssignType = 0;
    int baseEnhanceExp = 0;
    int enhanceType = 0;
    int enhanceSubType = 0;
    std::int64_t overBreakGrantMemoryPieceId = 0;
    int overBreakGrantCount = 0;
    int releaseExtraSkillLevel = 0;
    int relationshipViewType = 0;
    // Selects the related princes: their rows carry the same group id, not the memory piece's id.
    int relationshipCardGroupId = 0;
    int storyReleaseLevel = 0;
    std::int64_t storyId = 0;
    // Stays as text, unlike the guild records' dates, which are parsed into seconds.
    std::string releaseDate;

    // Brings in the declaration of schema(), which the cpp file defines.
    PELMORA_GAME_RECORD(MMemoryPiece)
};
