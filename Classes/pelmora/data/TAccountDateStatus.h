#pragma once
// The player's running date: the prince, the spots to choose from, the chosen spot and
// time of day, the stories around the date quest and how far the date has come. Only
// the hideout replies write it.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TAccountDateStatus {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    std::int64_t dateItemId = 0;
    std::int64_t dateSpotId = 0;
    DateTimeType dateTimeType{};
    std::int64_t preDateStoryId = 0;
    std::int64_t dateStoryId = 0;
    int dateStatus = 0; // 0 pre-date story, 1 date quest, 2 date story; other: no date
    // The second column of the table, declared last.
    std::vector<std::int64_t> dateSpotSelectList;

    // The choice list from {"l": [numbers]}; anything else leaves it empty.
    void setDateSpotSelectJson(const cJSON* item);

    PELMORA_GAME_RECORD(TAccountDateStatus)
};
