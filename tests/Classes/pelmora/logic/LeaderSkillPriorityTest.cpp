// How leader skills rank for automatic editing, the effect tests they build on, and the
// card-to-skill tables.
#include <gtest/gtest.h>

#include <set>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"

namespace {

using Edit = ConfigSortPrince::AutoEditType;

// Each test fills the skill tables itself, on top of skill types 1 to 8 from SetUp. The tables are
// singletons, so they are emptied both before and after a test.
class LeaderSkillPriorityTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        // Skill type n has status kind n (1 to 8).
        for (int kind = 1; kind <= 8; ++kind) {
            MSkillType t;
            t.skillType = kind;
            // The status kind is kept apart from the skill type. Making the two equal lets the
            // cases name a kind by its type; types without a row, such as 9, have no status kind.
            t.autoDeckSortSkillType = kind;
            MSkillTypeDao::updateEntity(t);
        }
    }
    void TearDown() override { clear(); }
    static void clear() {
        MSkillTypeDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The effects live in the fixture so the pointer list stays valid.
    CardSkillLogic::Effects list(std::vector<MCardSkillEffect> effects) {
        // Pointers are taken only once the effects have reached their final place. The next call
        // replaces the store, so just one returned list is valid at a time.
        store = std::move(effects);
        CardSkillLogic::Effects out;
        for (const MCardSkillEffect& e : store)
            out.push_back(&e);
        return out;
    }
    static MCardSkillEffect e(int kind, const char* value, int target = 2, const char* targets = "") {
        MCardSkillEffect x;
        x.skillType = kind;
        x.skillEffectParam = value;
        x.skillTargetType = target;
        x.skillEffectTarget = targets;
        return x;
    }
    std::vector<MCardSkillEffect> store;
};

