#pragma once
// Timed-event master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPlanEvent {
public:
    std::int64_t planEventId = 0;
    std::string halfName;
    std::string planEventName;
    int planEventType = 0; // 1 ranking, 3 point, 4 gacha coin, 5 jewel exchange, 6 puzzle mission
    int bonusTimeType = 0;
    std::string planEventStartDate; // "%Y-%m-%d %H:%M:%S", local time
    std::string planEventEndDate;
    std::string planEventShowEndDate; // until when the event's screens stay reachable
    std::string backgroundImgFile;
    std::string introductionFile;
    int playKeyquestId = 0;             // the event's key quest
    std::string planEventShowStartDate; // when the event is announced
    int escortFlg = 0;                  // 1: an escort event
    int escortCompAreaId = 0;           // the key quest the escort completes
    std::int64_t basePlanEventId = 0;   // the event a rerun stands for (its maps keep that id)

    PELMORA_GAME_RECORD(MPlanEvent)
};
