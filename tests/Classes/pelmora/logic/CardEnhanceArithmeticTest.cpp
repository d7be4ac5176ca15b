// What a training feed costs and gives: gold, experience truncated per material,
// capped limit breaks, the level reached and the experience still missing.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardEnhanceLogic.h"

namespace {

class CardEnhanceArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardLevelUpExpDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void master(std::int64_t cardId, int attr, int baseEnhanceExp = 0, int maxBreaks = 4) {
        MCard m;
        m.cardId = cardId;
        m.attr = attr;
        m.rare = 5;
        m.deckAssignType = 1;
        m.maxCardLevel = 10;
        m.levelUpId = 1;
        m.limitBreakLevelUpId = 2;
        m.maxLimitBreakCount = maxBreaks;
        m.limitBreakLevelUpCount = 5;
        m.baseEnhanceExp = baseEnhanceExp;
        MCardDao::updateEntity(m);
    }
    static void owned(std::int64_t userCardId, std::int64_t cardId, int level, int maxLevel, int totalExp = 0,
                      int breaks = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = level;
        c.maxCardLevel = maxLevel;
        c.totalExp = totalExp;
        c.limitBreakCount = breaks;
        TUserCardDao::updateEntity(c);
    }
    static void curve(int levelUpId, int level, int totalExp) {
        MCardLevelUpExp e;
        e.levelUpId = levelUpId;
        e.cardLevel = level;
        e.totalExp = totalExp;
        MCardLevelUpExpDao::updateEntity(e);
    }
};

TEST_F(CardEnhanceArithmeticTest, GoldByLevelUnits) {
    master(10001, 1);
    owned(1, 10001, 10, 10); // at its cap
    owned(2, 10001, 10, 15);
    owned(11, 10001, 1, 10);
    owned(12, 10001, 3, 10);
    struct Case {
        std::int64_t base;
        std::vector<std::int64_t> materials;
        std::int64_t gold;
    } cases[] = {{1, {11, 12}, 600}, {2, {11, 12}, 2400}, {2, {}, 0}, {0, {11}, 0}, {2, {11, 11}, 2200}};
    for (const Case& c : cases)
        EXPECT_EQ(CardEnhanceLogic::calcNeedGold(c.base, c.materials), c.gold) << c.base;
}

TEST_F(CardEnhanceArithmeticTest, ExperienceTruncatesPerMaterial) {
    master(10001, 1);
    master(20001, 2, 9);
    master(30001, 1, 9);
    owned(1, 10001, 1, 10);
    owned(11, 20001, 1, 10, 4); // 4 x 0.4 + 9 = 10.6
    owned(12, 30001, 1, 10, 4); // same attribute: 15.9
    EXPECT_EQ(CardEnhanceLogic::calcGetExp(1, {11, 11}), 20);
    EXPECT_EQ(CardEnhanceLogic::calcGetExp(1, {12}), 15);
    EXPECT_EQ(CardEnhanceLogic::calcGetExp(1, {11, 12}), 25);
    EXPECT_EQ(CardEnhanceLogic::calcGetExp(0, {11}), 0);
}

TEST_F(CardEnhanceArithmeticTest, LimitBreaksStopAtTheMasterMaximum) {
    master(10001, 1);
    owned(1, 10001, 5, 10, 0, 3);
    owned(2, 10001, 5, 10, 0, 0);
    owned(11, 10001, 1, 10);
    owned(12, 10001, 1, 10, 0, 1); // carries its own break over
    EXPECT_EQ(CardEnhanceLogic::calcLimitBreakCount(1, {11, 11}), 1);
    EXPECT_EQ(CardEnhanceLogic::calcLimitBreakCount(2, {11, 12}), 3);
    EXPECT_EQ(CardEnhanceLogic::calcMaxLevel(2, 3), 25);
}

