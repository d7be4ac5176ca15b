// What a memory-piece feed costs and gives, which materials break the limit, and how many
// copies still add experience below the cap.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiEnhanceLogic.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"

namespace {

class MemopiEnhanceArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        master(501, 4, 1, 0, 4, 5);    // a picture piece
        master(502, 4, 0, 9, 0, 0);    // a material worth 9
        master(503, 3, 0, 0, 0, 0, 1); // a material that breaks any piece's limit
        // 100 at level 20, 50 more per level: 150 at 21, 600 at the cap of 30.
        for (int level = 20; level <= 35; ++level) {
            MCardLevelUpExp e;
            e.levelUpId = 1;
            e.cardLevel = level;
            e.totalExp = 100 + (level - 20) * 50;
            MCardLevelUpExpDao::updateEntity(e);
        }
    }
    void TearDown() override { clear(); }
    static void clear() {
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceLimitBreakSkillDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MCardLevelUpExpDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void master(std::int64_t id, int rare, int deckAssignType, int baseExp, int maxBreaks,
                       int perBreak, int subType = 0) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.deckAssignType = deckAssignType;
        m.levelUpId = 1;
        m.baseEnhanceExp = baseExp;
        m.maxLimitBreakCount = maxBreaks;
        m.limitBreakLevelUpCount = perBreak;
        m.enhanceSubType = subType;
        MMemoryPieceDao::updateEntity(m);
    }
    static void owned(std::int64_t userId, std::int64_t pieceId, int level, int maxLevel, int totalExp = 0,
                      int breaks = 0) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = userId;
        p.memoryPieceId = pieceId;
        p.memoryPieceLevel = level;
        p.maxMemoryPieceLevel = maxLevel;
        p.totalExp = totalExp;
        p.limitBreakCount = breaks;
        TUserMemoryPieceDao::updateEntity(p);
    }
};

