#pragma once
// A default text offered for a share.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDefaultTweetMessage {
public:
    int defaultMessageId = 0;
    RecordText message;

    PELMORA_GAME_RECORD(MDefaultTweetMessage)
};
