/*
 * Checks how skills and their effects are built from table rows and how they survive being saved.
 * Effect rows go into MCardSkillEffectDao, from which SkillData::create gathers those of one
 * skill, while SkillEffectData::create turns a row's texts into numbers and lists. The save tests
 * take the other route, through serialize and createWithSaveData, and need no rows. The DAO is a
 * singleton, so it is dropped after each test.
 */
#include "Classes/pelmora/logic/SkillData.h"

#include <gtest/gtest.h>

#include <climits>

#include "Classes/pelmora/data/card/MCardSkill.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevel.h"
#include "Classes/pelmora/data/card/TUserCardSkill.h"
#include "tests/support/SameSkill.h"

namespace {

using testsupport::expectSameEffects;
using testsupport::expectSameSkill;

// Builds an effect row without storing it; tests that need it found by skill id pass it to
// updateEntity themselves.
MCardSkillEffect row(std::int64_t skillId, int seq, int type, const std::string& applyParam = "") {
    MCardSkillEffect r;
    r.skillId = skillId;
    r.skillEffectSeqNo = seq;
    r.skillType = type;
    r.effectApplyParam = applyParam;
    return r;
}

MCardSkill skillRow(std::int64_t id) {
    MCardSkill s;
    s.skillId = id;
    s.skillName = "Blaze";
    s.skillDetail = "Burns";
    return s;
}
} // namespace

class SkillDataTest : public ::testing::Test {
protected:
    void TearDown() override { MCardSkillEffectDao::destroyInstance(); }
};

