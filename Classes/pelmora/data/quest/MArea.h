#pragma once
// An area of a country's map: its button, background, road, prince and quest order.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MArea {
public:
    std::int64_t areaId = 0;
    std::int64_t areaGroupId = 0;
    std::string areaName;
    int areaType = 0;
    std::string areaIconImageId;
    std::string areaBackgroundImageId;
    int seqNo = 0;
    std::int64_t roadId = 0;
    std::int64_t areaCardId = 0;
    std::int64_t areaVoiceId = 0;
    std::string inactiveAreaIconImageId;
    int questGroupSortType = 0;

    PELMORA_GAME_RECORD(MArea)
};
