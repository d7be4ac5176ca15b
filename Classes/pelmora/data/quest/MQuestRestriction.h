#pragma once
// A party restriction of a quest group.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestRestriction {
public:
    int restrictionId = 0;
    std::string restrictionText;
    int restrictionType = 0;
    std::string restrictionParam;
    int restrictionSubParam = 0;

    PELMORA_GAME_RECORD(MQuestRestriction)
    bool operator==(const MQuestRestriction&) const = default;
};
