#pragma once
// The open conditions of quest groups: weekly time windows, needed badges and needed groups.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTerm.h"

class MQuestGroup;

class QuestOpenConditionCheckLogic {
public:
    // True when a week condition of the group admits now for the shift group, or the group
    // has none.
    static bool validTimeCondition(int shiftGroupSeq, std::int64_t questGroupId);
    // Now lies within the group's playable window, both ends included.
    static bool validBaseTimeCondition(std::int64_t questGroupId);
    static int findNeedAreaBadgeCount(std::int64_t questGroupId);
    static std::vector<std::int64_t> findNeedQuestGroupId(std::int64_t questGroupId);
    // Seconds left in today's open weekly window of the group; 0 when none is open.
    static std::int64_t getWeekRemainTime(std::int64_t questGroupId);
    static std::int64_t getWeekRemainTime(std::int64_t questGroupId, std::int64_t now);
    // The bonus-effect terms that reach the group now, in key order: their date window open and
    // their target the group, its type or its running event; an event's bonus hours decide too
    // when useBonusTime is set. The first argument is not read.
    static std::vector<MQuestGroupBonusEffectTerm> getQuestBonusEffect(int, const MQuestGroup& group,
                                                                       bool useBonusTime);
    // Days, hours, minutes or "less than a minute", the largest unit that is whole.
    static std::string makeRamainTimeString(std::int64_t seconds);
};
