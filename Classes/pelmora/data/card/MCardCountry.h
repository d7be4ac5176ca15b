#pragma once
// Country and role texts of a prince, one row per main card.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardCountry {
public:
    std::int64_t baseCardId = 0;
    int countryId = 0;
    std::string countryName;
    std::string countryKanaName;
    std::string countryDetailName;
    std::string roleName;
    std::string memo;

    PELMORA_GAME_RECORD(MCardCountry)
    bool operator==(const MCardCountry&) const = default;
};
