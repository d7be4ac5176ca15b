// Times of day on a 24-hour clock: every value comes out in range, the arithmetic wraps at
// midnight without touching its operands, and the stored texts read as hours and minutes.
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hour and minute are normalised together, so minutes carry into the hour or borrow from it. 25
// hours and 70 minutes make 1570 minutes, less 1440 leaves 130, which is 02:10; -1 and -61 make
// -121, plus 1440 gives 1319, which is 21:59.
TEST(HideoutLifeTimeDataTest, ConstructionNormalises) {
    struct Case {
        int hour, minute;
        const char* expected;
    };
    // The last two pairs would overflow an int if simply converted to minutes. 2147483647 leaves 7
    // hours modulo 24 and 127 minutes modulo 1440, so 7:00 + 2:07 = 09:07; the smallest int leaves
    // -8 hours and -128 minutes, so 16:00 - 2:08 = 13:52.
    for (const Case& c :
         {Case{25, 70, "02:10"}, Case{0, -30, "23:30"}, Case{-1, -61, "21:59"}, Case{24, 0, "00:00"},
          Case{-25, 0, "23:00"}, Case{23, 60, "00:00"}, Case{0, -1, "23:59"}, Case{10, 150, "12:30"},
          Case{7, 5, "07:05"}, Case{2147483647, 2147483647, "09:07"},
          Case{-2147483647 - 1, -2147483647 - 1, "13:52"}}) {
        EXPECT_EQ(HideoutLifeTimeData(c.hour, c.minute).toString(), c.expected) << c.hour << ":" << c.minute;
    }
}

TEST(HideoutLifeTimeDataTest, ArithmeticWrapsAndLeavesOperands) {
    const HideoutLifeTimeData late(23, 30);
    const HideoutLifeTimeData two(2, 0);
    EXPECT_EQ((late + two).toString(), "01:30");
    EXPECT_EQ(late.toString(), "23:30");
    EXPECT_EQ(two.toString(), "02:00");
    // 30 - 120 = -90 minutes, which wraps to 1350, or 22:30 of the day before.
    EXPECT_EQ((HideoutLifeTimeData(0, 30) - two).toString(), "22:30");
    EXPECT_EQ((HideoutLifeTimeData(1, 0) - HideoutLifeTimeData(23, 0)).toString(), "02:00");
    EXPECT_EQ((HideoutLifeTimeData(7, 0) - HideoutLifeTimeData(7, 0)).toString(), "00:00");
    HideoutLifeTimeData moving(23, 30);
    // The addresses are compared because a returned copy would have the same value and pass a
    // comparison of times.
    HideoutLifeTimeData& same = (moving += HideoutLifeTimeData(1, 0));
    EXPECT_EQ(&same, &moving);
    EXPECT_EQ(moving.toString(), "00:30");
}

TEST(HideoutLifeTimeDataTest, OrderIsByHourThenMinute) {
    EXPECT_TRUE(HideoutLifeTimeData(7, 5) == HideoutLifeTimeData(7, 5));
    EXPECT_TRUE(HideoutLifeTimeData(7, 5) != HideoutLifeTimeData(7, 50));
    // The hour decides before the minute does: 59 is more than 0, yet 6:59 comes first.
    EXPECT_TRUE(HideoutLifeTimeData(6, 59) < HideoutLifeTimeData(7, 0));
    EXPECT_FALSE(HideoutLifeTimeData(7, 0) < HideoutLifeTimeData(6, 59));
    EXPECT_TRUE(HideoutLifeTimeData(7, 0) <= HideoutLifeTimeData(7, 0));
    EXPECT_FALSE(HideoutLifeTimeData(7, 1) <= HideoutLifeTimeData(7, 0));
}

TEST(HideoutLifeTimeDataTest, TextsReadAsHoursAndMinutes) {
    struct Case {
        const char* text;
        const char* expected; // nullptr: no time
    };
    // Texts are checked, not wrapped: "25:00" gives no time, while the constructor turns hour 25
    // into 1. Single digits are accepted and seconds are dropped.
    for (const Case& c : {Case{"", nullptr}, Case{"abc", nullptr}, Case{"25:00", nullptr},
                          Case{"7:5", "07:05"}, Case{"23:30:15", "23:30"}, Case{"07:00", "07:00"}}) {
        auto time = HideoutLifeTimeData::makeShared(std::string(c.text));
        if (!c.expected) {
            EXPECT_EQ(time, nullptr) << c.text;
            continue;
        }
        // ASSERT leaves the test on a null pointer, before the next line would dereference it.
        ASSERT_NE(time, nullptr) << c.text;
        EXPECT_EQ(time->toString(), c.expected) << c.text;
    }
}

} // namespace
