// Date windows: the table's date and weekday columns, and the period, daily window
// and weekday rules of the logic. Times are local, as the table's texts are.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/RecordValues.h"

namespace {

// Turns a local date text into the long that the logic takes, so that expected values and table
// dates go through the same reader.
long at(const char* text) {
    return static_cast<long>(DateUtil::timeValueOf(text));
}

// The table is shared between tests, so it is cleared both before and after each one.
class DateActivationTest : public ::testing::Test {
protected:
    void SetUp() override { cardtest::clear<MDateActivationConditionDao>(); }
    void TearDown() override { cardtest::clear<MDateActivationConditionDao>(); }

    // One row: id, period, the seven flags Sunday first, daily window.
    static std::string row(int id, const char* start, const char* end, const char* week, const char* from,
                           const char* to) {
        // The seven flags arrive as one text with commas and go in without quotes, which makes
        // them seven separate number columns. The last empty text is the memo.
        return std::string("[") + std::to_string(id) + ",\"" + start + "\",\"" + end + "\"," + week + ",\"" +
               from + "\",\"" + to + "\",\"\"]";
    }
    // Rows are matched to the columns by position, so this list and row() must keep the same
    // order: the id, two dates, seven weekdays, two times and the memo.
    static void load(const std::string& rows) {
        cardtest::load<MDateActivationConditionDao>(
            R"({"meta":["dateActivationId","startDate","endDate","weekSun","weekMon","weekTue","weekWed",)"
            R"("weekThu","weekFri","weekSat","startTime","endTime","memo"],"records":[)" +
            rows + "]}");
    }
};

constexpr const char* kAllDays = "1,1,1,1,1,1,1";

TEST_F(DateActivationTest, RecordColumns) {
    MDateActivationCondition fresh;
    EXPECT_EQ(7u, fresh.week.size());
    // An unknown id gives a record equal to a fresh one, so callers get default values and no
    // failure.
    EXPECT_TRUE(recordvalues::same(MDateActivationCondition{}, MDateActivationConditionDao::selectById(99)));

    // Most columns are left out here to show their defaults: a missing end date reads as 0, and a
    // missing weekday as off.
    cardtest::load<MDateActivationConditionDao>(
        R"({"meta":["dateActivationId","startDate","weekMon"],"records":[[1,"2019-04-01 00:00:00",1]]})");
    const MDateActivationCondition& r = MDateActivationConditionDao::selectById(1);
    EXPECT_EQ(at("2019-04-01 00:00:00"), r.startDate);
    EXPECT_EQ(0, r.endDate);
    // Index 0 is Sunday, so weekMon lands at index 1.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 0, 0, 0}), r.week);

    MDateActivationCondition fromMap;
    // Filling a record from a value map has to read the date text just as loading the table does.
    fromMap.setup(engine::ValueMap{{"startDate", engine::Value("2019-04-01 00:00:00")}});
    EXPECT_EQ(r.startDate, fromMap.startDate);
}

TEST_F(DateActivationTest, PeriodWindowAndWeekdays) {
    // Empty daily times, as in row 1, set no limit within the day. Row 3 has a window that ends
    // before it starts, and row 4 has a wide period but no weekday switched on.
    load(row(1, "2019-04-01 00:00:00", "2019-04-08 00:00:00", kAllDays, "", "") + "," +
         row(2, "2019-01-01 00:00:00", "2020-01-01 00:00:00", kAllDays, "10:00:00", "12:00:00") + "," +
         row(3, "2019-01-01 00:00:00", "2020-01-01 00:00:00", kAllDays, "22:00:00", "02:00:00") + "," +
         row(4, "2019-01-01 00:00:00", "2020-01-01 00:00:00", "0,0,0,0,0,0,0", "", "") + "," +
         row(5, "2019-01-01 00:00:00", "2020-01-01 00:00:00", "1,0,0,0,0,0,0", "", "") + "," +
         row(6, "2040-01-01 00:00:00", "2041-01-01 00:00:00", kAllDays, "10:00:00", "12:00:00") + "," +
         // A window to the day's end, and one whose end time is too short to read.
         row(7, "2019-01-01 00:00:00", "2020-01-01 00:00:00", kAllDays, "22:00:00", "24:00:00") + "," +
         row(8, "2019-01-01 00:00:00", "2020-01-01 00:00:00", kAllDays, "10:00:00", "12:00"));
    // Start times are included and end times are not: row 2 is active at 10:00:00 and off at
    // 12:00:00. A window does not run over midnight, so row 3 is off at both 23:00 and 01:00.
    // 2019-06-02 is a Sunday and 2019-06-03 a Monday, which is why row 5 is active only on the
    // first. An end time that cannot be read leaves row 8 inactive even at 11:00.
    struct Case {
        int id;
        const char* time;
        bool active;
    } cases[] = {
        {1, "2019-04-01 00:00:00", true},
        {1, "2019-04-07 23:59:59", true},
        {1, "2019-04-08 00:00:00", false},
        {1, "2019-03-31 23:59:59", false},
        {2, "2019-06-03 10:00:00", true},
        {2, "2019-06-03 11:59:59", true},
        {2, "2019-06-03 12:00:00", false},
        {2, "2019-06-03 09:59:59", false},
        {3, "2019-06-03 23:00:00", false},
        {3, "2019-06-03 01:00:00", false},
        {4, "2019-06-03 12:00:00", false},
        {5, "2019-06-02 12:00:00", true},
        {5, "2019-06-03 12:00:00", false},
        {99, "2019-06-03 12:00:00", false},
        // A window in a year past 2037 stands on that year's day.
        {6, "2040-06-04 11:00:00", true},
        {6, "2040-06-04 12:00:00", false},
        {7, "2019-06-03 23:59:59", true},
        {7, "2019-06-03 22:00:00", true},
        {7, "2019-06-03 21:59:59", false},
        {7, "2019-06-04 00:00:00", false},
        {8, "2019-06-03 11:00:00", false},
        {8, "2019-06-03 09:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.time);
        // The moment is passed in, so the result does not depend on the clock of the machine.
        EXPECT_EQ(c.active, DateActivationConditionLogic::isActive(c.id, at(c.time)));
    }
}

TEST_F(DateActivationTest, RemainingTimes) {
    load(row(2, "2019-01-01 00:00:00", "2020-01-01 00:00:00", kAllDays, "10:00:00", "12:00:00"));
    // Counts to the end of that day's window: from 11:00 to 12:00 is 3600 seconds.
    EXPECT_EQ(3600, DateActivationConditionLogic::getPartRemainTime(2, at("2019-06-03 11:00:00")));
    // Counts to the end of the whole period and takes no notice of the daily window, which is
    // already closed at 23:00.
    EXPECT_EQ(at("2020-01-01 00:00:00") - at("2019-12-31 23:00:00"),
              DateActivationConditionLogic::getSpanRemainTime(2, at("2019-12-31 23:00:00")));
    const long t = at("2019-06-03 11:00:00");
    // An unknown id has an end of 0, so the time left is 0 - t. A negative result therefore also
    // covers a missing row.
    EXPECT_EQ(-t, DateActivationConditionLogic::getSpanRemainTime(99, t));
    EXPECT_EQ(-t, DateActivationConditionLogic::getPartRemainTime(99, t));

    // Adds up the part of each day's window that lies between the two times: two full days of 7200
    // seconds make 14400.
    EXPECT_EQ(14400, DateActivationConditionLogic::calcIntersection(2, at("2019-06-03 00:00:00"),
                                                                    at("2019-06-05 00:00:00")));
    // Starting at 11:00 leaves 3600 seconds of the first day's window, and the second day adds its
    // full 7200.
    EXPECT_EQ(3600 + 7200, DateActivationConditionLogic::calcIntersection(2, at("2019-06-03 11:00:00"),
                                                                          at("2019-06-05 00:00:00")));
    // Equal or reversed times hold nothing.
    EXPECT_EQ(0, DateActivationConditionLogic::calcIntersection(2, t, t));
    EXPECT_EQ(0, DateActivationConditionLogic::calcIntersection(2, at("2019-06-05 00:00:00"), t));
}

} // namespace
