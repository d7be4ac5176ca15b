// The weekday flags are seven columns of one sequence: a table that sends only some of them
// leaves the others shut, and a row written out names all seven.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"
#include "tests/support/RecordValues.h"

namespace {

class MQuestGroupOpenConditionWeekTest : public ::testing::Test {
protected:
    void TearDown() override { MQuestGroupOpenConditionWeekDao::destroyInstance(); }
};

TEST_F(MQuestGroupOpenConditionWeekTest, MissingWeekdayColumnsStayShutAndAllSevenAreWritten) {
    cJSON* doc = cJSON_Parse(R"({"meta":["questGroupOpenConditionWeeklyId","openQuestGroupId","weekMon",)"
                             R"("weekSat","startTime","shiftGroupSeq"],)"
                             R"("records":[["7",300,1,1,"10:00:00",2]]})");
    ASSERT_NE(doc, nullptr);
    MQuestGroupOpenConditionWeekDao::getInstance()->resetEntities(doc, false, false);
    cJSON_Delete(doc);
    const MQuestGroupOpenConditionWeek& row = MQuestGroupOpenConditionWeekDao::selectById(7);
    EXPECT_EQ(row.openQuestGroupId, 300);
    EXPECT_EQ(row.week, (std::vector<int>{0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(std::string(row.startTime), "10:00:00");
    EXPECT_EQ(row.shiftGroupSeq, 2);

    const engine::ValueMap map = MQuestGroupOpenConditionWeek::schema().toValueMap(row);
    const char* days[] = {"weekSun", "weekMon", "weekTues", "weekWed", "weekThur", "weekFri", "weekSat"};
    for (int day = 0; day < 7; ++day) {
        auto it = map.find(days[day]);
        ASSERT_NE(it, map.end()) << days[day];
        EXPECT_EQ(it->second.asInt(), row.week[day]) << days[day];
    }
    // Read back, the map gives the same row; a map without weekdays gives seven zeros.
    MQuestGroupOpenConditionWeek copy;
    MQuestGroupOpenConditionWeek::schema().setup(copy, map);
    EXPECT_TRUE(recordvalues::same(copy, row));
    MQuestGroupOpenConditionWeek bare;
    MQuestGroupOpenConditionWeek::schema().setup(bare,
                                                 engine::ValueMap{{"openQuestGroupId", engine::Value(5)}});
    EXPECT_EQ(bare.week, std::vector<int>(7, 0));
}

} // namespace
