#pragma once
// What the event and situation story lists are opened with; the scene history keeps it, so
// the search and the scroll position survive a visit to an event's stories.
#include "Classes/pelmora/parts/prince/story/EventStoryPrinceSelectParam.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class EventStoryListParameter : public SceneParameter {
public:
    EventStoryPrinceSelectParam selectParam;
    float scrollOffset = 0; // scrolled down from the top when last left
    bool hasScrollOffset = false;
};

class PrinceEventStoryLayerParameter : public EventStoryListParameter {};
class PrinceSituationStoryLayerParameter : public EventStoryListParameter {};
