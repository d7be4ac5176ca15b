/*
 * Declares a season row with its start date kept as text and no end date beside it.
 */
#pragma once
// A season of the mission pass.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MMissionPassRewardSeason {
public:
    // The whole key in MMissionPassRewardSeasonDao.
    int missionPassRewardGroupId = 0;
    int priority = 0;
    RecordText startDate;
    RecordText backgroundImageId;
    RecordText name;

    PELMORA_GAME_RECORD(MMissionPassRewardSeason)
};
