#pragma once
// Whether an event story group may be read: in its viewable window, or afterwards once the
// player has read every one of its stories.
class MEventStoryGroup;

class EventStoryLogic {
public:
    // At the server's time now: the group's own window when both ends are set, else its event's.
    static bool isReadbleStory(const MEventStoryGroup& group);
};
