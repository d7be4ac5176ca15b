#pragma once
// Texts of a facility level's bonus, and the side stories the player's guild facilities
// have opened. Every call reads the tables afresh.
#include <string>
#include <vector>

#include "Classes/pelmora/data/MQuestGroup.h"

class MFacilityBonus;

enum FacilityBonusType : int {
    FACILITY_BONUS_ITEM_INTERVAL = 1, // bonusParam1: seconds between item receipts
    FACILITY_BONUS_MEMBER_LIMIT = 2,  // bonusParam1: members added to the limit
    FACILITY_BONUS_SIDE_STORY = 3,    // bonusParam2: the last readable side-story group
    FACILITY_BONUS_PERCENTAGE = 4,    // bonusParam1: a percentage
};

class FacilityBonusLogic {
public:
    FacilityBonusLogic() = delete;
    static std::string getBonusNameText(const MFacilityBonus& bonus);
    static std::string getBonusValueText(const MFacilityBonus& bonus);
    // The level-up line: name, separator ("\n" when lineBreak) and value in the type's format.
    static std::string getBonusUpText(const MFacilityBonus& bonus, bool lineBreak);
    // The side stories from the first one up to the group the guild's bonus names, in
    // reading order; empty outside a guild or when the bonus names no side story.
    static std::vector<MQuestGroup> getReadableSideStoryList();
};
