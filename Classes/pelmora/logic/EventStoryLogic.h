#pragma once
// Whether an event story group may be read: in its viewable window, or afterwards once the
// player has read every one of its stories.
#include <cstdint>

class MEventStoryGroup;

class EventStoryLogic {
public:
    // At the server's time now.
    static bool isReadbleStory(const MEventStoryGroup& group);
    // The group's own window when both ends are set, else its event's.
    static bool isReadbleStory(const MEventStoryGroup& group, std::int64_t now);
};
