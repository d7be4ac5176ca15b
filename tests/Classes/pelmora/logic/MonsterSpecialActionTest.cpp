/*
 * Feeds lists of rows, keyed as in a server reply, into a MonsterSpecialAction and checks what its
 * lookups return for a monster id. setupMonsterActionInfo has to run first, because the lookups
 * and the putBack methods work from the tables it fills. The action row, the probability row for
 * an HP rate and the starting skill are each chosen by their own rule, with a default when the
 * monster has no row. The putBack methods turn the tables into lists that setup can read again.
 * Each test builds its own objects, so no state passes between them.
 */
#include "Classes/pelmora/logic/MonsterSpecialAction.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Names the type outright, so that a braced list of pairs inside a ValueVector becomes one map
// value.
engine::Value row(engine::ValueMap m) {
    return engine::Value(std::move(m));
}
} // namespace

TEST(MonsterSpecialActionTest, LookupsByMonster) {
    MonsterSpecialAction tables;
    // Ids arrive both as text ("9001") and as numbers (9002), and the lookups must find either.
    // The probability rows are listed as 100, 20, 50 on purpose, so the right row cannot be found
    // by position.
    tables.setupMonsterActionInfo(engine::ValueMap{
        {"monsterActionList",
         engine::ValueVector{row({{"monsterId", "9001"}, {"actionCount", 2}, {"skill1Id", "77"}}),
                             row({{"monsterId", "9001"}, {"actionCount", 5}}), row({{"monsterId", 9002}})}},
        {"monsterActionPatternProbList",
         engine::ValueVector{row({{"monsterId", "9001"}, {"hpCondition", 100}, {"skill1Prob", 10}}),
                             row({{"monsterId", "9001"}, {"hpCondition", 20}, {"skill1Prob", 30}}),
                             row({{"monsterId", "9001"}, {"hpCondition", 50}, {"skill1Prob", 20}})}},
        {"monsterActionPriorityList",
         engine::ValueVector{
             row({{"monsterId", "9001"}, {"spotType", 0}, {"spotCondition", 3}, {"priority", 99}}),
             row({{"monsterId", "9001"},
                  {"spotType", 0},
                  {"spotCondition", 0},
                  {"priority", 5},
                  {"skillId", "1"}}),
             row({{"monsterId", "9001"},
                  {"spotType", 0},
                  {"spotCondition", 0},
                  {"priority", 9},
                  {"skillId", "2"}})}},
    });
    EXPECT_EQ(tables.findMonsterAction(9001).actionCount, 2); // the first row wins
    // The keys count from 1 and the array from 0, so skill1Id lands in place 0.
    EXPECT_EQ(tables.findMonsterAction(9001).skillIds[0], 77);
    EXPECT_EQ(tables.findMonsterAction(9002).actionCount, 0); // a row without the key reads 0
    EXPECT_EQ(tables.findMonsterAction(1).actionCount, 1);    // no row: the default

    // The chosen row has the lowest condition that is not below the HP rate: 80 passes over 50 and
    // takes 100, exactly 50 takes 50, and 10 takes 20. Rates outside the range still get a row: -5
    // takes the lowest, 20, and 130 takes the highest, 100.
    struct Case {
        int hpRate, hpCondition;
    };
    for (const Case& c :
         {Case{80, 100}, Case{50, 50}, Case{10, 20}, Case{0, 20}, Case{-5, 20}, Case{130, 100}})
        EXPECT_EQ(tables.findMonsterActionPatternProb(9001, c.hpRate).hpCondition, c.hpCondition) << c.hpRate;
    EXPECT_EQ(tables.findMonsterActionPatternProb(1, 50).skillProbs[0], 0);

    // The row with priority 99 does not compete, because its spotCondition is 3 and not 0. Of the
    // two remaining rows 9 beats 5, which gives skill 2.
    EXPECT_EQ(tables.findMonsterActionPriorityStartSkill(9001).skillId, 2);
    EXPECT_EQ(tables.findMonsterActionPriorityStartSkill(1).priority, 0);
}

