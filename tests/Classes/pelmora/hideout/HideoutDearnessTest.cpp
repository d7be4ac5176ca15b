// Dearness levels and the fountain: opened rows and the prince's limit, the points a level
// needs, the levels that owned clothes add, the fountain refill with and without ".000" in its
// timestamp and with cycle 0.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"

namespace {

// Asks HideoutWork for level figures drawn from two master tables, MDearnessLevel and
// MDearnessLevelClothesQoro, and for the points the fountain has gathered. What a server reply
// would bring, the prince's level limit and the fountain's cycle, is set straight on the
// HideoutApiResponseManager singleton before the call that reads it. The clock stands at noon on
// 2026-06-10, and opening dates and refill times are measured against it. Tests whose result
// depends on a table's whole content empty that table first and again at the end.
class HideoutDearnessTest : public HideoutClockTest {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        at("2026-06-10 12:00:00");
    }
    void TearDown() override {
        HideoutClockTest::TearDown();
        PlatformUtils::resetForTests();
    }
    // Writes a row of the main table. The bonus grows with the level, 150 for each, and is read
    // back as hundredths of a percent: level 2 has 300, which shows as 3 percent.
    static void level(std::int64_t id, int lv, std::int64_t exp, const char* open) {
        MDearnessLevel row;
        row.dearnessLevelId = id;
        row.dearnessLevel = lv;
        row.totalExp = exp;
        row.openDate = open;
        row.dearnessQuestBonus = lv * 150;
        MDearnessLevelDao::updateEntity(row);
    }
};

TEST_F(HideoutDearnessTest, LevelsWithinTheLimitAndTheOpenedOnes) {
    EXPECT_EQ(HideoutWork::getLimitDearnessLevel(), 0); // nothing opened yet
    level(1, 1, 0, "2026-01-01 00:00:00");
    level(2, 2, 100, "2026-01-01 00:00:00");
    level(3, 3, 300, "2027-01-01 00:00:00");
    // The limit is the highest level already opened: level 3 opens in 2027, so it stays at 2.
    EXPECT_EQ(HideoutWork::getLimitDearnessLevel(), 2);
    // The reply's limit and the opening date are separate filters. The prince's list goes by the
    // limit of 3 and keeps all three rows; the other list goes by the opening date and drops level
    // 3.
    HideoutApiResponseManager::getInstance()->limitDearnessLevel = 3;
    EXPECT_EQ(getCurrentCharacterEnabledDearnessLevelList().size(), 3u); // the future row counts here
    EXPECT_EQ(getEnabledDearnessLevelList().size(), 2u);
    EXPECT_EQ(HideoutWork::getDearnessLevelRequiredPoint(3), 300);
    // A level found in neither table costs INT_MAX, not 0, so it cannot pass for one already
    // reached.
    EXPECT_EQ(HideoutWork::getDearnessLevelRequiredPoint(9), INT_MAX);
    // With a row for level 9 in the clothes table the same question finds its 900 points, though 9
    // is above the reply's limit of 3.
    MDearnessLevelClothesQoro extra;
    extra.dearnessLevelId = 9;
    extra.dearnessLevel = 9;
    extra.totalExp = 900;
    MDearnessLevelClothesQoroDao::updateEntity(extra);
    EXPECT_EQ(HideoutWork::getDearnessLevelRequiredPoint(9), 900);
    // The levels now start at 0, 100, 300 and 900 points, and the answer is the highest start not
    // above the points. So 99 is still level 1, exactly 100 is level 2, and 900 reaches level 9
    // from the clothes table.
    EXPECT_EQ(HideoutWork::getPointToDearnessLevel(99), 1);
    EXPECT_EQ(HideoutWork::getPointToDearnessLevel(100), 2);
    EXPECT_EQ(HideoutWork::getPointToDearnessLevel(900), 9);
    EXPECT_FLOAT_EQ(HideoutWork::getCharacterDearnessBonusPercent("nobody"), 0.f); // level 0: no row
}

