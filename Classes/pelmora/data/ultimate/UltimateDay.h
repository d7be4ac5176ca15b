#pragma once
// The daily-theme score challenge's day: the start request and the challenge's screens
// both pick today's theme by it.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/ultimate/MScoremodeUltimate.h"
#include "Classes/pelmora/data/ultimate/MUltimate.h"

namespace ultimateday {
// The current season: the row with the lowest id, or the null row when there is none.
MUltimate season();
// 0 Sunday .. 6 Saturday of the synchronised local time; before the season's
// receivePresentTime hour the challenge's day is still the previous one.
int today();
// The rule at a given moment and day-start hour.
int dayIndexAt(std::int64_t unixTime, int dayStartHour);
// "周一" .. "周六" for 1-6, "周日" for any other day.
std::string weekdayName(int day);

// The theme in force: the open special theme, else today's row of the current season
// (the null season has id 0: its rows are normally absent and the table's default row stands).
struct Theme {
    MScoremodeUltimate row;
    bool special = false;
    int type() const;
};
Theme currentTheme();
// Today's row of the season, the special theme not consulted.
MScoremodeUltimate todayRow();
// The attribute today's row restricts to (type 0 with 1-5), else 0.
int attrToday();

// The words of a theme line: lead text, the rule, and the attribute icon (shown with
// iconAttr 0 means an empty picture). configError marks a type-0 row outside 1-5.
struct ThemeLine {
    std::string lead;
    std::string rule;
    bool showIcon = false;
    int iconAttr = 0;
    bool configError = false;
};
ThemeLine themeLine(const Theme& theme, int day);
constexpr const char* kThemeTail = "王子";
} // namespace ultimateday
