// The new marks of a web animation row last two days from its show start.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"

namespace {

TEST(WebAnimCellNewPeriod, TheMarksShowFromTheStartToTheSameClockTimeTwoDaysOn) {
    const std::string start = "2026-03-10 12:00:00";
    EXPECT_EQ(WebAnimCell::newPeriodEnd(start), "2026-03-12 12:00:00");
    EXPECT_EQ(WebAnimCell::newPeriodEnd("2026-02-27 08:30:00"), "2026-03-01 08:30:00");
    const std::int64_t t0 = DateUtil::timeValueOf(start);
    struct Case {
        std::int64_t hoursLater;
        bool shown;
    } cases[] = {{0, true}, {47, true}, {48, true}, {49, false}, {-1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(
            DateUtil::isStillValidNow(t0 + c.hoursLater * 3600, start, WebAnimCell::newPeriodEnd(start)),
            c.shown)
            << c.hoursLater;
}

} // namespace
