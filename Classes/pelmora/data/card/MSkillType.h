#pragma once
// Sort and filter headings of an effect type.

#include "Classes/zelklib/data/RecordSchema.h"

class MSkillType {
public:
    int skillType = 0;
    int gachaSortSkillType = 0;
    int autoDeckSortSkillType = 0;
    int memoryPieceSortSkillType = 0;
    int cardSortLeaderSkillType = 0;

    PELMORA_GAME_RECORD(MSkillType)
};
