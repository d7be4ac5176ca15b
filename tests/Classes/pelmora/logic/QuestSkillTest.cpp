#include "Classes/pelmora/logic/QuestSkill.h"

#include "tests/support/SkillCorrections.h"
#include <gtest/gtest.h>

// Records compared field by field, as the tables read back from the resume data are (found by
// argument lookup, so at namespace scope).
bool operator==(const QuestSkill::SkillCorrectInfo& a, const QuestSkill::SkillCorrectInfo& b) {
    return a.skillType == b.skillType && a.skillEffectId == b.skillEffectId && a.targetKind == b.targetKind &&
           a.attrList == b.attrList && a.val == b.val && a.chain == b.chain && a.rangeVal == b.rangeVal &&
           a.rangeType == b.rangeType && a.countTurn == b.countTurn && a.countStage == b.countStage &&
           a.countTurnCheckType == b.countTurnCheckType && a.params == b.params &&
           a.monsterIds == b.monsterIds;
}

namespace {
using SkillCorrectInfo = QuestSkill::SkillCorrectInfo;

SkillCorrectInfo record(int type, int kind, int val) {
    SkillCorrectInfo r;
    r.skillType = type;
    r.targetKind = kind;
    r.val = val;
    return r;
}
} // namespace

TEST(QuestSkillTest, CorrectAddsPositivesAndMultipliesTheRest) {
    struct Case {
        std::vector<int> vals;
        int expected;
        int withoutOne;
    };
    const Case cases[] = {
        {{}, 1000, 0},
        {{20, 30}, 1500, 500},
        {{20, 30, -50}, 750, 250},
        {{20, 30, -50, 0}, 750, 250}, // a zero multiplies by one
        {{-50, -20}, 400, 0},
    };
    for (const Case& c : cases) {
        SkillCorrectTable table;
        int type = 1;
        for (int v : c.vals) {
            table[3][type] = record(type, 0, v);
            ++type;
        }
        table[3][99] = record(99, 2, 500); // another kind never counts
        EXPECT_EQ(QuestSkill::correct(1000, 0, table), c.expected) << c.vals.size();
        EXPECT_EQ(QuestSkill::correctWithoutOne(1000, 0, table), c.withoutOne) << c.vals.size();
    }
}

TEST(QuestSkillTest, CountDownByTurnPhaseAndStage) {
    // Each row: start countTurn/countStage/checkType, the step, then what is left and
    // whether the record still counts.
    enum Step { kTurn, kPhase, kStage };
    struct Case {
        int turn, stage, check;
        Step step;
        int turnAfter, stageAfter;
        bool active;
    };
    const Case cases[] = {
        {1, 9999, 0, kTurn, 0, 9999, false},
        {1, 9999, 1, kTurn, 1, 9999, true},
        {1, 9999, 1, kPhase, 0, 9999, false},
        {1, 9999, 0, kPhase, 1, 9999, true},
        {1, 9999, 2, kTurn, 1, 9999, true},
        {1, 9999, 2, kPhase, 1, 9999, true},
        {9999, 9999, 0, kTurn, 9998, 9999, true}, // unlimited counts down like any number
        {3, 1, 0, kStage, 3, 0, false},
        {3, 9999, 0, kStage, 3, 9998, true},
        {0, 5, 0, kTurn, 0, 5, false}, // a run-out record stays, inactive
    };
    for (const Case& c : cases) {
        SkillCorrectTable table;
        SkillCorrectInfo r = record(7, 0, 10);
        r.countTurn = c.turn;
        r.countStage = c.stage;
        r.countTurnCheckType = c.check;
        table[5][7] = r;
        if (c.step == kTurn) QuestSkill::execByTurn(table);
        if (c.step == kPhase) QuestSkill::execByEndPlayerPhase(table);
        if (c.step == kStage) QuestSkill::execByStage(table);
        ASSERT_EQ(table[5].count(7), 1u);
        EXPECT_EQ(table[5][7].countTurn, c.turnAfter) << c.turn << "/" << c.check << "/" << c.step;
        EXPECT_EQ(table[5][7].countStage, c.stageAfter);
        EXPECT_EQ(QuestSkill::hasTargetKind(table, 0), c.active) << c.turn << "/" << c.check << "/" << c.step;
    }
}

TEST(QuestSkillTest, RemoveSwitchesOffActiveRecordsOfTheKindOnly) {
    SkillCorrectTable table;
    table[0][1] = record(1, 8, -10);
    table[3][2] = record(2, 8, -20);
    table[3][3] = record(3, 0, 50);
    SkillCorrectInfo spent = record(4, 8, -30);
    spent.countTurn = 0;
    spent.countStage = 4;
    table[9][4] = spent;

    QuestSkill::removeByTargetKindWithSlotKind(table, 8, 16); // outside the 16 slots
    EXPECT_TRUE(testsupport::inForce(table[0][1]));
    QuestSkill::removeByTargetKindWithSlotKind(table, 8, 3);
    EXPECT_FALSE(testsupport::inForce(table[3][2]));
    EXPECT_TRUE(testsupport::inForce(table[0][1]));
    QuestSkill::removeByTargetKind(table, 8);
    EXPECT_EQ(table[0][1].countTurn, 0);
    EXPECT_EQ(table[0][1].countStage, 0);
    EXPECT_EQ(table[9][4].countStage, 4); // inactive ones are left as they were
    EXPECT_TRUE(testsupport::inForce(table[3][3]));
}

