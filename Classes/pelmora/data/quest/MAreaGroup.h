/*
 * Carries one area-group row whose zero values have meaning for the queries in
 * MAreaGroupCustomDao.
 */
#pragma once
// A country of the world map: its texts, images, page, world and date windows.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MAreaGroup {
public:
    std::int64_t areaGroupId = 0;
    std::string areaGroupName;
    std::string areaGroupDetail;
    std::string areaGroupIconImageId;
    std::string areaGroupBackgroundImageId;
    // Higher numbers list first in the latest-order query; 0 leaves the country out of it.
    int seqNo = 0;
    // 0 means the country belongs to no event.
    std::int64_t planEventId = 0;
    std::string eventAreaStartDate;
    std::string eventAreaEndDate;
    std::string storyStartDate;
    std::string storyEndDate;
    std::int64_t playStoryId = 0;
    int informationId = 0;
    int mapNo = 0;
    int countryEffectVisible = 0;
    int worldId = 0;
    std::string areaStoryBackgroundImageId;
    // Only the value 1 counts as shown.
    int areaVisible = 0;

    PELMORA_GAME_RECORD(MAreaGroup)
};
