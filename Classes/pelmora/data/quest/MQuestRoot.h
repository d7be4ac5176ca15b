#pragma once
// A route of quest groups: its kind, name, part and final quest group.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestRoot {
public:
    std::int64_t questRootId = 0;
    int questRootType = 0;
    std::string questRootName;
    int seqNo = 0;
    int partNo = 0;
    std::string releaseDate;
    std::int64_t openAreaGroupId = 0;
    std::int64_t finalQuestGroupId = 0;

    PELMORA_GAME_RECORD(MQuestRoot)
};