TEST_F(LeaderSkillPriorityTest, PriorityAndMeanReach) {
    struct Case {
        const char* what;
        std::vector<MCardSkillEffect> effects;
        Edit type;
        int attr;
        // In the first row the goal's own status weighs 1000000000 a point and HP 100000: 15 and
        // 10 make 15001000000. The balanced goal adds at 100000 a point, so 20 and 10 make
        // 3000000. For recovery, HP weighs only 10 a point, which is the 30 at the end of
        // 7000000030.
        std::int64_t priority;
        // The rows fit 20 points for target 2, 10 for target 4 and 0 for target 0. Different
        // statuses are averaged, (20 + 10) / 2 = 15. When a second attack effect beats the first,
        // both count in the divisor but only the winner's reach remains: 10 / 2 = 5.
        int reach;
    } cases[] = {
        {"attack all members, attribute HP",
         {e(1, "15", 2), e(5, "10", 4)},
         Edit::Attack,
         0,
         15001000000,
         15},
        {"attribute-bound HP serves nothing with an attribute",
         {e(1, "15", 2), e(5, "10", 4)},
         Edit::Attack,
         3,
         15000000000,
         20},
        {"balanced: one skill type keeps its largest",
         {e(1, "10"), e(1, "20")},
         Edit::StatusAll,
         0,
         2000000,
         20},
        {"balanced: a smaller second is skipped", {e(1, "20"), e(1, "10")}, Edit::StatusAll, 0, 2000000, 20},
        {"balanced: different types add up", {e(1, "20"), e(3, "10", 4)}, Edit::StatusAll, 0, 3000000, 15},
        {"balanced: a sum past the int's top stays there",
         {e(1, "2147483647"), e(3, "10", 4)},
         Edit::StatusAll,
         0,
         214748364700000,
         15},
        {"attack: each improvement counts", {e(1, "10"), e(3, "20", 4)}, Edit::Attack, 0, 20000000000, 5},
        {"attack: no improvement", {e(1, "20"), e(3, "10", 4)}, Edit::Attack, 0, 20000000000, 20},
        {"zero never improves a status", {e(1, "0")}, Edit::HP, 0, 0, 0},
        {"zero counts once for the balanced goal", {e(1, "0")}, Edit::StatusAll, 0, 0, 20},
        {"recovery goal", {e(6, "7"), e(4, "3", 0)}, Edit::Recover, 0, 7000000030, 10},
        {"penalties only", {e(1, "-5"), e(4, "-1")}, Edit::Attack, 0, 0, 0},
        {"no status", {e(9, "50")}, Edit::StatusAll, 0, 0, 0},
        {"empty", {}, Edit::Attack, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [priority, reach] =
            CardSkillLogic::getLeaderSkillPriority(list(c.effects), c.type, c.attr);
        EXPECT_EQ(priority, c.priority) << c.what;
        EXPECT_EQ(reach, c.reach) << c.what;
    }
    // The two raises fit a mean: (10 + 20) / 2 = 15, at 1000000000 a point.
    EXPECT_EQ(CardSkillLogic::getLeaderSkillVariantValue(list({e(1, "10"), e(3, "20")}), 0), 15000000000u);
    // A penalty and an effect without a status kind both add nothing, so the value stays at 0 and
    // does not go below it.
    EXPECT_EQ(CardSkillLogic::getLeaderSkillVariantValue(list({e(1, "-10"), e(9, "20")}), 0), 0u);
}

TEST_F(LeaderSkillPriorityTest, HelpfulAndHarmfulForTheGoal) {
    struct Case {
        const char* what;
        std::vector<MCardSkillEffect> effects;
        Edit type;
        int attr;
        // The three answers do not exclude each other. In the first row kind 1 helps attack, while
        // kind 5 is bound to an attribute and counts as harm once one is chosen. A lone penalty
        // can still come out positive, so a true positive does not rule out harm.
        bool positive, negative, selected;
    } cases[] = {
        {"attribute-bound with an attribute chosen",
         {e(1, "15"), e(5, "10")},
         Edit::Attack,
         3,
         true,
         true,
         true},
        {"attribute-bound without an attribute", {e(5, "10")}, Edit::HP, 0, true, false, true},
        {"attribute-bound only, attribute chosen", {e(5, "10")}, Edit::HP, 3, false, true, false},
        {"kind 3 penalty is no penalty kind", {e(3, "-5")}, Edit::StatusAll, 0, true, false, false},
        {"kind 3 penalty still lowers attack", {e(3, "-5")}, Edit::Attack, 0, true, true, true},
        {"kind 8 penalty lowers recovery", {e(8, "-5")}, Edit::Recover, 0, true, true, true},
        {"HP penalty", {e(4, "-1")}, Edit::HP, 0, true, true, true},
        {"weakening target", {e(1, "10", 2, "2,1")}, Edit::StatusAll, 0, true, true, false},
        {"zero is no penalty", {e(1, "0")}, Edit::Attack, 0, true, false, true},
    };
    for (const Case& c : cases) {
        // Kept in one variable for the three checks, since another list() call would replace the
        // effects behind the pointers.
        const auto effects = list(c.effects);
        EXPECT_EQ(CardSkillLogic::checkPositiveSkill(effects, c.type, c.attr), c.positive) << c.what;
        EXPECT_EQ(CardSkillLogic::checkNegativeSkill(effects, c.type, c.attr), c.negative) << c.what;
        EXPECT_EQ(CardSkillLogic::checkSelectedSkill(effects, c.type, c.attr), c.selected) << c.what;
    }
    EXPECT_FALSE(CardSkillLogic::hasDemeritSkill({}));
    // Filter types 0 to 2 raise a status, so 2 and 3 are the two sides of the boundary.
    EXPECT_TRUE(CardSkillLogic::isStatusUpLeaderSkillFilterType(
        static_cast<ConfigSortPrince::LeaderSkillFilterType>(2)));
    EXPECT_FALSE(CardSkillLogic::isStatusUpLeaderSkillFilterType(
        static_cast<ConfigSortPrince::LeaderSkillFilterType>(3)));
}

TEST_F(LeaderSkillPriorityTest, SkillTablesAndLeaderExperienceSkill) {
    for (std::int64_t id : {1, 2, 3})
        MCardSkillDao::updateEntity([&] {
            MCardSkill s;
            s.skillId = id;
            return s;
        }());
    const auto have = [](std::int64_t cardId, int seqNo, std::int64_t skillId, int division) {
        MCardHaveSkill h;
        h.cardId = cardId;
        h.seqNo = seqNo;
        h.skillId = skillId;
        h.skillDivision = division;
        MCardHaveSkillDao::updateEntity(h);
    };
    have(10001, 2, 2, 1);
    have(10001, 1, 1, 1);
    have(10001, 3, 9, 1); // no skill row
    have(10002, 1, 3, 3);
    const auto table =
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Specific);
    // Stops the test if the card is missing, because at() on a missing key throws.
    ASSERT_EQ(table.count(10001), 1u);
    // The skills follow seqNo, not the order of storing, and skill 9 is left out.
    EXPECT_EQ(table.at(10001), (std::vector<std::int64_t>{1, 2}));
    // The only skill of 10002 is in another division, so the card has no entry at all, not an
    // empty list.
    EXPECT_EQ(table.count(10002), 0u);

    MCardSkillEffect x = e(1042, "10");
    x.skillId = 2;
    x.skillEffectSeqNo = 1;
    x.effectApplyParam = "5";
    MCardSkillEffectDao::updateEntity(x);
    // Only the sequence number and the apply parameter change, so skill 2 gets two effects of type
    // 1042, and the table has to keep both under that one key.
    x.skillEffectSeqNo = 2;
    x.effectApplyParam = "6";
    MCardSkillEffectDao::updateEntity(x);
    EXPECT_EQ(CardSkillLogic::getSkillIdToSkillTypeAndApplyParamMapTable().at(2).count(1042), 2u);

    TUserCard card;
    TUserCardSkill s;
    s.id = 44;
    s.skillId = 2;
    s.skillDivision = 1;
    card.skillJson = {s};
    EXPECT_FALSE(CardSkillLogic::hasCardExpUprateLeaderSkill(card)); // only a battle skill has it
    // Division 2 holds leader skills. The skill and its effects stay the same, so the division
    // alone turns the answer.
    card.skillJson[0].skillDivision = 2;
    EXPECT_TRUE(CardSkillLogic::hasCardExpUprateLeaderSkill(card));
    // The search goes by the id of the card's own skill entry, 44, not by skillId. An unknown id
    // gives an empty entry with skillId 0.
    EXPECT_EQ(CardSkillLogic::findUserCardSkill(card, 44).skillId, 2);
    EXPECT_EQ(CardSkillLogic::findUserCardSkill(card, 45).skillId, 0);
}

