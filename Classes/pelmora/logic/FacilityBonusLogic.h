#pragma once
// Texts of a facility level's bonus, and the side stories the player's guild facilities
// have opened. Every call reads the tables afresh.
#include <string>
#include <vector>

#include "Classes/pelmora/data/FacilityBonusType.h"
#include "Classes/pelmora/data/MQuestGroup.h"

class MFacilityBonus;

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
