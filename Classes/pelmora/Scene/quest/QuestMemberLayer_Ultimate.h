#pragma once
// The daily-theme score challenge's party screen. The start request and the challenge's
// screens take today's theme through its day index, so the screen's rule lives here.
// The screen itself waits for the challenge's screens (party pages, popups, buttons).
#include <cstdint>

class QuestMemberLayer_Ultimate {
public:
    // 0 Sunday .. 6 Saturday of the synchronised local time; before the season's
    // receivePresentTime hour the challenge's day is still the previous one.
    static int getDayIndex();
    static int getWhatDayIsToday() { return getDayIndex(); }
    // The rule at a given moment and day-start hour.
    static int dayIndexAt(std::int64_t unixTime, int dayStartHour);
};