TEST_F(SkillDataTest, EffectRowTextsReadAsNumbersAndLists) {
    // Texts are cut at commas and empty pieces dropped, so "3,,10" gives 3 and 10. A list never
    // comes out empty: no text or no number gives a single 0. 4294967297 is 2^32 + 1 and would
    // read as 1 if cut to 32 bits.
    struct ListCase {
        const char* text;
        std::vector<std::int64_t> expected;
    } lists[] = {
        {"3,10", {3, 10}},
        {"3,,10", {3, 10}},
        {",3,10,", {3, 10}},
        {"", {0}},
        {"x", {0}},
        {"-4", {-4}},
        {"4294967297", {4294967297LL}},
    };
    for (const ListCase& c : lists) {
        // The same text goes into all three list fields, so they are held to one parsing rule.
        MCardSkillEffect r = row(1, 1, 18, c.text);
        r.skillEffectTarget = c.text;
        r.skillEffectApplyParam = c.text;
        const SkillEffectData data = SkillEffectData::create(r);
        EXPECT_EQ(data.effectApplyParams, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(data.skillEffectTargets, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(data.skillEffectApplyParams, c.expected) << '"' << c.text << '"';
    }

    // Leading blanks are skipped and reading stops at the first non-digit, so " 25ab" gives 25.
    // Text without a number gives 0, and values beyond the int range stop at its limits instead of
    // wrapping.
    struct IntCase {
        const char* text;
        int expected;
    } ints[] = {
        {" 25ab", 25}, {"abc", 0}, {"", 0}, {"-12", -12}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const IntCase& c : ints) {
        MCardSkillEffect r = row(1, 1, 18);
        r.skillEffectParam = c.text;
        r.skillTargetParam = c.text;
        r.skillEffectId = c.text;
        const SkillEffectData data = SkillEffectData::create(r);
        EXPECT_EQ(data.skillEffectParam, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(data.skillTargetParam, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(data.skillEffectId, c.expected) << '"' << c.text << '"';
    }
}

TEST_F(SkillDataTest, PrinceAndMemoryPieceSkillsTakeTheirOwnEffectRowsInSequenceOrder) {
    // Skill 5's rows go in with sequence 2 before 1, mixed with rows of skills 4 and 6, so both
    // the sorting and the filter by skill id are put to the test.
    MCardSkillEffectDao::updateEntity(row(5, 2, 32));
    MCardSkillEffectDao::updateEntity(row(6, 1, 99));
    MCardSkillEffectDao::updateEntity(row(5, 1, 18));
    MCardSkillEffectDao::updateEntity(row(4, 1, 77));

    TUserCardSkill user;
    user.skillId = 5;
    user.skillLevel = 4;
    user.skillDivision = 2;
    MCardSkillLevel level;
    level.skillId = 5;
    level.skillLevel = 4;
    level.activeConditionNum = 12;
    // The level and division come from the user's row, the active condition number from the level
    // row, and the name and description from the skill row.
    const SkillData prince = SkillData::create(skillRow(5), user, level);
    EXPECT_EQ(prince.name, "Blaze");
    EXPECT_EQ(prince.description, "Burns");
    EXPECT_EQ(prince.level, 4);
    EXPECT_EQ(prince.skillDivision, 2);
    EXPECT_EQ(prince.activeConditionNum, 12);
    EXPECT_EQ(prince.memopiSkillDivision, 0);
    ASSERT_EQ(prince.effects.size(), 2u);
    EXPECT_EQ(prince.effects[0].skillType, 18);
    EXPECT_EQ(prince.effects[1].skillType, 32);

    // A memory piece has no user or level row, so level and condition number stay 0. Its skill
    // division is 3, with the piece's own division kept in memopiSkillDivision.
    const SkillData piece = SkillData::create(skillRow(5), kMemopiSkillDivisionSpecial);
    EXPECT_EQ(piece.skillDivision, 3);
    EXPECT_EQ(piece.memopiSkillDivision, 1);
    EXPECT_EQ(piece.level, 0);
    EXPECT_EQ(piece.activeConditionNum, 0);
    expectSameEffects(piece.effects, prince.effects);

    // A skill without effect rows is valid and just has no effects.
    EXPECT_TRUE(SkillData::create(skillRow(8), kMemopiSkillDivisionExtra).effects.empty());
    SkillData appended = piece;
    // initSkillEffect adds to the effects already held instead of replacing them: two from skill 5
    // plus one from skill 6 make three.
    appended.initSkillEffect(skillRow(6));
    ASSERT_EQ(appended.effects.size(), 3u);
    EXPECT_EQ(appended.effects[2].skillType, 99);
}

TEST_F(SkillDataTest, SavedMapRoundTripKeepsWholeSixtyFourBitValues) {
    SkillEffectData effect;
    effect.skillType = 32;
    effect.skillTargetType = 3;
    effect.skillEffectId = 613;
    effect.skillEffectParam = 50;
    effect.skillTargetParam = 2;
    // Values beyond 32 bits, positive here and negative in the targets below, show any narrowing
    // on the way through the map.
    effect.effectApplyParams = {3, 5000000000LL};
    effect.effectApplyProbability = 80;
    effect.skillEffectTargets = {-9000000000LL};
    effect.skillEffectApplyParams = {1, 2, 3};
    SkillData skill;
    skill.name = "Tide";
    skill.description = "Rises";
    skill.level = 7;
    skill.activeConditionNum = 15;
    skill.skillDivision = 3;
    skill.memopiSkillDivision = 2;
    // The second effect is made from an empty map, so a purely default effect has to survive the
    // round trip too.
    skill.effects = {effect, SkillEffectData::createWithSaveData({})};

    const engine::ValueMap saved = skill.serialize();
    EXPECT_EQ(saved.at("effects").asValueVector().size(), 2u);
    const engine::ValueMap& first = saved.at("effects").asValueVector()[0].asValueMap();
    // List elements are stored as 64-bit values, while plain int fields such as skillType stay
    // INTEGER.
    EXPECT_EQ(first.at("effectApplyParams").asValueVector()[1].getType(), engine::Value::Type::INT64);
    EXPECT_EQ(first.at("skillType").getType(), engine::Value::Type::INTEGER);

    const SkillData back = SkillData::createWithSaveData(saved);
    expectSameSkill(back, skill);
    EXPECT_EQ(back.effects[0].effectApplyParams[1], 5000000000LL);

    SkillData copy = back;
    copy.effects[0].effectApplyParams.push_back(1);
    EXPECT_EQ(back.effects[0].effectApplyParams.size(), 2u); // copies share nothing
}

TEST_F(SkillDataTest, AbsentSaveKeysKeepTheDefaults) {
    const SkillData skill = SkillData::createWithSaveData({});
    // The division's default is 1, not 0, so a save without the key must not reset it.
    EXPECT_EQ(skill.skillDivision, 1);
    EXPECT_EQ(skill.level, 0);
    EXPECT_TRUE(skill.effects.empty());

    // One list is present but empty and the other two are absent; both cases must end as a single
    // 0, so reading the first element stays valid.
    const SkillEffectData effect = SkillEffectData::createWithSaveData(
        {{"skillType", 18}, {"effectApplyParams", engine::ValueVector{}}});
    EXPECT_EQ(effect.skillType, 18);
    EXPECT_EQ(effect.effectApplyParams, (std::vector<std::int64_t>{0})); // empty lists read one 0
    EXPECT_EQ(effect.skillEffectTargets, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(effect.skillEffectApplyParams, (std::vector<std::int64_t>{0}));

    // A missing key returns false and leaves the output as it was, which lets a caller keep a
    // default it set beforehand.
    std::vector<long> out{9};
    EXPECT_FALSE(readVectorOfInt64Member("missing", out, {}));
    EXPECT_EQ(out, (std::vector<long>{9}));
}
