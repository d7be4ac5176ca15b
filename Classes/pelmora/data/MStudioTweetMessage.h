#pragma once
// The opening line of a photo-studio post, valid within a window.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MStudioTweetMessage {
public:
    int tweetMessageId = 0;
    std::string message;
    int priority = 0;
    std::string startDate;
    std::string endDate;

    PELMORA_GAME_RECORD(MStudioTweetMessage)
    bool operator==(const MStudioTweetMessage&) const = default;
};
