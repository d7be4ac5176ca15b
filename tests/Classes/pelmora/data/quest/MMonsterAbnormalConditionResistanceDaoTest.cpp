// The resistance lookup walks a monster's numbered rows and stops at the first gap; a
// reset from the server's table format keeps the first row of a repeated key.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"

namespace {

class MMonsterAbnormalConditionResistanceDaoTest : public ::testing::Test {
protected:
    void TearDown() override {
        MMonsterAbnormalConditionResistanceDao::destroyInstance();
        MMonsterAbnormalConditionEffectDao::destroyInstance();
    }
    void reset(const char* json) {
        cJSON* doc = cJSON_Parse(json);
        ASSERT_NE(doc, nullptr);
        MMonsterAbnormalConditionResistanceDao::getInstance()->resetEntities(doc, false, false);
        cJSON_Delete(doc);
    }
};

TEST_F(MMonsterAbnormalConditionResistanceDaoTest, ResistanceRunsUntilTheFirstMissingSeqNo) {
    reset(R"({"meta":["monsterId","seqNo","abnormalCondition"],)"
          R"("records":[["9001",1,"2"],["9001",2,"1"],["9002",1,"2"],["9002",3,"1"],)"
          R"(["9003",1,"1"],["9003",1,"2"]]})");
    const struct {
        long long monster;
        int type;
        bool resists;
    } cases[] = {
        {9001, 1, true},                    // second row
        {9001, 3, false},                   // no such row
        {9002, 1, false},                   // behind the gap at seqNo 2
        {9003, 1, true},                    // the repeated key kept its first row
        {9003, 2, false}, {9999, 1, false}, // no rows at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(MMonsterAbnormalConditionResistanceDao::isByAbnormalType(c.monster,
                                                                           AbnormalConditionType(c.type)),
                  c.resists)
            << c.monster << " " << c.type;
    EXPECT_EQ(MMonsterAbnormalConditionResistanceDao::countAll(), 5);
}

TEST_F(MMonsterAbnormalConditionResistanceDaoTest, AnAbsentEffectRowHasNoLayouts) {
    const MMonsterAbnormalConditionEffect& row =
        MMonsterAbnormalConditionEffectDao::selectById(1, AbnormalConditionType(1));
    EXPECT_TRUE(row.successEffectCcb.empty());
    EXPECT_TRUE(row.errorEffectCcb.empty());
    cJSON* doc = cJSON_Parse(
        R"({"id":"1","abnormalCondition":"1","successEffectCcb":"ccbi/a","errorEffectCcb":"ccbi/b"})");
    MMonsterAbnormalConditionEffect read;
    read.setup(doc);
    cJSON_Delete(doc);
    MMonsterAbnormalConditionEffectDao::updateEntity(read);
    EXPECT_EQ(MMonsterAbnormalConditionEffectDao::selectById(1, AbnormalConditionType(1)).errorEffectCcb,
              "ccbi/b");
}

} // namespace
