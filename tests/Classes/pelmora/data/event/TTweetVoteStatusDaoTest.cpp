// The vote-by-sharing table: a player table, so every load replaces it whole whatever its
// flags say, the first row of a key wins, and the vote time is read as local time.
#include "Classes/pelmora/data/event/TTweetVoteStatusDao.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

namespace {

// Checks the vote status table by loading one JSON table over a row stored earlier and reading the
// result by account and event. json() ties the parsed tree to cJSON_Delete, so the tree lives
// through both loads and is freed on any exit from the test. localTime() works out the expected
// times, and TearDown() drops the instance with its rows.
std::unique_ptr<cJSON, void (*)(cJSON*)> json(const char* text) {
    return {cJSON_Parse(text), cJSON_Delete};
}

std::int64_t localTime(int year, int month, int day, int hour, int minute, int second) {
    // The tm fields count years from 1900 and months from 0, so June 2026 becomes 126 and 5. The
    // -1 lets mktime decide on daylight saving, and the result follows the time zone of the
    // machine running the test.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

class TTweetVoteStatusDaoTest : public ::testing::Test {
protected:
    void TearDown() override { TTweetVoteStatusDao::destroyInstance(); }
};

TEST_F(TTweetVoteStatusDaoTest, EveryLoadReplacesTheTableAndTheFirstRowOfAKeyWins) {
    TTweetVoteStatus earlier;
    earlier.accountId = 100001;
    earlier.awardEventId = 3;
    // Event 3 does not occur in the loaded table, so this row can only vanish if the load replaces
    // what was there.
    TTweetVoteStatusDao::updateEntity(earlier);
    const auto table = json(R"({"meta":["accountId","awardEventId","lastVoteDate"],"records":[
        ["100001",12,"2026-06-01 12:00:00"],["100001",12,"2026-06-02 08:30:00"],["100002",12,"2026-06-03 00:00:00"]]})");
    ASSERT_TRUE(table);
    for (const auto& [update, del] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(update ? "update flag" : "delete flag");
        TTweetVoteStatusDao::getInstance()->resetEntities(table.get(), update, del);
        EXPECT_FALSE(TTweetVoteStatusDao::isById(100001, 3)) << "the earlier row is gone";
        // Three records hold two keys, because account 100001 with event 12 comes twice. The
        // second load brings the same table again and must still end at 2.
        EXPECT_EQ(TTweetVoteStatusDao::countAll(), 2);
        EXPECT_EQ(TTweetVoteStatusDao::selectById(100001, 12).lastVoteDate, localTime(2026, 6, 1, 12, 0, 0))
            << "the first row of a key stays";
        EXPECT_EQ(TTweetVoteStatusDao::selectById(100002, 12).lastVoteDate, localTime(2026, 6, 3, 0, 0, 0));
    }
}

} // namespace
