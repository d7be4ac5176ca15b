/*
 * Holds three independent row lists that setupMonsterActionInfo() replaces together. The finds
 * return copies, and a default row when nothing matches, so results stay valid after another
 * setup. The putBack methods turn the lists back into values.
 */
#pragma once
// A quest's enemy action tables by monster id: actions per attack turn with up to seven
// special skills, skill chances by HP band, and prioritised spot actions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"

class MonsterSpecialAction {
public:
    struct MonsterAction {
        std::int64_t monsterId = 0;
        // Starts at 1, so a monster without a row still gets one action from findMonsterAction().
        int actionCount = 1;
        std::int64_t skillIds[7] = {0, 0, 0, 0, 0, 0, 0};
    };
    struct MonsterActionPatternProb {
        std::int64_t monsterId = 0;
        // Upper end, inclusive, of the HP band this row covers.
        int hpCondition = 0;
        int attackProb = 0;
        int skillProbs[7] = {0, 0, 0, 0, 0, 0, 0};
    };
    struct MonsterActionPriority {
        std::int64_t monsterActionSpotId = 0;
        int spotType = 0;
        int spotCondition = 0;
        std::int64_t monsterId = 0;
        std::int64_t skillId = 0;
        // A larger number wins.
        int priority = 0;
        std::int64_t voiceId = 0;
        std::string cutinImage;
        std::string skillEffectFile;
    };

    void setupMonsterActionInfo(const engine::ValueMap& map);
    MonsterAction findMonsterAction(std::int64_t monsterId) const;
    MonsterActionPatternProb findMonsterActionPatternProb(std::int64_t monsterId, int hpRate) const;
    MonsterActionPriority findMonsterActionPriorityStartSkill(std::int64_t monsterId) const;
    // Returns a copy in received order, so changing it leaves the stored table alone.
    std::vector<MonsterActionPriority> getMonsterActionPriorityList() const { return _priorityList; }
    engine::Value putBackMonsterActionList() const;
    engine::Value putBackMonsterActionPatternProbList() const;
    engine::Value putBackMonsterActionPriorityList() const;

private:
    std::vector<MonsterAction> _actionList;
    std::vector<MonsterActionPatternProb> _patternProbList;
    std::vector<MonsterActionPriority> _priorityList;
};
