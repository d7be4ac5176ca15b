#pragma once
// A gacha master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MGacha {
public:
    int gachaId = 0;
    std::string gachaName;
    std::string eventPopStartDate;
    std::string eventPopEndDate;

    PELMORA_GAME_RECORD(MGacha)
    bool operator==(const MGacha&) const = default;
};
