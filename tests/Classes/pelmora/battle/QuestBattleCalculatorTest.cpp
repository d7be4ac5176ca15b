/*
 * Checks the battle formulas for damage taken, damage dealt per turn and recovery against results
 * worked out by hand. The party fixture owns a BattleMemberLogicManager, whose skill effect
 * manager holds the active effects; tests activate effects there and the calculator reads them
 * through the members. An effect names its owner by party index, so the princes must be added
 * before formulas that use their points. The last test follows the effects themselves through
 * turns and a save and restore.
 */
#include "Classes/pelmora/battle/QuestBattleCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Random.h"

#include <cstdlib>
#include <set>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "tests/support/EngineFixture.h"

using namespace QuestBattleCalculator;

namespace {
// The strength is a percentage added to 100: -30 gives a factor of 0.7 and 50 gives 1.5.
SkillEffectData effect(int type, int targetParam, int param) {
    SkillEffectData data;
    data.skillType = type;
    data.skillTargetParam = targetParam;
    data.skillEffectParam = param;
    data.effectApplyParams = {0}; // until cancelled
    return data;
}
} // namespace

TEST(QuestBattleCalculatorTest, RangeAndThresholdTests) {
    // Type 1 accepts values from the threshold up, type 2 values up to it, and type 0 everything.
    // Unknown types such as 3 or -1 accept nothing, even when the value equals the threshold.
    struct Case {
        int value, rangeType, threshold;
        bool valid;
    } cases[] = {
        {50, 1, 50, true},  {51, 1, 50, true}, {49, 1, 50, false}, {50, 2, 50, true},
        {51, 2, 50, false}, {-7, 0, 50, true}, {50, 3, 50, false}, {50, -1, 50, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::isValidByRange(c.value, c.rangeType, c.threshold), c.valid)
            << c.value << " type " << c.rangeType << " threshold " << c.threshold;
    EXPECT_TRUE(Utility::isValueToThresholdOrLess(30, 30));
    EXPECT_TRUE(Utility::isValueToThresholdOrLess(29, 30));
    EXPECT_FALSE(Utility::isValueToThresholdOrLess(31, 30));
}

class QuestBattleCalculatorPartyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        members = BattleMemberLogicManager::create();
    }
    void TearDown() override {
        // The members go first, while the configs their players were created from still have the
        // fixture's reference.
        members.reset();
        for (ConfigPlayer* c : configs)
            c->release();
        EngineFixture::TearDown();
    }
    // The index is what effects use to find their owner. The config stays on the list until
    // TearDown, because the player is built on it.
    QuestPlayer* prince(int index, int attack, int recovery) {
        auto* config = new ConfigPlayer();
        config->attackPoint = attack;
        config->recoveryPoint = recovery;
        configs.push_back(config);
        QuestPlayer* p = QuestPlayer::create(index, config);
        members->addMember(p);
        return p;
    }
    SkillEffectLogicManager& effects() { return *members->getSkillEffectLogicManager(); }

    std::unique_ptr<BattleMemberLogicManager> members;
    std::vector<ConfigPlayer*> configs;
};

