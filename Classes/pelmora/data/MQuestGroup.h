/*
 * Carries one quest group as plain values, with every number starting at 0 and every text empty.
 */
#pragma once
// A group of quests: its area, route, kind, cost, window and the rules of its play.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestGroup {
public:
    std::int64_t questGroupId = 0;
    std::int64_t areaId = 0;
    std::int64_t questRootId = 0;
    // The sort key of the area and route queries; seqNo below takes no part in them.
    int questRootSeqNo = 0;
    std::int64_t planEventId = 0;
    std::string questGroupName;
    int questGroupType = 0;
    int joinConditionType = 0;
    // A text despite its name, so comparing two of them directly puts "10" before "9".
    std::string monsterLevel;
    int playCost = 0;
    std::string questGroupImageId;
    int seqNo = 0;
    // The window's two ends are texts and need parsing before date arithmetic.
    std::string playableStartDate;
    std::string playableEndDate;
    int playableTimeMinute = 0;
    std::int64_t clearRewardLotteryId = 0;
    std::string clearRewardImageId;
    int replayFlg = 0;
    int compType = 0;
    std::int64_t eventCoinId = 0;
    int continueEnableFlg = 0;
    int restrictionId = 0;
    int displayFlg = 0;
    int directionExcludeType = 0;
    int repetitionTicketType = 0;
    int repetitionTicketUseLimit = 0;
    int unquitableFlg = 0;
    int undefeatableFlg = 0;
    std::int64_t questPlayLimitCountId = 0;

    PELMORA_GAME_RECORD(MQuestGroup)
};
