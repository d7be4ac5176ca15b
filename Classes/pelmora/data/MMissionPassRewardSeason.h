#pragma once
// A season of the mission pass.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MMissionPassRewardSeason {
public:
    int missionPassRewardGroupId = 0;
    int priority = 0;
    std::string startDate;
    std::string backgroundImageId;
    std::string name;

    PELMORA_GAME_RECORD(MMissionPassRewardSeason)
    bool operator==(const MMissionPassRewardSeason&) const = default;
};