TEST_F(QuestBattleCalculatorPartyTest, DamageCutsOfTheAttackAttributeAndOfAllAttributes) {
    effects().activate(0, effect(9, 2, -30), 0);   // attribute 2
    effects().activate(1, effect(101, 0, -10), 0); // all attributes
    const std::unique_ptr<BattleMemberLogicManager> none;
    struct Case {
        float damage;
        int attribute;
        int expected;
    } cases[] = {
        {1000.9f, 2, 630}, // [-30, 0] then the all-attribute pass [0, -10]: 1000 x 0.7 x 0.9
        {1000.9f, 0, 900}, // [0, -10]
        {1000.9f, 9, 900}, // outside 0 to 6: no attribute
        {1000.9f, -1, 900}, {1000.0f, 3, 900}, // no cut of its own, the all-attribute one still counts
        {999.99f, 1, 899},                     // truncated before and after
        {0.0f, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Damage::calcDamageFromMonsterWithValue(members, c.damage, c.attribute), c.expected)
            << c.damage << " attribute " << c.attribute;
    // Without a party there are no cuts, and the damage is only truncated.
    EXPECT_EQ(Damage::calcDamageFromMonsterWithValue(none, 1000.9f, 2), 1000);

    // Activating under the same first argument, 1, replaces the cut of 10 percent. If both still
    // counted, the result below would be 1100 instead of 1200.
    effects().activate(1, effect(101, 0, 20), 0); // a raise instead of a cut is summed, not multiplied
    EXPECT_EQ(Damage::calcDamageFromMonsterWithValue(members, 1000.0f, 0), 1200);
    EXPECT_EQ(Damage::calcDamageFromMonsterWithValue(members, 1000.0f, 2), 840); // 1000 x 1.2 x 0.7
    // Afterwards neither the attribute cut nor the raise counts, so only the truncation of 1000.9
    // is left.
    effects().invalidate(8);
    EXPECT_EQ(Damage::calcDamageFromMonsterWithValue(members, 1000.9f, 2), 1000);
}

TEST_F(QuestBattleCalculatorPartyTest, EnemyAttackVariesByFivePercentAroundItsStrength) {
    auto* config = new ConfigMonster();
    config->_hp = 1000;
    config->_attr = 2;
    config->_monsterStrength = 1000;
    QuestMonster* monster = QuestMonster::create(config);
    monster->resetData();
    effects().activate(0, effect(9, 2, -50), 0);

    std::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // The strength of 1000 varies between 950 and 1050, and the 50 percent cut for the
        // monster's attribute halves that to 475 to 525.
        const int damage = Damage::calcDamageFromMonster(members, monster);
        EXPECT_GE(damage, 475);
        EXPECT_LE(damage, 525);
        seen.insert(damage);
    }
    // The range holds 51 whole values; more than 20 different ones show that the damage really
    // spreads and is not stuck at a few.
    EXPECT_GT(seen.size(), 20u);
    EXPECT_EQ(Damage::calcDamageFromMonster(members, nullptr), 0);
    config->release();
}

// The enemy's attack takes its factor from the app's generator: the draw r gives
// 1 + 0.05 x (2 x r / 2^31 - 1), in single precision with fused steps.
TEST_F(QuestBattleCalculatorPartyTest, EnemyAttackFactorFollowsTheAppsDraw) {
    auto* config = new ConfigMonster();
    config->_hp = 1000;
    // With a strength this large, a change in the last bit of the factor, about 0.00000012, moves
    // the product by about 0.1, so differences in rounding can reach the whole number compared.
    config->_monsterStrength = 1000000;
    QuestMonster* monster = QuestMonster::create(config);
    monster->resetData();
    engine::random::seed(11);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i)
        draws.push_back(engine::random::rand());
    // Seeding again replays the recorded draws. The results match only if each damage call takes
    // exactly one draw, so an extra draw in the calculator would shift all later ones.
    engine::random::seed(11);
    for (int r : draws) {
        // Scales the draw to the range 0 to 1. A draw of 0 gives the factor 0.95, and a draw of
        // 2^30 gives u = 0.5 and the factor 1.
        const float u = static_cast<float>(r) * 0x1p-31f;
        // fmaf rounds once per step, where a separate multiplication and addition could round
        // twice and give a different last bit.
        const float factor = std::fmaf(std::fmaf(u, 2.0f, -1.0f), 0.05f, 1.0f);
        EXPECT_EQ(Damage::calcDamageFromMonster(members, monster), static_cast<int>(1000000.0f * factor))
            << r;
    }
    config->release();
}

