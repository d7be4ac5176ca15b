#pragma once
// The daily-theme score challenge's party screen. Its day rule is the challenge's own
// (ultimateday), which the start request reads too.
// The screen itself waits for the challenge's screens (party pages, popups, buttons).
#include <cstdint>

#include "Classes/pelmora/data/ultimate/UltimateDay.h"

class QuestMemberLayer_Ultimate {
public:
    static int getDayIndex() { return ultimateday::today(); }
    static int getWhatDayIsToday() { return getDayIndex(); }
    static int dayIndexAt(std::int64_t unixTime, int dayStartHour) {
        return ultimateday::dayIndexAt(unixTime, dayStartHour);
    }
};
