#pragma once
// Country and role texts of a prince, one row per main card.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCardCountry {
public:
    std::int64_t baseCardId = 0;
    int countryId = 0;
    RecordText countryName;
    RecordText countryKanaName;
    RecordText countryDetailName;
    RecordText roleName;
    RecordText memo;

    PELMORA_GAME_RECORD(MCardCountry)
};
