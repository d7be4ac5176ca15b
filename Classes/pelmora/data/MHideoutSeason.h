#pragma once
// A season of the hideout room: the folder of its art and its period.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutSeason {
public:
    std::int64_t hideoutSeasonId = 0;
    RecordText folderName;
    int defaultFlg = 0;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MHideoutSeason)
};
