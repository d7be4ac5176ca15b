#pragma once
// A stage of the daily-theme score challenge: season and slot (a day index 0-6, or a
// special theme), the quest played, the theme that restricts the party and its window.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MScoremodeUltimate {
public:
    virtual ~MScoremodeUltimate() = default;
    int ultimateId = 0;
    int scoremodeUltimateId = 0;
    RecordText questId; // decimal text
    RecordText ultimateType;
    int needParam = 0;
    RecordText rewardItemId;
    RecordText rewardItemCount;
    int rewardItemRate = 0;
    RecordText rewardItemCountLimit;
    std::int64_t startDate = 0; // seconds; the window excludes endDate
    std::int64_t endDate = 0;
    int ultimateOpenType = 0; // 1: a special theme

    PELMORA_GAME_RECORD(MScoremodeUltimate)
};
