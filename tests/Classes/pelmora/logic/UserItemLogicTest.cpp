// Held item counts and the stamina recovery items that may be offered now.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

class UserItemLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both tables are shared singletons that may still hold rows from elsewhere, so they are
        // emptied before a case as well as after it.
        clear();
        PlatformUtils::set64AccoutId("5");
        // In milliseconds, as the device clock expects. The lambda copies the value, so time
        // stands still at noon for the whole case.
        const std::int64_t now = DateUtil::timeValueOf("2024-05-01 12:00:00") * 1000;
        TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        clear();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::resetForTests();
    }
    static void clear() {
        MItemDao::getInstance()->resetEntities(nullptr, false, false);
        TUserItemDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes the item's definition and the held row together. An accountId other than the current
    // 5 makes a row that has to be ignored. An empty date means no limit on that side.
    static void item(std::int64_t itemId, int type, const char* start, const char* end, int held,
                     std::int64_t accountId = 5) {
        MItem m;
        m.itemId = itemId;
        m.itemType = type;
        m.validStartDate = start;
        m.validEndDate = end;
        MItemDao::updateEntity(m);
        TUserItem u;
        u.accountId = accountId;
        u.itemId = itemId;
        u.num = held;
        TUserItemDao::updateEntity(u);
    }
};

TEST_F(UserItemLogicTest, StaminaItemsHeldAndValidNow) {
    EXPECT_EQ(UserItemLogic::itemCount(1), 0);
    EXPECT_FALSE(UserItemLogic::isHaveStaminaRecoveryItem());
    item(1, 10, "2024-05-01 12:00:01", "2024-06-01 00:00:00", 3); // not yet
    item(2, 10, "2024-04-01 00:00:00", "2024-05-01 11:59:59", 3); // ended
    item(3, 10, "2024-04-01 00:00:00", "", 0);                    // no end: always valid, none held
    EXPECT_FALSE(UserItemLogic::isHaveStaminaRecoveryItem());
    EXPECT_TRUE(UserItemLogic::hasSpecificItem(2));               // held, only not offered
    item(4, 10, "2024-05-01 12:00:00", "2024-05-01 12:00:00", 1); // both ends inclusive
    item(5, 10, "", "", 2);
    item(6, 2, "", "", 9);     // another item type
    item(7, 10, "", "", 4, 6); // another account's row
    item(8, 10, "", "", -1);
    // Of the eight items, 4 and 5 qualify: 1 and 2 are outside their dates, 3 and 8 have no
    // positive count, 6 has another type, and 7 belongs to account 6.
    EXPECT_TRUE(UserItemLogic::isHaveStaminaRecoveryItem());
    std::vector<std::int64_t> offered;
    for (const TUserItem& held : UserItemLogic::getStaminaRecoveryItems())
        offered.push_back(held.itemId);
    EXPECT_EQ(offered, (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(UserItemLogic::itemCount(5), 2);
    // A count of -1 is treated like 0, as not held, even though the row exists.
    EXPECT_FALSE(UserItemLogic::hasSpecificItem(8));
}

} // namespace
