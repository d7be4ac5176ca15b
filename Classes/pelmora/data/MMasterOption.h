#pragma once
// Update-mode row: how a master-data update treats one table (1 replaces it).
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MMasterOption {
public:
    int id = 0;
    std::string tableName;
    int optionType = 0;

    PELMORA_GAME_RECORD(MMasterOption)
};
