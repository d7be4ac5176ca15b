#pragma once
// A text of the relation a correlation group shows.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCorrelationText {
public:
    int correlationGroupId = 0;
    int textSeqNo = 0;
    RecordText correlationText;

    PELMORA_GAME_RECORD(MCorrelationText)
};
