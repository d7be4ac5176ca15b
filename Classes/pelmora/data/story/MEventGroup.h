#pragma once
// An event's entry in the story lists: its periods (date texts) and which list shows it
// (eventStoryType 0 event stories, 1 situation stories).
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MEventGroup {
public:
    int eventId = 0;
    RecordText eventName;
    RecordText eventPrinceName;
    RecordText storyImageId;
    RecordText showStartDate;
    RecordText showEndDate;
    RecordText viewableStartDate;
    RecordText viewableEndDate;
    int eventStoryType = 0;

    PELMORA_GAME_RECORD(MEventGroup)
};