TEST_F(CardEnhanceArithmeticTest, LevelReachedAndExperienceMissing) {
    master(10001, 1);
    owned(1, 10001, 9, 10, 80);
    curve(1, 10, 100);
    curve(2, 11, 150); // levels above the master cap follow the break curve
    curve(2, 12, 200);
    EXPECT_EQ(CardEnhanceLogic::getCardLevelUpTotalExp(10001, 11), 150);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 10, 19), 9);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 10, 20), 10); // exactly enough
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 12, 70), 11);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 8, 500), 9);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUpNeedExp(1, 9, 10, 0), 20);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUpNeedExp(1, 10, 10, 50), -30); // surplus at the cap
    // Levels without a row need nothing: a gap in the curve is climbed (14 needs 300, so 13 is
    // the last level with 250), and past the last row the climb reaches the cap at once, even a
    // cap of two billion with experience at the 64-bit top, and nothing overflows.
    curve(2, 14, 300);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 20, 250 - 80), 13);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 20, 300 - 80), 20);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(1, 2147483647, 9223372036854775807LL), 2147483647);
    EXPECT_LT(CardEnhanceLogic::calcLevelUpNeedExp(1, 12, 2147483647, 9223372036854775807LL), 0);
    // With less than nothing even a level without a row is out of reach.
    owned(2, 10001, 12, 10, 0);
    EXPECT_EQ(CardEnhanceLogic::calcLevelUp(2, 20, -1), 12);

    int current = -1, level = -1, maxLevel = -1, breaks = -1;
    std::int64_t gained = -1, next = -1;
    CardEnhanceLogic::simulateEnhance(0, {1}, current, level, maxLevel, gained, breaks, next);
    EXPECT_EQ(current + level + maxLevel + breaks + gained + next, 0);
}

TEST_F(CardEnhanceArithmeticTest, CopiesWorthAddingStopWhenNothingMoreIsGained) {
    master(10001, 1);
    master(20001, 2, 9); // 9 experience a copy
    master(30001, 1);
    MCard restrictedBase = MCardDao::selectById(30001);
    restrictedBase.rare = 7;
    MCardDao::updateEntity(restrictedBase);
    MCard breaker = MCardDao::selectById(20001);
    breaker.cardId = 40001;
    breaker.enhanceSubType = 1;
    MCardDao::updateEntity(breaker);
    breaker.cardId = 40003;
    breaker.enhanceSubType = 3;
    MCardDao::updateEntity(breaker);
    curve(1, 10, 100);
    owned(1, 10001, 9, 10, 80);
    owned(2, 20001, 1, 10);
    owned(3, 10001, 1, 10);       // the base's own card breaks it
    owned(4, 10001, 1, 10, 0, 1); // and carries its own break
    owned(5, 30001, 9, 10, 80);
    owned(6, 40001, 1, 10);
    owned(7, 10001, 9, 10, 80, 4); // every break taken
    owned(8, 40003, 1, 10);
    owned(9, 10001, 1, 10, 0, 2147483647); // a reply's break count at the int's limit
    struct Case {
        const char* what;
        std::int64_t base;
        float currentExp;
        int breaksGained;
        std::int64_t material;
        int copies;
        int expected;
    } cases[] = {
        {"experience up to the cap's total", 1, 80, 0, 2, 5, 3},
        {"already at the cap's total", 1, 100, 0, 2, 5, 0},
        {"no copies offered", 1, 80, 0, 2, 0, 0},
        {"breaks up to the maximum", 1, 1000, 0, 3, 6, 4},
        {"a broken material counts its breaks", 1, 1000, 0, 4, 6, 2},
        {"breaks already chosen", 1, 1000, 3, 3, 6, 1},
        {"restricted base refuses the first break material", 5, 80, 0, 6, 2, 0},
        {"any base refuses the third kind once fully broken", 7, 80, 0, 8, 2, 0},
        {"a material with the int's limit of breaks takes them all at once", 1, 1000, 0, 9, 6, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardEnhanceLogic::getMaxNeededMaterialCardCount(c.base, c.currentExp, c.breaksGained, 0,
                                                                  c.material, c.copies),
                  c.expected)
            << c.what;
}

// A base whose reply skill level is the int's limit, offered an education card after a sure
// level: the level it would reach is kept at the limit, so the copy adds nothing.
TEST_F(CardEnhanceArithmeticTest, AnEducationCardOnASkillAtTheIntsLimitAddsNothing) {
    master(10001, 1);
    master(70013, 1, 9);
    curve(1, 10, 100);
    owned(1, 10001, 9, 10, 80);
    TUserCard base = TUserCardDao::selectById(1);
    TUserCardSkill skill;
    skill.skillId = 1020;
    skill.skillLevel = 2147483647;
    skill.skillDivision = static_cast<int>(SkillDivisionType::Specific);
    base.skillJson = {skill};
    TUserCardDao::updateEntity(base);
    owned(2, 70013, 1, 10);
    EXPECT_EQ(CardEnhanceLogic::getMaxNeededMaterialCardCount(1, 80, 0, 1, 2, 3), 0);
}

} // namespace
