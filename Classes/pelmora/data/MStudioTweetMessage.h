#pragma once
// The opening line of a photo-studio post, valid within a window.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MStudioTweetMessage {
public:
    int tweetMessageId = 0;
    RecordText message;
    int priority = 0;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MStudioTweetMessage)
};
