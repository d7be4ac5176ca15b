#pragma once
// A story group (chapter) of an event; empty viewable dates fall back to the event's.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MEventStoryGroup {
public:
    int eventId = 0;
    int eventStoryGroupId = 0;
    RecordText eventGroupTitle;
    RecordText eventGroupSubtitle;
    RecordText storyImageId;
    RecordText showStartDate;
    RecordText showEndDate;
    RecordText viewableStartDate;
    RecordText viewableEndDate;

    PELMORA_GAME_RECORD(MEventStoryGroup)
};
