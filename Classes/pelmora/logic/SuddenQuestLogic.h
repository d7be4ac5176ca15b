#pragma once
// Sudden quests: groups that appear for a player for a limited time.
#include <cstdint>

class SuddenQuestLogic {
public:
    static bool isSuddenQuest(std::int64_t questGroupId);
    // The latest end of the player's appearances of the group; 0 when none.
    static std::int64_t findLongestQuestEndDate(std::int64_t questGroupId);
    // Whole minutes left, rounded up; 0 once past.
    static int getRemainMinutes(std::int64_t questGroupId);
};
