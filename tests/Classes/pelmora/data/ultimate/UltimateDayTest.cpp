// The score challenge's day and theme: the day's start hour, the special theme's window and
// the words of the theme line for every kind.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "Classes/pelmora/data/ultimate/UltimateDay.h"

namespace {

// Pins the clock and fills the season and theme tables for the day rules. All three are
// process-wide, so each test sets what it needs and TearDown() puts them back.
class UltimateDay : public ::testing::Test {
protected:
    // Without this a pinned time or a stored season would carry over into whichever test runs
    // next.
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        MUltimateDao::destroyInstance();
        MScoremodeUltimateDao::destroyInstance();
    }
    // Stops the clock at a local time. The text becomes seconds, the hook wants milliseconds, and
    // the lambda holds its own copy because it is called long after this function returns. The
    // reset comes after the hook is set, so the time logic starts from the pinned time.
    static void at(const char* localTime) {
        const std::int64_t ms = DateUtil::timeValueOf(localTime) * 1000;
        TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // The hour at which the day turns is read from receivePresentTime. The key is fixed at 1, so a
    // second call replaces the first season.
    static void season(int dayStartHour) {
        MUltimate row;
        row.ultimateId = 1;
        row.receivePresentTime = dayStartHour;
        MUltimateDao::updateEntity(row);
    }
    // Builds a row without storing it; a test that needs it in the table passes it to
    // updateEntity().
    static MScoremodeUltimate theme(int slot, const char* type, int param) {
        MScoremodeUltimate row;
        row.ultimateId = 1;
        row.scoremodeUltimateId = slot;
        row.questId = "3001";
        row.ultimateType = type;
        row.needParam = param;
        return row;
    }
};

// 2026-06-01 is a Monday, 2026-06-07 a Sunday.
TEST_F(UltimateDay, TheDayTurnsAtTheSeasonsHour) {
    // Days count from 0 for Sunday to 6 for Saturday, taken after moving the time back by the
    // hour. Sunday 03:00 less 5 hours is Saturday 22:00, so 6; Monday 23:00 less 24 hours is
    // Sunday 23:00, so 0.
    struct Case {
        const char* time;
        int hour;
        int day;
    } cases[] = {
        {"2026-06-01 04:59:59", 5, 0},                                 // Monday before the hour: still Sunday
        {"2026-06-01 05:00:00", 5, 1},  {"2026-06-07 03:00:00", 5, 6}, // Sunday before the hour: Saturday
        {"2026-06-01 00:00:00", 0, 1},                                 // hour 0: the plain weekday
        {"2026-06-01 23:00:00", 24, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty season table and then gets its own hour.
        MUltimateDao::destroyInstance();
        season(c.hour);
        at(c.time);
        EXPECT_EQ(ultimateday::today(), c.day) << c.time << " hour " << c.hour;
    }
    EXPECT_EQ(ultimateday::weekdayName(0), "周日");
    EXPECT_EQ(ultimateday::weekdayName(6), "周六");
}

TEST_F(UltimateDay, WithoutASeasonTheDayStartsAtMidnight) {
    at("2026-06-01 01:00:00");
    EXPECT_EQ(ultimateday::today(), 1);
    // With no theme stored the answer is a default row, seen by its slot 0, and the attribute is 0
    // as well.
    EXPECT_EQ(ultimateday::currentTheme().row.scoremodeUltimateId, 0);
    EXPECT_EQ(ultimateday::attrToday(), 0);
}

TEST_F(UltimateDay, ASpecialThemeHoldsForItsWindowOnly) {
    season(0);
    MScoremodeUltimateDao::updateEntity(theme(1, "0", 3)); // Monday's row
    MScoremodeUltimate special = theme(9, "3", 18);
    // The open type marks the row as special; its window then decides when it replaces the
    // weekday's row.
    special.ultimateOpenType = 1;
    special.startDate = DateUtil::timeValueOf("2026-06-01 10:00:00");
    special.endDate = DateUtil::timeValueOf("2026-06-01 12:00:00");
    MScoremodeUltimateDao::updateEntity(special);
    // The start second belongs to the window and the end second does not: 10:00:00 already gives
    // slot 9, 12:00:00 is back to slot 1.
    struct Case {
        const char* time;
        int slot;
    } cases[] = {{"2026-06-01 09:59:59", 1}, {"2026-06-01 10:00:00", 9}, {"2026-06-01 12:00:00", 1}};
    for (const Case& c : cases) {
        at(c.time);
        EXPECT_EQ(ultimateday::currentTheme().row.scoremodeUltimateId, c.slot) << c.time;
        // Stays at the weekday row's parameter 3 even at 10:00:00, when the special row with 18 is
        // the current theme.
        EXPECT_EQ(ultimateday::attrToday(), 3) << "the special theme is not asked";
    }
}

TEST_F(UltimateDay, ThemeLineByKind) {
    // "rule" holds the words and "icon" says whether a picture is shown. Kinds 0 and 1 have no
    // words when special and fall back to an icon with attribute 0, as do the unknown kind 7 and
    // the out-of-range attribute 9.
    struct Case {
        const char* type;
        int param;
        bool special;
        const char* lead;
        const char* rule;
        bool icon;
        int iconAttr;
    } cases[] = {
        {"0", 4, false, "周一:仅可使用", "可爱属性", true, 4},
        {"0", 9, false, "周一:仅可使用", "", true, 0}, // a configuration fault: logged
        {"0", 4, true, "周一:仅可使用", "", true, 0},
        {"1", 3, false, "周一:仅可使用", "3★及以下", false, 0},
        {"1", 3, true, "周一:仅可使用", "", true, 0},
        {"2", 3, false, "周一:自己成员", "至少含有3种属性", false, 0},
        {"3", 18, true, "周一:仅可使用", "18岁及以下", false, 0},
        {"4", 20, false, "周一:仅可使用", "20岁及以上", false, 0},
        {"5", 1, false, "周一:仅可使用", "消除类技能的", false, 0},
        {"5", 2, false, "周一:仅可使用", "变换类技能的", false, 0},
        {"7", 1, false, "周一:仅可使用", "", true, 0},
    };
    for (const Case& c : cases) {
        // The theme and weekday 1 are handed in directly, which is why the test needs neither a
        // pinned clock nor stored rows.
        const ultimateday::ThemeLine line = ultimateday::themeLine({theme(1, c.type, c.param), c.special}, 1);
        const std::string what = std::string("type ") + c.type + (c.special ? " special" : "");
        EXPECT_EQ(line.lead, c.lead) << what;
        EXPECT_EQ(line.rule, c.rule) << what;
        EXPECT_EQ(line.showIcon, c.icon) << what;
        EXPECT_EQ(line.iconAttr, c.iconAttr) << what;
    }
}

} // namespace
