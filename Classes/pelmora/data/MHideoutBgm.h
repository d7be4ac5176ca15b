#pragma once
// A piece of room music that the record player offers, with its period (empty: open).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutBgm {
public:
    std::int64_t hideoutBgmId = 0;
    int seq = 0;
    RecordText bgmName;
    RecordText bgmId;
    int openBgmType = 0;
    RecordText openRelationValue;
    RecordText startDate;
    RecordText endDate;
    RecordText detail;

    PELMORA_GAME_RECORD(MHideoutBgm)
};
