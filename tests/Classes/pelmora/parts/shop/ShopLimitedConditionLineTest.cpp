// The type 7 buy condition: the start of the next local day plus the minutes, unless the
// item's end date comes first; an empty end date comes before any limit.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"

namespace {

long long localTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&t));
}

TEST(ShopLimitedConditionLineTest, TypeSevenLimitOrEndDate) {
    const ShopBuyConditionTexts texts{"", "", "", "", "", false};
    const long long now = localTime(2026, 3, 10, 15, 30);
    struct Case {
        const char* name;
        const char* minutes;
        const char* endDate;
        std::string expected;
    };
    const Case cases[] = {
        {"no end date: the end date, empty, is shown", "90", "", ""},
        {"end date later than the limit", "90", "2026/03/12 00:00:00", "2026/03/11 01:30:00"},
        {"end date earlier than the limit", "90", "2026/03/11 01:00:00", "2026/03/11 01:00:00"},
        {"minutes without digits count as 0", "abc", "2026/03/12 00:00:00", "2026/03/11 00:00:00"},
        // Server text past what 64 bits hold, or whose seconds would: the limit is far ahead,
        // so the end date shows.
        {"minutes past 64 bits", "99999999999999999999", "2030/01/01 00:00:00", "2030/01/01 00:00:00"},
        {"seconds past 64 bits", "200000000000000000", "2030/01/01 00:00:00", "2030/01/01 00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shopbuycondition::limitText(now, c.minutes, c.endDate, texts), c.expected) << c.name;
}

} // namespace
