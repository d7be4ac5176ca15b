#pragma once
// Remaining time of mission groups: seconds left, the red mark under a day, and the
// text of a group cell.
#include <string>

class MissionLogic {
public:
    MissionLogic() = delete;
    // Seconds from the synchronised now to endTime; negative once passed.
    static int getRemainTime(long endTime);
    static bool isRedByRemainTime(long endTime) { return getRemainTime(endTime) < 86400; }
    static std::string getMissionRemainTimeText(long endTime);
    // The text for a number of seconds left.
    static std::string remainTimeText(int remainSeconds);
};
