#pragma once
// Update-mode row: how a master-data update treats one table (1 replaces it).
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MMasterOption {
public:
    int id = 0;
    RecordText tableName;
    int optionType = 0;

    PELMORA_GAME_RECORD(MMasterOption)
};
