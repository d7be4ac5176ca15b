#pragma once
// A timed event: its kind, name, periods, stories, images and effects, and its links to
// the guild event, key quest, reward quest group and gacha.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPlanEvent {
public:
    std::int64_t planEventId = 0;
    int planEventType = 0;            // 1 ranking, 3 point, 4 gacha coin, 5 jewel exchange, 6 puzzle mission
    std::int64_t basePlanEventId = 0; // the event a rerun stands for (its maps keep that id)
    std::string planEventName;
    std::string halfName;
    int bonusTimeType = 0; // 1: the player chooses daily bonus hours
    std::int64_t planEventAnnounceStoryId = 0;
    std::int64_t planEventBeforeStoryId = 0;
    std::int64_t planEventAfterStoryId = 0;
    std::string planEventStartDate; // "%Y-%m-%d %H:%M:%S", local time
    std::string planEventEndDate;
    std::string planEventSummaryFixDate;
    std::string planEventShowStartDate; // when the event is announced
    std::string planEventShowEndDate;   // until when the event's screens stay reachable
    std::int64_t planGuildEventId = 0;
    int playStartArea = 0;
    int playKeyquestId = 0; // the event's key quest
    std::string introductionFile;
    std::string backgroundImgFile;
    int informationId = 0;
    int princeInformationId = 0;
    std::string effectFile;
    std::string frontEffectFile;
    std::string effectFileAfterComp;
    std::string frontEffectFileAfterComp;
    std::string backgroundImgFileAfterComp;
    int escortFlg = 0;        // 1: an escort event
    int escortCompAreaId = 0; // the area the escort completes
    std::int64_t rewardQuestGroupId = 0;
    std::int64_t eventGachaId = 0;

    PELMORA_GAME_RECORD(MPlanEvent)
};
