#pragma once
// The player's hideout state: the current prince, dearness, the fountain, greetings,
// sleep and the prince's gift. Dates and times are texts as the server sends them.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountHideout {
public:
    std::int64_t accountId = 0;
    std::string setCharacterId;
    int maxDearnessLevel = 0;
    int totalDearnessLevel = 0;
    std::int64_t dearnessPoint = 0;
    std::int64_t dearnessFountainPoint = 0;
    std::string dearnessFountainLastAdd;
    std::string goodMorningTime;
    std::string goodNightTime;
    int goodMorningFlg = 0;
    int goodNightFlg = 0;
    int sleepStatus = 0;
    std::string presentReceiveLastDate;
    int presentReceiveFlg = 0;
    int presentBonusReceivedCount = 0;
    std::string presentReceiveCheckDate;
    std::string goodMorningPlayDate;
    std::string goodNightPlayDate;
    int hideoutPieceGetCount = 0;
    std::string hideoutPieceGetDate;
    std::string dearnessPointSendDate;

    PELMORA_GAME_RECORD(TAccountHideout)
};
