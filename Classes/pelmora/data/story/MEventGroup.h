#pragma once
// An event's entry in the story lists: its periods (date texts) and which list shows it
// (eventStoryType 0 event stories, 1 situation stories).
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MEventGroup {
public:
    int eventId = 0;
    std::string eventName;
    std::string eventPrinceName;
    std::string storyImageId;
    std::string showStartDate;
    std::string showEndDate;
    std::string viewableStartDate;
    std::string viewableEndDate;
    int eventStoryType = 0;

    PELMORA_GAME_RECORD(MEventGroup)
    bool operator==(const MEventGroup&) const = default;
};
