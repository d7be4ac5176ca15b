#pragma once
// The player's date: the prince, the reservation period, points and the last dates
// (texts as the server sends them).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountDate {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    std::string reserveDateLimitStartDate;
    std::string reserveDateLimitEndDate;
    int dateAskFlg = 0;
    int datePoint = 0;
    std::string datePointAddDate;
    std::string dateAskCheckDate;
    std::string lastDatePlayDate;
    int heartPoint = 0;

    PELMORA_GAME_RECORD(TAccountDate)
};
