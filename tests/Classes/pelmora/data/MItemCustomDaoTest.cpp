// Item validity at the server's time, and the queries that apply it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace {

class MItemCustomDaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = DateUtil::timeValueOf("2026-06-15 12:00:00");
        // The clock is fed milliseconds, while now is in seconds as isValid takes it. The lambda
        // holds ms by value because it is called after SetUp has returned.
        const std::int64_t ms = now * 1000;
        TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
        TimeSyncLogic::getInstance()->resetForTesting();
        // item, type, start, end
        cardtest::load<MItemDao>(R"({"meta": ["itemId", "itemType", "validStartDate", "validEndDate"],
            "records": [[1, "10", "", ""], [2, "10", "2026-06-01 00:00:00", ""],
                        [3, "10", "2026-06-01 00:00:00", "2026-06-15 11:59:59"],
                        [4, "10", "2026-06-15 12:00:00", "2026-06-15 12:00:00"],
                        [5, "10", "2026-06-15 12:00:01", "2026-07-01 00:00:00"],
                        [6, "3", "", ""], [7, "10", "", "2026-01-01 00:00:00"]]})");
    }
    // The clock and the time logic outlive a single test, so the replaced clock is taken out and
    // the instance dropped before the next one.
    void TearDown() override {
        cardtest::clear<MItemDao>();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::destroyInstance();
    }
    template <class Rows> static std::string ids(const Rows& rows) {
        std::string out;
        for (const MItem& item : rows)
            out += (out.empty() ? "" : " ") + std::to_string(item.itemId);
        return out;
    }
    std::int64_t now = 0;
};

TEST_F(MItemCustomDaoTest, AnItemIsValidBetweenItsDatesOrWhenOneIsEmpty) {
    struct Case {
        std::int64_t itemId;
        bool valid;
    };
    // With now at 12:00:00, item 3 ended one second ago and item 5 starts one second from now.
    // Item 4 starts and ends exactly now and passes, so both bounds are inclusive. Item 7 ended in
    // January but its start is empty, and one empty date is enough to be valid.
    for (Case c :
         {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, true}, Case{5, false}, Case{7, true}}) {
        SCOPED_TRACE(c.itemId);
        EXPECT_EQ(c.valid, MItemCustomDao::isValid(MItemDao::selectById(c.itemId), now));
    }
    // An expired item stays in the table.
    EXPECT_EQ(7, MItemDao::countAll());
    EXPECT_TRUE(MItemDao::isById(3));
}

TEST_F(MItemCustomDaoTest, QueriesWalkTheValidRowsInKeyOrderAtTheTimeOfTheCall) {
    EXPECT_EQ("1 2 4 6 7", ids(MItemCustomDao::selectAllValid()));
    const MItemCustomDao::Rows stamina = MItemCustomDao::selectByItemType(ItemType(10));
    // Item 6 is valid but has type 3, so it is in the list above and not here.
    EXPECT_EQ("1 2 4 7", ids(stamina));
    EXPECT_TRUE(MItemCustomDao::selectByItemType(ItemType(99)).empty());

    // The rows are the table's own, not copies.
    EXPECT_EQ(&MItemDao::selectById(1), &*stamina.begin());
    // A later walk keeps the time of the call.
    const std::int64_t later = (now + 1) * 1000;
    // One second on, item 4 has ended and item 5 has begun. The rows taken earlier still give 4;
    // only a new query swaps it for 5.
    TimeSyncLogic::setDeviceClockForTesting([later] { return later; });
    EXPECT_EQ("1 2 4 7", ids(stamina));
    EXPECT_EQ("1 2 5 7", ids(MItemCustomDao::selectByItemType(ItemType(10))));
}

} // namespace