// Each action of a monster pushes its own steps into one enemy turn: a reply's count is bounded.
TEST(MonsterSpecialActionTest, ActionCountIsBoundedWhenRead) {
    struct Case {
        int count, read;
    };
    // The count is held between 0 and 10: 10 passes unchanged, 11 and the largest int become 10,
    // and -4 becomes 0.
    for (const Case& c : {Case{3, 3}, Case{10, 10}, Case{11, 10}, Case{2147483647, 10}, Case{-4, 0}}) {
        MonsterSpecialAction tables;
        tables.setupMonsterActionInfo(
            engine::ValueMap{{"monsterActionList",
                              engine::ValueVector{row({{"monsterId", "9001"}, {"actionCount", c.count}})}}});
        EXPECT_EQ(tables.findMonsterAction(9001).actionCount, c.read) << c.count;
    }
}

TEST(MonsterSpecialActionTest, SavedFormKeepsLongIds) {
    MonsterSpecialAction tables;
    // The ids are chosen to break in a narrower type. 4294967297 is 2^32 + 1 and would shrink to 1
    // in 32 bits, and 9000000000000000001 would lose its last digit in a double.
    tables.setupMonsterActionInfo(engine::ValueMap{
        {"monsterActionList",
         engine::ValueVector{
             row({{"monsterId", "5000000001"}, {"actionCount", 1}, {"skill7Id", "9000000000000000001"}})}},
        {"monsterActionPriorityList", engine::ValueVector{row({{"monsterActionSpotId", "4294967297"},
                                                               {"monsterId", "5000000001"},
                                                               {"voiceId", "12"},
                                                               {"cutinImage", "ci.png"},
                                                               {"skillEffectFile", "eff_10001"}})}},
    });
    MonsterSpecialAction back;
    // The saved lists go back in under the same keys the reply uses, so one reader serves both.
    // The probability list was never filled and must survive the trip as an empty one.
    back.setupMonsterActionInfo(
        engine::ValueMap{{"monsterActionList", tables.putBackMonsterActionList()},
                         {"monsterActionPatternProbList", tables.putBackMonsterActionPatternProbList()},
                         {"monsterActionPriorityList", tables.putBackMonsterActionPriorityList()}});
    EXPECT_EQ(back.findMonsterAction(5000000001LL).skillIds[6], 9000000000000000001LL);
    const auto priorities = back.getMonsterActionPriorityList();
    ASSERT_EQ(priorities.size(), 1u);
    EXPECT_EQ(priorities[0].monsterActionSpotId, 4294967297LL);
    EXPECT_EQ(priorities[0].voiceId, 12);
    EXPECT_EQ(priorities[0].skillEffectFile, "eff_10001");
    // Saving the restored tables again must give the same list, so repeated saving and loading
    // does not change the rows.
    EXPECT_EQ(back.putBackMonsterActionList(), tables.putBackMonsterActionList());
}

TEST(MonsterSpecialActionTest, StartSkillTieGoesToTheFirstListed) {
    // Enough rows that an unordered sort would move equal priorities about.
    engine::ValueVector priorities;
    // Rows with i % 3 == 1 get priority 2 and the other 27 share 7. The first row, i = 0, is one
    // of those 27 and carries skill 1, so only a choice that keeps the listed order among equals
    // returns 1.
    for (int i = 0; i < 40; ++i)
        priorities.push_back(row({{"monsterId", "9001"},
                                  {"spotType", 0},
                                  {"spotCondition", 0},
                                  {"priority", i % 3 == 1 ? 2 : 7},
                                  {"skillId", std::to_string(i + 1)}}));
    MonsterSpecialAction tables;
    tables.setupMonsterActionInfo(engine::ValueMap{{"monsterActionPriorityList", priorities}});
    EXPECT_EQ(tables.findMonsterActionPriorityStartSkill(9001).skillId, 1);
}
