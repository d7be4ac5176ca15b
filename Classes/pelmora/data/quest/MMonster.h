#pragma once
// A monster of a battle. Its rows come with the battle-start replies and live in the
// quest-play state, not in a loaded table.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MMonster {
public:
    std::int64_t monsterId = 0;
    std::string monsterName;
    int monsterHp = 0;
    int monsterStrength = 0;
    int monsterDefence = 0;
    int monsterActionTurn = 0;
    std::string monsterImageId;
    int imageScaleType = 0;
    std::int64_t rewardGold = 0;
    int lowerLimitHpPercent = 0;
    std::string specialBackEffectFile;
    std::string transformationEffectFile;
    // Not a column: no converter fills it, so it stays empty (no front effect).
    std::string specialFrontEffectFile;

    PELMORA_GAME_RECORD(MMonster)
};
