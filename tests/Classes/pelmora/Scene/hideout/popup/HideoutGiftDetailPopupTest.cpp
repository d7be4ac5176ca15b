// The gift detail's received day: the stored timestamp with its fraction of a second read as
// its calendar day; a text read in part gives the day it names, and one that names no day
// gives none.
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"

#include <gtest/gtest.h>

namespace {

TEST(HideoutGiftDetailPopupTest, ReceivedDayFromTheTimestamp) {
    struct Case {
        const char* text;
        bool read;
        int year, month, day;
    };
    for (const Case& c : {Case{"2019-04-01 10:00:00.000+0800", true, 2019, 4, 1},
                          Case{"2026-12-31 12:30:00+0900", true, 2026, 12, 31}, Case{"", false, 0, 0, 0},
                          Case{"yesterday", false, 0, 0, 0}, Case{"2019-04-01", true, 2019, 4, 1},
                          Case{"2019-04", false, 0, 0, 0}}) {
        int year = 0, month = 0, day = 0;
        EXPECT_EQ(HideoutGiftDetailPopup::readDay(c.text, year, month, day), c.read) << c.text;
        if (!c.read) continue;
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
}

} // namespace
