#pragma once
// A condition of a synchro skill (kept, but no load reaches it).

#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardSynchro {
public:
    int synchroSkillId = 0;
    int seqNo = 0;
    int synchroCondType = 0;
    std::string synchroCondParam;
    int priority = 0;

    PELMORA_GAME_RECORD(MCardSynchro)
};
