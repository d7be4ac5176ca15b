/*
 * Describes one restriction by a type and two parameters, of which restrictionParam is text and
 * restrictionSubParam an int.
 */
#pragma once
// A party restriction of a quest group.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MQuestRestriction {
public:
    int restrictionId = 0;
    RecordText restrictionText;
    int restrictionType = 0;
    RecordText restrictionParam;
    int restrictionSubParam = 0;

    PELMORA_GAME_RECORD(MQuestRestriction)
};
