#pragma once
// A story group (chapter) of an event; empty viewable dates fall back to the event's.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MEventStoryGroup {
public:
    int eventId = 0;
    int eventStoryGroupId = 0;
    std::string eventGroupTitle;
    std::string eventGroupSubtitle;
    std::string storyImageId;
    std::string showStartDate;
    std::string showEndDate;
    std::string viewableStartDate;
    std::string viewableEndDate;

    PELMORA_GAME_RECORD(MEventStoryGroup)
    bool operator==(const MEventStoryGroup&) const = default;
};
