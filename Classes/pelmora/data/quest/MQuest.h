#pragma once
// A quest: its group, piece odds, music, stories and battle staging.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuest {
public:
    std::int64_t questId = 0;
    std::int64_t questGroupId = 0;
    int panelProbGroupId = 0;
    int questSeqNo = 0;
    std::string questName;
    std::string questBgmId;
    std::string questBossBgmId;
    std::string questBossSeId;
    std::int64_t questBeforeStoryId = 0;
    std::int64_t questAfterStoryId = 0;
    int questExp = 0;
    int questCardExp = 0;
    int questEffectiveAttr = 0;
    std::string questBackgroundId;
    int continueBgmType = 0;
    int directionType = 0;
    std::int64_t hideoutPieceProbId = 0;
    int isAutoBattleFlg = 0;

    PELMORA_GAME_RECORD(MQuest)
};