TEST(QuestSkillTest, AttributeLookups) {
    SkillCorrectTable table;
    SkillCorrectInfo a = record(1, 8, -10);
    a.attrList = {3, 1};
    SkillCorrectInfo b = record(2, 8, -10);
    b.attrList = {1, 9999};
    table[0][1] = a;
    table[3][2] = b;
    EXPECT_EQ(QuestSkill::getAttrListByTargetKind(table, 8), (std::vector<std::int32_t>{1, 3, 9999}));
    EXPECT_EQ(QuestSkill::getAttrByTargetKind(table, 8), 1);
    table[4][5] = record(5, 8, -10); // the last one has no attributes
    EXPECT_EQ(QuestSkill::getAttrByTargetKind(table, 8), -1);
    EXPECT_EQ(QuestSkill::getAttrByTargetKind(table, 36), 0);
}

TEST(QuestSkillTest, ResumeDataRoundTripKeepsEveryField) {
    SkillCorrectTable table;
    SkillCorrectInfo r = record(38, 12, 50);
    r.skillEffectId = 613;
    r.attrList = {2, 9999};
    r.chain = 4;
    r.rangeVal = 80;
    r.rangeType = 1;
    r.countTurn = 3;
    r.countStage = 0; // inactive records are saved too
    r.countTurnCheckType = 1;
    r.params = {1, -7};
    r.monsterIds = {5000000001LL, 9001};
    table[15][38] = r;
    table[0][35] = record(35, 0, 20);

    const engine::Value saved = QuestSkill::putBack(table);
    ASSERT_EQ(saved.asValueVector().size(), 16u);
    EXPECT_EQ(saved.asValueVector()[15]
                  .asValueMap()
                  .at("38")
                  .asValueMap()
                  .at("monsterIds")
                  .asValueVector()[0]
                  .asString(),
              "5000000001");

    SkillCorrectTable back;
    back[2][1] = record(1, 0, 1); // replaced by the saved (empty) map of slot 2
    QuestSkill::loadFromData(saved, back);
    EXPECT_EQ(back, table);
}

TEST(QuestSkillTest, ResumeDataDefaultsForMissingKeys) {
    engine::ValueMap entry{{"skillType", 8}, {"targetKind", 8},    {"val", -20},
                           {"countTurn", 2}, {"countStage", 9999}, {"attr", 2}};
    engine::ValueMap slot{{"8", engine::Value(entry)},
                          {"x", engine::Value(engine::ValueMap{})},
                          {"4294967305", engine::Value(entry)}}; // past 32 bits: skipped, not type 9
    SkillCorrectTable table;
    table[1][5] = record(5, 0, 10); // slot 1 is beyond the data: kept
    QuestSkill::loadFromData(engine::Value(engine::ValueVector{engine::Value(slot)}), table);
    ASSERT_EQ(table[0].count(8), 1u);
    EXPECT_EQ(table[0][8].countTurnCheckType, 0);
    EXPECT_EQ(table[0][8].attrList, (std::vector<std::int32_t>{2}));
    ASSERT_EQ(table[0].count(0), 1u); // a key that is no number reads 0; all its counts read 0
    EXPECT_FALSE(testsupport::inForce(table[0][0]));
    EXPECT_EQ(table[1].count(5), 1u);
    EXPECT_EQ(table[0].count(9), 0u);
    EXPECT_EQ(table[0].size(), 2u);
}

// The seal count shown is the longest of the kind's active records; the effect played is the
// last active one's in table order. Spent records and other kinds never count.
TEST(QuestSkillTest, TurnCountAndEffectIdOfAKind) {
    SkillCorrectTable table;
    EXPECT_EQ(QuestSkill::getCountTurnByTargetKind(table, 13), 0);
    EXPECT_EQ(QuestSkill::getSkillEffectIdByTargetKind(table, 13), 0);
    auto seal = [](int type, int turns, int effect) {
        SkillCorrectInfo r = record(type, 13, 0);
        r.countTurn = turns;
        r.skillEffectId = effect;
        return r;
    };
    table[3][2] = seal(2, 4, 702);
    table[0][9] = seal(9, 2, 701);
    table[9][1] = seal(1, 0, 709); // spent: neither its turns nor its effect
    table[5][3] = record(3, 16, 0);
    table[5][3].countTurn = 8; // another kind
    EXPECT_EQ(QuestSkill::getCountTurnByTargetKind(table, 13), 4);
    EXPECT_EQ(QuestSkill::getSkillEffectIdByTargetKind(table, 13), 702);
    table[3][2].countTurn = 0;
    EXPECT_EQ(QuestSkill::getCountTurnByTargetKind(table, 13), 2);
    EXPECT_EQ(QuestSkill::getSkillEffectIdByTargetKind(table, 13), 701);
}
