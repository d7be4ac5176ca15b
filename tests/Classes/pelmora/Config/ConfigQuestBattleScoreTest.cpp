// The battle's special modes: score coefficients, stage scores, score attack and the
// quest-level flags read from the master data.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MScoreCoefficientDao.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"

namespace {

// The DAOs keep their rows in shared instances, so they are dropped after each test; a left-over
// coefficient would weigh in the next test's scores.
class ConfigQuestBattleScoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        MScoreCoefficientDao::destroyInstance();
        MQuestDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MQuestRootDao::destroyInstance();
    }
    // The parameter counts in ten-thousandths: 10000 weighs a statistic once, 15000 one and a half
    // times.
    static void coefficient(int id, int scoremode, int type, std::int64_t param) {
        MScoreCoefficient row;
        row.scoreCoefficientId = id;
        row.scoremodeId = scoremode;
        row.coefficientType = type;
        row.param = param;
        MScoreCoefficientDao::updateEntity(row);
    }
};

TEST_F(ConfigQuestBattleScoreTest, CoefficientsWeighDamageAndStageStatistics) {
    // 1000 damage × 15000 / 10000 = 1500.
    coefficient(1, 7, ConfigQuestBattle::COEFFICIENT_DAMAGE, 15000);
    coefficient(2, 8, ConfigQuestBattle::COEFFICIENT_DAMAGE, 3333);
    // Two rows for one score mode and type: the smaller id counts.
    coefficient(4, 7, ConfigQuestBattle::COEFFICIENT_MAX_CHAIN, 99999);
    // Stored after the row with id 4, so neither order of storing nor size of the weight explains
    // the choice: a chain of 4 scores 4 × 2 = 8.
    coefficient(3, 7, ConfigQuestBattle::COEFFICIENT_MAX_CHAIN, 20000);
    coefficient(5, 7, ConfigQuestBattle::COEFFICIENT_BOMB_USE, 5000);
    coefficient(6, 7, ConfigQuestBattle::COEFFICIENT_WEAK_ATTACK, 10000);

    ConfigQuestBattle battle;
    battle.scoreModeInfo.scoremodeId = 7;
    EXPECT_EQ(battle.calcScoreByDamage(1000), 1500);
    battle.scoreModeInfo.maxChain = 4;
    battle.scoreModeInfo.bombUseCnt = 3;
    battle.scoreModeInfo.weakAttackCnt = 2;
    battle.scoreModeInfo.useSkillCnt = 9; // no coefficient: weighs nothing
    EXPECT_EQ(battle.getMaxChainScore(), 8);
    EXPECT_EQ(battle.getBombUseScore(), 1); // 1.5 truncated
    EXPECT_EQ(battle.getUseSkillScore(), 0);
    // Each part is truncated before the parts are added: 8 for the chain, 1 for the bombs and 2
    // for the weak attacks.
    EXPECT_EQ(battle.getStageTotalScore(), 8 + 1 + 2);
    // Clears the stage statistics but not the mode, since the coefficients have to apply to the
    // next stage too.
    battle.resetStageScore();
    EXPECT_EQ(battle.getStageTotalScore(), 0);

    battle.scoreModeInfo.scoremodeId = 8;
    // 10 × 0.3333 = 3.333, cut to 3.
    EXPECT_EQ(battle.calcScoreByDamage(10), 3);
    EXPECT_EQ(ConfigQuestBattle::getScoreCoefficientParam(9, ConfigQuestBattle::COEFFICIENT_DAMAGE), 0);

    // A weight past the 64-bit range stops at its limit, either way.
    coefficient(7, 10, ConfigQuestBattle::COEFFICIENT_DAMAGE, 1000000000000000LL);
    // The weight is 10^15 / 10^4 = 10^11, so 10^8 damage would give 10^19, beyond the 64-bit limit
    // of about 9.22 × 10^18; the negative weight does the same at the lower end.
    coefficient(8, 11, ConfigQuestBattle::COEFFICIENT_DAMAGE, -1000000000000000LL);
    battle.scoreModeInfo.scoremodeId = 10;
    EXPECT_EQ(battle.calcScoreByDamage(100000000), std::numeric_limits<std::int64_t>::max());
    battle.scoreModeInfo.scoremodeId = 11;
    EXPECT_EQ(battle.calcScoreByDamage(100000000), std::numeric_limits<std::int64_t>::min());
    // A stage score at the limit with another one on top: the total stays at the limit.
    coefficient(9, 10, ConfigQuestBattle::COEFFICIENT_RECOVERY, 1000000000000000LL);
    coefficient(10, 10, ConfigQuestBattle::COEFFICIENT_BOMB_USE, 10000);
    battle.scoreModeInfo.scoremodeId = 10;
    // Recovery alone already reaches the limit, and the 5 points for the bombs would then wrap the
    // sum to a negative number if the addition did not stop there as well.
    battle.setRecoveryPoint(100000000);
    battle.setBombUseCnt(5);
    EXPECT_EQ(battle.getStageTotalScore(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ConfigQuestBattleScoreTest, ScoreAttackTotalsAndContinues) {
    // The flag isScoreAttack is not set here, so damage and turns are ignored altogether.
    ConfigQuestBattle outside;
    outside.addScoreAttackDamage(500, 50);
    outside.addScoreAttackTurnCount(2);
    EXPECT_EQ(outside.maxDamage, 0);
    EXPECT_EQ(outside.totalDamage, 0);
    EXPECT_EQ(outside.turnCount, 0);

    ConfigQuestBattle battle;
    battle.isScoreAttack = true;
    for (auto [damage, points] : {std::pair{500, 50}, {800, 80}, {300, 30}})
        battle.addScoreAttackDamage(damage, points);
    // The largest single hit is kept even though a smaller one came last, while the total adds the
    // points and not the damage: 50 + 80 + 30 = 160.
    EXPECT_EQ(battle.maxDamage, 800);
    EXPECT_EQ(battle.totalDamage, 160);
    // Continuing drops the points gathered so far and stops further ones from counting; the
    // largest hit is still tracked, so 900 is recorded but its 90 points are not.
    battle.setScoreAttackContinued();
    battle.addScoreAttackDamage(900, 90);
    EXPECT_EQ(battle.maxDamage, 900);
    EXPECT_EQ(battle.totalDamage, 0);
}

TEST_F(ConfigQuestBattleScoreTest, ScoreAttackFormula) {
    struct Case {
        std::int64_t total;
        int stages, turns, maxDamage;
        std::int64_t score;
    };
    // The stages per turn enter as a cube: 3 stages in 1 turn give 1000 × (1 + 27) = 28000, and 2
    // stages in 2 turns count as 1. The sum is cut to a whole number at the end, 2102.4 to 2102.
    const Case cases[] = {
        // No turns counts as one: 1000 × (1 + 1 + 1/10000) for a largest hit of 100.
        {1000, 1, 0, 100, 2000},     {1000, 2, 2, 100, 2000}, {1000, 3, 1, 1, 28000}, // ln 1 = 0
        {1000, 1, 1, 0, 2000},     // no hit at all weighs nothing for its size
        {1000, 1, 1, 10000, 2102}, // (ln 10000 / ln 100)^10 = 1024: +0.1024
        {10000, 1, 1, 10000, 21024},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreAttackLogic::calcTotalScore(c.total, c.stages, c.turns, c.maxDamage), c.score)
            << c.total << " " << c.stages << " " << c.turns << " " << c.maxDamage;
}

TEST_F(ConfigQuestBattleScoreTest, QuestFlagsAndDirections) {
    MQuestGroup group;
    group.questGroupId = 101;
    group.continueEnableFlg = 1;
    group.unquitableFlg = 1;
    // The part number takes two lookups, from the group to its root and from the root to partNo,
    // so both rows are needed.
    group.questRootId = 5;
    MQuestGroupDao::updateEntity(group);
    MQuestRoot root;
    root.questRootId = 5;
    root.partNo = 2;
    MQuestRootDao::updateEntity(root);

    ConfigQuestBattle battle;
    battle.questGroupId = 101;
    EXPECT_TRUE(battle.isContinueEnableQuest());
    EXPECT_TRUE(battle.isUnquitableQuest());
    EXPECT_FALSE(battle.isUndefeatableQuest());
    EXPECT_EQ(battle.getQuestRootPartNo(), 2);
    // With the group gone the chain to the root breaks too, and the part number reads 0.
    battle.questGroupId = 999; // no such group: every flag off
    EXPECT_FALSE(battle.isContinueEnableQuest());
    EXPECT_EQ(battle.getQuestRootPartNo(), 0);

    struct Case {
        int direction;
        bool twelfthFirst, twelfthAny, sd, partTwoLast, partTwoBarrier;
    };
    // Direction 100 is the first of the twelfth battles and answers both questions; 101 answers
    // only the one that does not ask for the first.
    const Case cases[] = {
        {0, false, false, false, false, false},  {1, false, false, true, false, false},
        {100, true, true, false, false, false},  {101, false, true, false, false, false},
        {201, false, false, false, true, false}, {202, false, false, false, false, true},
    };
    // The same quest row is overwritten on each pass, so the battle has to read the direction anew
    // from the DAO; a value remembered from the pass before would fail.
    for (const Case& c : cases) {
        MQuest quest;
        quest.questId = 1001;
        quest.directionType = c.direction;
        MQuestDao::updateEntity(quest);
        battle.questId = 1001;
        EXPECT_EQ(battle.isTwelfthLastBossBattle(true), c.twelfthFirst) << c.direction;
        EXPECT_EQ(battle.isTwelfthLastBossBattle(false), c.twelfthAny) << c.direction;
        EXPECT_EQ(battle.isSDCharaMonsterBattle(), c.sd) << c.direction;
        EXPECT_EQ(battle.isSDCharaMonsterByPartTwoLastBattle(), c.partTwoLast) << c.direction;
        EXPECT_EQ(battle.isSDCharaMonsterByPartTwoBarrierLastBattle(), c.partTwoBarrier) << c.direction;
    }
}

TEST_F(ConfigQuestBattleScoreTest, TargetMarkByStage) {
    ConfigQuestBattle battle;
    for (int targeting : {0, 1}) {
        // Targeting type 0 shows the mark and 1 hides it. The stage list takes its own reference,
        // so the one from new is released and the battle remains the owner.
        auto* stage = new ConfigQuestBattle::StageInfo({}, targeting);
        battle.configStage.emplace_back(stage);
        stage->release();
    }
    EXPECT_TRUE(battle.isTargetMarkEnabled(0));
    EXPECT_FALSE(battle.isTargetMarkEnabled(1));
    EXPECT_FALSE(battle.isTargetMarkEnabled(2)); // the number of stages
    // Indexes on either side of the stage list answer false instead of reading outside it.
    EXPECT_FALSE(battle.isTargetMarkEnabled(-1));
}

} // namespace