// Clothes to choose raise a prince's limit by their group's value when the player owns the
// group; each such clothing of the prince adds, so a group reached twice adds twice.
TEST_F(HideoutDearnessTest, OwnedClothesGroupsRaiseThePrincesLimit) {
    // The sum runs over rows of all four tables, so leftovers from elsewhere would change it.
    // Called before the first row and again at the end.
    auto reset = [] {
        MHideoutPrinceClothesDao::getInstance()->resetEntities(nullptr, false, false);
        MHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
        MHideoutClothesGroupDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
    };
    reset();
    // The master row is always written; the account's row, which makes the group owned, only on
    // request.
    auto group = [](std::int64_t id, int add, bool owned) {
        MHideoutClothesGroup g;
        g.hideoutClothesGroupId = id;
        g.addLimitDearnessLevel = add;
        MHideoutClothesGroupDao::updateEntity(g);
        if (!owned) return;
        TAccountHideoutClothes mine;
        mine.accountId = 100001;
        mine.hideoutClothesGroupId = id;
        TAccountHideoutClothesDao::updateEntity(mine);
    };
    auto clothing = [](std::int64_t id, std::int64_t groupId) {
        MHideoutClothes c;
        c.hideoutClothesId = id;
        c.hideoutClothesGroupId = groupId;
        MHideoutClothesDao::updateEntity(c);
    };
    // Each call needs a key of its own: with a repeated key the later row would take the place of
    // the earlier one, and the same clothing could not be given to two princes.
    auto wears = [](const char* key, const char* prince, std::int64_t clothesId, ClothesType type) {
        MHideoutPrinceClothes row;
        row.hideoutPrinceClothesId = key;
        row.characterId = prince;
        row.hideoutClothesId = clothesId;
        row.clothesType = type;
        MHideoutPrinceClothesDao::updateEntity(row);
    };
    group(1, 2, true);  // owned, +2
    group(2, 5, false); // not owned
    group(3, 0, true);  // owned, adds nothing
    group(4, 1, true);  // owned, +1, worn only as night wear
    clothing(11, 1);
    clothing(12, 1);
    clothing(21, 2);
    clothing(31, 3);
    clothing(41, 4);
    wears("a", "c001", 11, ClothesType::Select);
    wears("b", "c001", 12, ClothesType::Select); // the same group again
    wears("c", "c001", 21, ClothesType::Select);
    wears("d", "c001", 31, ClothesType::Select);
    wears("e", "c001", 41, ClothesType::NightWear);
    wears("f", "c001", 99, ClothesType::Select); // no such clothing
    wears("g", "c002", 11, ClothesType::Select);
    // For c001, rows a and b add 2 each through group 1. Row c's group is not owned, d's adds 0, e
    // is not a Select row and f leads to no clothing, so the sum is 2 + 2 = 4. For c002 only row g
    // counts, which gives 2.
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c001"), 4);
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c002"), 2);
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("nobody"), 0);
    // Only the ownership rows go; princes, clothes and groups stay, so the 0 comes from ownership
    // alone.
    TAccountHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c001"), 0) << "nothing owned";
    reset();
}