// The leader-skill kinds a card shows: one per effect of a kind in the table, except that a lowered
// status makes no status-up kind (0 to 2); other kinds keep a penalty; a skill without effects adds
// nothing.
TEST_F(LeaderSkillPriorityTest, LeaderSkillKindsSkipAPenaltyOnlyForStatusUpKinds) {
    using Kind = ConfigSortPrince::LeaderSkillFilterType;
    // The sets below hold pointers into this vector, so it must not grow after they are filled.
    std::vector<MCardSkillEffect> rows = {e(1, "10"), e(1, "-10"), e(2, "-10")};
    const std::unordered_map<int, Kind> kindOf{{1, Kind(1)}, {2, Kind(5)}};
    std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>> effects;
    effects[61] = {&rows[0], &rows[1]}; // a raise and a penalty of a status-up kind
    effects[62] = {&rows[2]};           // a penalty of another kind
    TUserCard card;
    TUserCardSkill leader;
    leader.skillDivision = 2;
    for (std::int64_t id : {61, 62, 63}) { // 63 has no effects
        leader.skillId = id;
        card.skillJson.push_back(leader);
    }
    const std::vector<Kind> found = CardSkillLogic::findLeaderSkillSortType(card, kindOf, effects);
    // Skill 61 gives Kind(1) once, from its raise, and 62 gives Kind(5) despite the penalty. Skill
    // 63 has no key in the map, not an empty set, so the lookup has to cope with a missing key.
    EXPECT_EQ(found, (std::vector<Kind>{Kind(1), Kind(5)}));
}

} // namespace