TEST_F(MemopiEnhanceArithmeticTest, GoldExperienceBreaksAndLevels) {
    owned(1, 501, 20, 30, 100, 3); // base below its cap, 3 of 4 breaks
    owned(2, 502, 1, 1, 4);        // 4 x 0.4 + 9 = 10.6
    owned(3, 502, 5, 5, 4);
    owned(4, 501, 1, 30);      // a copy of the base
    owned(5, 503, 1, 1, 0, 2); // breaks any piece and carries 2 of its own
    owned(6, 501, 30, 30);     // a base at its cap
    EXPECT_EQ(MemopiEnhanceLogic::calcNeedGold(1, {2, 2, 3}), 100 * (3 * 20 + 7));
    EXPECT_EQ(MemopiEnhanceLogic::calcNeedGold(6, {2, 2, 3}), 25 * (3 * 30 + 7));
    EXPECT_EQ(MemopiEnhanceLogic::calcNeedGold(0, {2}), 0);
    EXPECT_EQ(MemopiEnhanceLogic::calcGetExp(1, {2, 3}), 20); // truncated per material, not 21
    EXPECT_EQ(MemopiEnhanceLogic::calcLimitBreakCount(1, {4, 4}), 1);
    EXPECT_EQ(MemopiEnhanceLogic::calcLimitBreakCount(6, {5}), 3);
    EXPECT_EQ(MemopiEnhanceLogic::calcLimitBreakCount(1, {2}), 0);
    EXPECT_EQ(MemopiEnhanceLogic::calcMaxLevel(1, 1), 35);
    EXPECT_EQ(MemopiEnhanceLogic::calcLevelUp(1, 30, 50), 21); // exactly enough for 21
    EXPECT_EQ(MemopiEnhanceLogic::calcLevelUp(1, 30, 49), 20);
    EXPECT_EQ(MemopiEnhanceLogic::calcLevelUpNeedExp(1, 30, 30, 550), -50); // surplus at the cap
    { // Levels without a row need nothing: a gap is climbed, and past the last row (35) the cap.
        MCardLevelUpExp gap;
        gap.levelUpId = 1;
        for (int missing : {22, 23}) {
            gap.cardLevel = missing;
            MCardLevelUpExpDao::deleteEntity(gap);
        }
        EXPECT_EQ(MemopiEnhanceLogic::calcLevelUp(1, 30, 150), 23); // 24 needs 300
        EXPECT_EQ(MemopiEnhanceLogic::calcLevelUp(1, 30, 200), 24);
        EXPECT_EQ(MemopiEnhanceLogic::calcLevelUp(1, 40, 1000), 40);
        for (int missing : {22, 23}) {
            gap.cardLevel = missing;
            gap.totalExp = 100 + (missing - 20) * 50;
            MCardLevelUpExpDao::updateEntity(gap);
        }
    }

    int current = 0, level = 0, maxLevel = 0, breaks = 0;
    std::int64_t gained = 0, next = 0;
    EXPECT_EQ(
        MemopiEnhanceLogic::simulateEnhance(1, {2, 3, 4}, current, level, maxLevel, gained, breaks, next),
        next);
    EXPECT_EQ(current, 20);
    EXPECT_EQ(gained, 20); // the copy of the base gives no experience
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(maxLevel, 35);
    EXPECT_EQ(level, 20);
    EXPECT_EQ(next, 150 - 120);

    // Copies worth adding: the target is the experience at the current cap (600 at 30).
    struct Case {
        float current;
        int copies, expected;
    } cases[] = {{580, 5, 2}, {580, 1, 1}, {600, 5, 0}, {700, 5, 0}, {580, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MemopiEnhanceLogic::getMaxNeededPieceMaterialCount(1, c.current, 2, c.copies), c.expected)
            << c.current << "/" << c.copies;
}

TEST_F(MemopiEnhanceArithmeticTest, GrownPiecesAndOwnedQueries) {
    owned(1, 501, 30, 30, 0, 4);
    owned(2, 501, 29, 30, 0, 4);
    owned(3, 502, 1, 1);
    owned(4, 502, 1, 1);
    owned(5, 999, 1, 1); // no master row
    EXPECT_TRUE(MemopiLimitBreakLogic::isMaxLimitBreak(std::int64_t{1}));
    EXPECT_FALSE(MemopiLimitBreakLogic::isMaxLimitBreak(std::int64_t{2}));
    EXPECT_FALSE(MemopiLimitBreakLogic::isMaxLimitBreak(std::int64_t{3})); // a material never is
    EXPECT_FALSE(MemopiLimitBreakLogic::isMaxLimitBreak(std::int64_t{77}));
    EXPECT_FALSE(MemopiLimitBreakLogic::isLimitBreakMaterial(TUserMemoryPieceDao::selectById(1),
                                                             TUserMemoryPieceDao::selectById(2)));

    EXPECT_EQ(MemopiLimitBreakLogic::findMaxLimitBreakCount(501), 0);
    for (int count : {0, 3, 1}) {
        MMemoryPieceLimitBreakSkill row;
        row.memoryPieceId = 501;
        row.limitBreakCount = count;
        MMemoryPieceLimitBreakSkillDao::updateEntity(row);
    }
    EXPECT_EQ(MemopiLimitBreakLogic::findMaxLimitBreakCount(501), 3);

    EXPECT_EQ(TUserMemoryPieceCustomDao::selectIdsAllMaterial(), (std::vector<std::int64_t>{502, 502, 999}));
    EXPECT_EQ(TUserMemoryPieceCustomDao::selectByRare(MEMORY_PIECE_RARITY_4, {502}).size(), 2u);
    EXPECT_TRUE(TUserMemoryPieceCustomDao::selectByRare(static_cast<MemoryPieceRarityType>(0), {})
                    .empty()); // the masterless row is left out
    EXPECT_EQ(TUserMemoryPieceCustomDao::selectCountByRare({MEMORY_PIECE_RARITY_4, MEMORY_PIECE_RARITY_3}),
              4);
    EXPECT_EQ(TUserMemoryPieceCustomDao::selectAllPiece().size(), 2u);
}

} // namespace
