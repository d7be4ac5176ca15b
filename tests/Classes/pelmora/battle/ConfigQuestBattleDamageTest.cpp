// The damage of one prince's hit on one enemy: the attack through the piece and chain factors,
// the enemy's corrections, the attribute factor, the critical rate and the defence.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// The fixture pins the rate tables, the prince and the enemy, so each expected value can be worked
// out by hand. GoogleTest builds a new fixture object for each test, so a test may change battle,
// prince or enemyConfig without affecting the next one.
class ConfigQuestBattleDamageTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Pieces: 3 erased count 1.0, 4 count 1.5; chains: 2 counts 1.1. Every table filled, so
        // no master row is read.
        battle.damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL] = {{3, 100}, {4, 150}};
        battle.damageRateMap[ConfigQuestBattle::DAMAGE_RATE_CHAIN] = {{1, 100}, {2, 110}};
        battle.damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL_SKILL] = {{3, 100}};
        battle.damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL_MISSION] = {{3, 100}};
        // Both configs come from new, so the fixture holds one reference to each. TearDown gives
        // them back before the engine itself is taken down.
        prince = new ConfigPlayer();
        prince->attackPoint = 1000;
        prince->attr = 1;
        // A percentage: 200 doubles a critical hit, so 4125 becomes 8250 before the defence is
        // taken off.
        prince->criticalDamageRate = 200;
        enemyConfig = new ConfigMonster();
        enemyConfig->_hp = 100000;
        enemyConfig->_monsterId = 77;
    }
    void TearDown() override {
        prince->release();
        enemyConfig->release();
        EngineFixture::TearDown();
    }
    ConfigQuestBattle battle;
    ConfigPlayer* prince = nullptr;
    ConfigMonster* enemyConfig = nullptr;
};

// The value is a percentage on top of 100: -20 multiplies the hit by 0.8 and 100 multiplies it by
// 2. The attribute list holds 1, the prince's own attribute from SetUp; in the "enemy's cut" case
// the enemy has attribute 3 and the cut still applies.
QuestSkill::SkillCorrectInfo correction(int type, int kind, int val) {
    QuestSkill::SkillCorrectInfo r;
    r.skillType = type;
    r.targetKind = kind;
    r.val = val;
    r.attrList = {1};
    return r;
}

// The cases also fix the order of the steps. The enemy's cut comes after the defence: (4125 - 250)
// x 0.8 = 3100, while cutting first would give 4125 x 0.8 - 250 = 3050. With a defence of 10000
// the difference is negative and the result is raised to 1.
TEST_F(ConfigQuestBattleDamageTest, TheHitGoesThroughEveryFactorAndNeverFallsBelowOne) {
    // 1000 x (1.0 + 1.5) x 1.1 = 2750 before the attribute, the critical rate and the defence.
    struct Case {
        const char* what;
        int enemyAttr, defense;
        bool critical, ignoreDefense;
        std::optional<QuestSkill::SkillCorrectInfo> enemyCut;
        float expected;
    } cases[] = {
        {"advantage", 3, 250, false, false, std::nullopt, 3875.0f},      // 1.5 x 2750 - 250
        {"even", 1, 250, false, false, std::nullopt, 2500.0f},           // 2750 - 250
        {"disadvantage", 2, 250, false, false, std::nullopt, 1125.0f},   // 0.5 x 2750 - 250
        {"critical", 3, 250, true, false, std::nullopt, 8000.0f},        // 2 x 1.5 x 2750 - 250
        {"defence ignored", 3, 250, false, true, std::nullopt, 4125.0f}, // 1.5 x 2750
        {"defence above the hit", 3, 10000, false, false, std::nullopt, 1.0f},
        {"enemy's cut", 3, 250, false, false, correction(8, 8, -20), 3100.0f}, // 3875 x 0.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The config is shared by all the cases, so both fields are set again each time, before
        // the enemy is created from it.
        enemyConfig->_attr = c.enemyAttr;
        enemyConfig->_defense = c.defense;
        QuestPlayer* player = QuestPlayer::create(0, prince);
        player->peaces = {3, 4};
        QuestMonster* enemy = QuestMonster::create(enemyConfig);
        enemy->resetData();
        // Applied after resetData, so the reset cannot take the correction away again.
        if (c.enemyCut) enemy->applySkillCorrect(0, *c.enemyCut);
        EXPECT_FLOAT_EQ(
            battle.calcTotalDamage(player, enemy, 2, 100, c.critical, c.ignoreDefense, 0, nullptr),
            c.expected);
    }
}

// The battle's attribute rules, advantage asked first: 4 and 5 beat each other.
TEST_F(ConfigQuestBattleDamageTest, AttributeFactors) {
    // The order of asking matters for 4 and 5: each also loses to the other, so asking for the
    // disadvantage first would give 0.5 instead of 1.5. Pairs outside the two groups, such as 1
    // against 4, stay at 1.0.
    const struct {
        int player, monster;
        float factor;
    } cases[] = {{1, 3, 1.5f}, {3, 2, 1.5f}, {2, 1, 1.5f}, {3, 1, 0.5f}, {1, 2, 0.5f},
                 {4, 5, 1.5f}, {5, 4, 1.5f}, {1, 1, 1.0f}, {6, 3, 1.0f}, {1, 4, 1.0f}};
    for (const auto& c : cases) {
        prince->attr = c.player;
        enemyConfig->_attr = c.monster;
        QuestPlayer* player = QuestPlayer::create(0, prince);
        QuestMonster* enemy = QuestMonster::create(enemyConfig);
        EXPECT_FLOAT_EQ(battle.calcAttrCorrect(player, enemy), c.factor) << c.player << " vs " << c.monster;
    }
    EXPECT_FLOAT_EQ(battle.calcAttrCorrect(nullptr, nullptr), 1.0f);
}

TEST_F(ConfigQuestBattleDamageTest, ThePrincesCorrectionAgainstThisEnemyRaisesTheHit) {
    // The same attribute as the prince's keeps that factor at 1.0. The defence is not set here, so
    // the expected 2750 relies on a new ConfigMonster having none to take off.
    enemyConfig->_attr = 1;
    QuestMonster* enemy = QuestMonster::create(enemyConfig);
    enemy->resetData();
    struct Case {
        std::vector<std::int64_t> monsterIds;
        float expected;
    } cases[] = {
        {{77}, 5500.0f}, // 2750 doubled
        {{78}, 2750.0f}, // another enemy's
        {{}, 5500.0f},   // every enemy's
    };
    for (const Case& c : cases) {
        // A new player for each case: a correction left from the first case would double the hit
        // in the second, which expects 2750.
        QuestPlayer* player = QuestPlayer::create(0, prince);
        player->peaces = {3, 4};
        QuestSkill::SkillCorrectInfo r = correction(20, 12, 100);
        r.monsterIds = c.monsterIds;
        player->applySkillCorrect(0, r);
        EXPECT_FLOAT_EQ(battle.calcTotalDamage(player, enemy, 2, 100, false, false, 0, nullptr), c.expected)
            << c.monsterIds.size();
    }
    // Without a player there is no attack to work with, and the result is the lowest hit, 1, not
    // 0.
    EXPECT_FLOAT_EQ(battle.calcTotalDamage(nullptr, enemy, 2, 100, false, false, 0, nullptr), 1.0f);
}

} // namespace