// A level's points and bonus come from the main table's row when it has one within the
// prince's limit, else from the clothes table's row, else from neither.
TEST_F(HideoutDearnessTest, APrincesLevelReadsTheMainTableFirst) {
    // Level 7 below must be in neither table, and the other levels only where this test puts them.
    MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
    MDearnessLevelClothesQoroDao::getInstance()->resetEntities(nullptr, false, false);
    // The limit lies between the two main rows, so level 2 is within it and level 4 is past it.
    HideoutApiResponseManager::getInstance()->limitDearnessLevel = 3;
    level(2, 2, 100, "2026-01-01 00:00:00"); // bonus 300
    level(4, 4, 400, "2026-01-01 00:00:00"); // past the limit
    // The ids 12, 14 and 15 differ from the levels 2, 4 and 5, so a lookup by id instead of by
    // level would miss.
    auto extra = [](std::int64_t id, int lv, std::int64_t exp, int bonus) {
        MDearnessLevelClothesQoro row;
        row.dearnessLevelId = id;
        row.dearnessLevel = lv;
        row.totalExp = exp;
        row.dearnessQuestBonus = bonus;
        MDearnessLevelClothesQoroDao::updateEntity(row);
    };
    // Level 2 is in both tables; the 50 points and the bonus of 999 here must never show.
    extra(12, 2, 50, 999);
    extra(14, 4, 450, 125);
    extra(15, 5, 500, 250);
    // Level 2 takes both numbers from the main row: 100 points and 300 / 100 = 3 percent. Level 4
    // takes its 450 points from the clothes table, as the main row is past the limit, while its 6
    // percent is the main row's 4 * 150 = 600. Level 5 is only in the clothes table: 500 points
    // and 250 / 100 = 2.5 percent. Level 7 is nowhere: INT_MAX and 0.
    const struct {
        int level;
        std::int64_t points;
        float percent;
    } cases[] = {{2, 100, 3.f}, {4, 450, 6.f}, {5, 500, 2.5f}, {7, INT_MAX, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The bonus is asked for by character id and takes the level from this row, so the row has
        // to be rewritten before each case. The points are asked for by level and do not need it.
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        prince.dearnessLevel = c.level;
        TAccountHideoutPrinceDao::updateEntity(prince);
        EXPECT_EQ(HideoutWork::getDearnessLevelRequiredPoint(c.level), c.points);
        EXPECT_FLOAT_EQ(HideoutWork::getCharacterDearnessBonusPercent("c001"), c.percent);
    }
    TAccountHideoutPrinceDao::getInstance()->resetEntities(nullptr, false, false);
    MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
    MDearnessLevelClothesQoroDao::getInstance()->resetEntities(nullptr, false, false);
}

// The points are the whole cycles that have passed between the last refill and now. From 11:45 to
// 12:00 are 900 s, or 900000 ms, and 900000 / 300000 = 3.
TEST_F(HideoutDearnessTest, TheFountainRefillsByItsCycle) {
    TAccountHideout hideout;
    hideout.accountId = 100001;
    HideoutApiResponseManager* store = HideoutApiResponseManager::getInstance();
    // After 60 s no cycle of 300 s is complete, so the answer is 0. An empty time, a refill in the
    // future and a cycle of 0 or less give 0 too, never a negative number or a division by zero.
    const struct {
        const char* name;
        const char* lastAdd;
        std::int64_t cycleMs;
        std::int64_t points;
    } cases[] = {
        {"no refill yet", "", 300000, 0},
        {"900 s with .000", "2026-06-10 11:45:00.000+0900", 300000, 3},
        {"900 s without .000", "2026-06-10 11:45:00+0900", 300000, 3},
        {"60 s", "2026-06-10 11:59:00.000+0900", 300000, 0},
        {"cycle 0", "2026-06-10 11:45:00.000+0900", 0, 0},
        {"in the future", "2026-06-10 13:00:00.000+0900", 300000, 0},
        {"a negative cycle", "2026-06-10 11:45:00.000+0900", -300000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hideout.dearnessFountainLastAdd = c.lastAdd;
        TAccountHideoutDao::updateEntity(hideout);
        // The cycle is kept on the singleton, not in the account row, so both are set before each
        // call.
        store->recoveryCycleMilliSec = c.cycleMs;
        EXPECT_EQ(HideoutWork::getSimulatedDearnessFountainPoint(), c.points);
    }
    // A minute has 60000 ms, and 60000 / 20000 = 3 points.
    store->recoveryCycleMilliSec = 20000;
    EXPECT_EQ(HideoutWork::getDearnessFountainPointPerMinutes(), 3);
}

} // namespace
