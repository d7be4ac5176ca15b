#pragma once
// The event story the event tops play before their page: the first non-zero of the reply's
// before, after, guild before and guild after stories, when the player has not read it. A
// story the reader was sent to and came back from unread is not played again on that visit:
// the top and the reader would otherwise open each other without end.
#include <cstdint>

namespace eventtopstory {

struct Pending {
    std::int64_t storyId = 0; // 0: none
    bool isBefore = false;
};

Pending take();
// The reader is being opened for the story.
void leavingFor(std::int64_t storyId);
void resetForTests();

} // namespace eventtopstory
