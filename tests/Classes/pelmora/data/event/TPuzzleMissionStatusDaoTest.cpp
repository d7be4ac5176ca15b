// The player's mission progress is keyed by player and mission together, and a load always
// replaces the whole table, whatever flags the load carries.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include "Classes/pelmora/data/event/TPuzzleMissionStatusDao.h"

namespace {

// Feeds JSON tables to the mission status DAO and reads them back through its static lookups.
// load() parses the text, passes the tree with the two flags to resetEntities() and frees the
// tree, so the lookups that follow run without it. TearDown() destroys the instance, which keeps
// rows from reaching the next test.
class TPuzzleMissionStatusDaoTest : public ::testing::Test {
protected:
    void TearDown() override { TPuzzleMissionStatusDao::destroyInstance(); }
    static void load(const char* json, bool update, bool del) {
        cJSON* table = cJSON_Parse(json);
        // A failed assertion leaves only load(), not the test that called it; the test goes on
        // with whatever the table held before.
        ASSERT_NE(table, nullptr);
        TPuzzleMissionStatusDao::getInstance()->resetEntities(table, update, del);
        cJSON_Delete(table);
    }
};

TEST_F(TPuzzleMissionStatusDaoTest, ARowIsFoundOnlyWhenPlayerAndMissionBothMatch) {
    load(R"({"meta":["accountId","puzzleMissionId","progress","status"],
             "records":[["6",40,"500",1],["7",41,"900",2]]})",
         false, false);
    // The rows are 6/40 and 7/41, so 7/40 takes one half from each. A lookup that compared only
    // one half of the key would find a row.
    EXPECT_FALSE(TPuzzleMissionStatusDao::isById(7, 40));
    const TPuzzleMissionStatus& none = TPuzzleMissionStatusDao::selectById(7, 40);
    EXPECT_EQ(none.progress, 0);
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(TPuzzleMissionStatusDao::selectById(7, 41).progress, 900);
}

TEST_F(TPuzzleMissionStatusDaoTest, EveryLoadReplacesTheTableWhateverItsFlags) {
    const char* first = R"({"meta":["accountId","puzzleMissionId","progress","status"],
                           "records":[["7",40,"500",1],["7",41,"900",2]]})";
    const char* second = R"({"meta":["accountId","puzzleMissionId","progress","status"],
                            "records":[["7",41,"950",2]]})";
    // Loading the first table again before each of the four flag pairs puts mission 40 back. A
    // merge would then leave two rows, while a replacement leaves one.
    for (bool update : {false, true}) {
        for (bool del : {false, true}) {
            load(first, false, false);
            load(second, update, del);
            EXPECT_EQ(TPuzzleMissionStatusDao::countAll(), 1) << update << del;
            EXPECT_FALSE(TPuzzleMissionStatusDao::isById(7, 40)) << update << del;
            EXPECT_EQ(TPuzzleMissionStatusDao::selectById(7, 41).progress, 950) << update << del;
        }
    }
}

} // namespace