TEST_F(QuestBattleCalculatorPartyTest, HeartPiecesRecoverAThirdOfThePartyPerPiece) {
    // The rate is 0.33 and not an exact third, so three pieces give 990 of 1000. The result is
    // truncated: 7 x 0.33 = 2.31 becomes 2.
    struct Case {
        std::vector<int> recoveries;
        int count;
        int expected;
    } cases[] = {
        {{600, 400}, 3, 990}, // 1000 x 0.33 x 3
        {{7}, 1, 2},
        {{1000}, 0, 0},
        {{}, 5, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::vector<QuestPlayer*> princes;
        // The index runs on over all cases because the princes of earlier cases stay in the
        // members; only those in the list passed below are counted.
        for (int r : c.recoveries)
            princes.push_back(prince(index++, 0, r));
        princes.push_back(nullptr); // a gap in the party counts nothing
        EXPECT_EQ(Recovery::calcHeartPieceRecovery(princes, c.count, 100), c.expected);
    }
}

TEST_F(QuestBattleCalculatorPartyTest, EffectsByTurnUseTheirOwnersPoints) {
    QuestPlayer* a = prince(0, 200, 100);
    prince(1, 1000, 50);
    // Doubles the attack while the party's HP is at most half.
    QuestSkill::SkillCorrectInfo low;
    // Range type 2 with 50 lets the bonus count at 40 percent HP but not at 100. A value of 100
    // adds 100 percent, so the attack goes from 200 to 400.
    low.skillType = 1;
    low.targetKind = 0;
    low.val = 100;
    low.rangeType = 2;
    low.rangeVal = 50;
    a->applySkillCorrect(0, low);

    EXPECT_EQ(Attack::calcPartyDamageMonsterByTurn(members, 1, 100), 0);
    effects().activate(0, effect(32, 0, 50), 0);
    EXPECT_EQ(Attack::calcPartyDamageMonsterByTurn(members, 1, 100), 300); // 200 x 1.5
    EXPECT_EQ(Attack::calcPartyDamageMonsterByTurn(members, 1, 40), 600);  // 400 x 1.5
    // The second effect belongs to prince 1 and adds 1000 x 1.1 = 1100 to the 300 of the first.
    effects().activate(3, effect(32, 0, 10), 1);
    EXPECT_EQ(Attack::calcPartyDamageMonsterByTurn(members, 1, 100), 1400);
    effects().activate(4, effect(32, 0, 10), 9); // its owner left the party
    EXPECT_EQ(Attack::calcPartyDamageMonsterByTurn(members, 1, 100), 1400);

    EXPECT_EQ(Recovery::calcPartyRecoveryByTurn(members, 100), 0);
    // Recovery effects take their owner's recovery points, not the attack, and the two owners'
    // amounts are added up.
    effects().activate(2, effect(18, 0, 20), 0);
    effects().activate(5, effect(18, 0, -50), 1);
    EXPECT_EQ(Recovery::calcPartyRecoveryByTurn(members, 100), 145); // 100 x 1.2 + 50 x 0.5
    const std::unique_ptr<BattleMemberLogicManager> none;
    EXPECT_EQ(Recovery::calcPartyRecoveryByTurn(none, 100), 0);
    EXPECT_EQ(Attack::calcPartyDamageMonsterByTurn(none, 1, 100), 0);
}

TEST_F(QuestBattleCalculatorPartyTest, PartyEffectsAgeWithTheTurnsAndComeBackFromTheResumeData) {
    QuestPlayer* a = prince(3, 100, 100);
    // An effect without an owner is refused.
    EXPECT_FALSE(members->activateSkillEffect(0, effect(18, 0, 20), nullptr));
    SkillEffectData twoTurns = effect(18, 0, 20);
    twoTurns.effectApplyParams = {2};
    EXPECT_TRUE(members->activateSkillEffect(1, twoTurns, a));
    EXPECT_TRUE(members->activateSkillEffect(2, effect(32, 0, 50), a));
    EXPECT_EQ(effects().getLogicMap(18).at(1)->getOwnerIndex(nullptr), 3);

    // The restored party is compared through its serialized effects, so remaining turns and owners
    // must survive the round trip as far as they are saved.
    std::unique_ptr<BattleMemberLogicManager> back =
        BattleMemberLogicManager::createWithSaveData(members->serialize());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getSkillEffectLogicManager()->serialize(), effects().serialize());

    members->execByEndPlayerPhase();
    members->execByStage();
    EXPECT_TRUE(effects().has(18)); // only turns count a recovery down
    // Two turns use up the count of 2 and the recovery ends. The effect of type 32 was given 0, so
    // turns do not end it.
    members->execByTurn();
    members->execByTurn();
    EXPECT_FALSE(effects().has(18));
    EXPECT_TRUE(effects().has(32));
    EXPECT_TRUE(back->getSkillEffectLogicManager()->has(18)); // the copy ages on its own
}
