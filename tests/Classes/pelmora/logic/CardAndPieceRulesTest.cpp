// Rules the icons and the supporter popup read: skills of an owned card and of a
// memory piece, the evolution form, voice picks, the dearness bonus and the supporter
// entry of a reply.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Empties the master tables before and after each test, because the DAO instances are shared by
// the whole process. The player's own memory pieces are not in clear(); the test that writes them
// resets that table and the account id itself.
class CardAndPieceRulesTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillLevelDao::getInstance()->resetEntities(nullptr, false, false);
        MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceLimitBreakSkillDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Adds a skill whose name is "s" and its id, so a test can tell from the name that the row was
    // really looked up. Ids not added here count as no skill.
    static void skill(std::int64_t id) {
        MCardSkill s;
        s.skillId = id;
        s.skillName = "s" + std::to_string(id);
        MCardSkillDao::updateEntity(s);
    }
};

TEST_F(CardAndPieceRulesTest, DearnessBonusAndBoostedStatus) {
    MDearnessLevel a, b;
    a.dearnessLevelId = 20;
    a.dearnessLevel = 5;
    a.dearnessQuestBonus = 900;
    // Written second, so the expected 1500 can't come from taking the first row stored.
    b.dearnessLevelId = 10; // same level, lower id: the one that counts
    b.dearnessLevel = 5;
    b.dearnessQuestBonus = 1500;
    MDearnessLevelDao::updateEntity(a);
    MDearnessLevelDao::updateEntity(b);
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(5, true), 1500);
    // With the flag false there is no bonus, although level 5 has rows. A level without a row,
    // like 6 below, also gives 0.
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(5, false), 0);
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(6, true), 0);
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    // 2 to the power of 62. Times 4 it is 2 to the power of 64, which wraps to 0 in 64 bits and
    // would look like no bonus at all.
    constexpr std::int64_t kWide = std::int64_t{1} << 62;
    // The bonus counts in ten-thousandths, and the total is rounded up. 12345 with 1500 gains
    // 1851.75, so 14196.75 becomes 14197; 1 with a bonus of 1 already gives 2. For 100 with -150
    // the total 98.5 becomes 99. Results outside an int stop at its limits.
    struct Case {
        int value;
        std::int64_t bonus;
        int expected;
    } cases[] = {
        {12345, 1500, 14197},
        {12345, 0, 12345},
        {1, 1, 2},
        {0, 1500, 0},
        {100, 10000, 200},
        {1000, 250, 1025},
        {333, 150, 338},
        {7, 1, 8},
        {0, 500, 0},
        {-5, 0, -5},
        {100, -150, 99}, // a loss rounds towards zero
        {12345, 275, 12685},
        // Bonuses wider than 32 bits: the product would wrap past 64 bits.
        {4, kWide, kIntMax},
        {-4, kWide, kIntMin},
        {kIntMax, std::numeric_limits<std::int64_t>::max(), kIntMax},
        {kIntMax, std::numeric_limits<std::int64_t>::min(), kIntMin},
        {2, std::int64_t{5000000000}, 1000002},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DearnessBonusWork::getDearnessBonusStatus(c.value, c.bonus), c.expected)
            << c.value << " " << c.bonus;
}

TEST_F(CardAndPieceRulesTest, CardSkillsByKindAndHighestLevel) {
    // Division 1 marks the specific skills and division 2 the leader skill. The specific ones come
    // back in the order they have on the card.
    TUserCard card;
    TUserCardSkill s1, s2, s3;
    s1.skillId = 1, s1.skillDivision = 2;
    s2.skillId = 2, s2.skillDivision = 1;
    s3.skillId = 3, s3.skillDivision = 1;
    card.skillJson = {s1, s2, s3};
    auto specific = CardSkillLogic::findSpecificSkill(card);
    ASSERT_EQ(specific.size(), 2u);
    EXPECT_EQ(specific[0].skillId, 2);
    EXPECT_EQ(specific[1].skillId, 3);
    ASSERT_EQ(CardSkillLogic::findLeaderSkill(card).size(), 1u);
    // A card without skills gives an empty list, so a caller must not take the first entry
    // unchecked.
    EXPECT_TRUE(CardSkillLogic::findLeaderSkill(TUserCard{}).empty());

    for (int level : {1, 2, 3, 5, std::numeric_limits<int>::max()}) { // 4 missing: counting stops there
        MCardSkillLevel row;
        row.skillId = 7;
        row.skillLevel = level;
        MCardSkillLevelDao::updateEntity(row);
    }
    // The walk starts at the given level and goes up while the next row exists: from 1 it ends at
    // 3 because 4 is missing, and from 5 it ends at 5.
    EXPECT_EQ(CardSkillLogic::getMaxSkillLevel(7, 1), 3);
    EXPECT_EQ(CardSkillLogic::getMaxSkillLevel(7, 5), 5);
    // Skill 8 has no rows, so there is no level to start from and the answer is 0.
    EXPECT_EQ(CardSkillLogic::getMaxSkillLevel(8, 1), 0);
    // A row at the top level of an int ends the walk instead of stepping past it.
    EXPECT_EQ(CardSkillLogic::getMaxSkillLevel(7, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

TEST_F(CardAndPieceRulesTest, EvolutionFormOfACard) {
    MCardEvolution e;
    e.cardId = 100;
    e.characterType = CharacterType::Twinkle;
    // The type is found through the card that comes out of the evolution. 101 is therefore
    // Twinkle, while 100, which is just the card that goes in, has no type.
    e.evoAfterCardId = 101;
    MCardEvolutionDao::updateEntity(e);
    EXPECT_EQ(CharacterTypeUtil::getType(101), CharacterType::Twinkle);
    EXPECT_EQ(CharacterTypeUtil::getType(100), CharacterType::None);
}

// Rows 501 and 502 belong to card 42 and type 3. A draw must find both over time, and a card or
// type without rows gives an empty voice with id 0.
TEST_F(CardAndPieceRulesTest, VoicePickedAmongTheCardsRowsOfThatType) {
    const auto type = static_cast<CardVoiceType>(3);
    for (int seq : {1, 2}) {
        MCardVoice cv;
        cv.cardId = 42;
        cv.voiceType = type;
        cv.seqNo = seq;
        cv.voiceId = 500 + seq;
        MCardVoiceDao::updateEntity(cv);
        MVoice v;
        v.voiceId = 500 + seq;
        v.voiceText = "line " + std::to_string(seq);
        MVoiceDao::updateEntity(v);
    }
    std::set<std::int64_t> picked;
    // With an even pick, the chance that 64 draws miss one of two voices is about 1 in 2 to the
    // power of 63, so the test doesn't fail by chance.
    for (int i = 0; i < 64; ++i)
        picked.insert(CardVoiceLogic::findVoiceAtRandom(42, type).voiceId);
    EXPECT_EQ(picked, (std::set<std::int64_t>{501, 502}));
    EXPECT_EQ(CardVoiceLogic::findVoiceAtRandom(42, static_cast<CardVoiceType>(4)).voiceId, 0);
    EXPECT_EQ(CardVoiceLogic::findVoiceAtRandom(43, type).voiceId, 0);
}

// A piece's own extra skill id comes first. If it has none, the limit-break rows up to the
// master's maximum count decide, and the highest of them wins. Either way the id must name a row
// in the skill table.
TEST_F(CardAndPieceRulesTest, MemoryPieceSkills) {
    MMemoryPiece master;
    master.memoryPieceId = 5;
    master.maxLimitBreakCount = 3;
    master.releaseExtraSkillLevel = 10;
    MMemoryPieceDao::updateEntity(master);
    skill(1);
    skill(2);
    skill(3);
    // With a maximum of 3, the rows for counts 0 and 2 are in reach, and the higher one gives
    // skill 3. Skill 9 at count 4 comes into play when the maximum is raised at the end.
    for (auto [count, extra] :
         {std::pair{0, 2}, std::pair{2, 3}, std::pair{4, 9}}) { // count 4 lies past the max
        MMemoryPieceLimitBreakSkill lb;
        lb.memoryPieceId = 5;
        lb.limitBreakCount = count;
        lb.extraSkillId = extra;
        MMemoryPieceLimitBreakSkillDao::updateEntity(lb);
    }
    TUserMemoryPiece piece;
    piece.memoryPieceId = 5;
    piece.normalSkillId = 99; // not in the skill table
    EXPECT_FALSE(MemopiSkillLogic::hasNormalSkill(piece));
    piece.normalSkillId = 1;
    EXPECT_TRUE(MemopiSkillLogic::hasNormalSkill(piece));
    EXPECT_EQ(MemopiSkillLogic::getNormalSkill(piece).skillName, "s1");

    EXPECT_TRUE(MemopiSkillLogic::hasExtraSkill(piece)); // from the limit-break rows
    EXPECT_EQ(MemopiSkillLogic::getExtraSkill(piece).skillId, 3);
    // Having an extra skill and having it released are separate questions: skill 3 comes from the
    // rows as something the piece can still reach.
    EXPECT_FALSE(MemopiSkillLogic::isExtraSkillReleased(piece)); // its own id is not a skill
    piece.extraSkillId = 2;
    // One level below releaseExtraSkillLevel. The level equal to it, 10, is enough.
    piece.memoryPieceLevel = 9;
    EXPECT_FALSE(MemopiSkillLogic::isExtraSkillReleased(piece));
    piece.memoryPieceLevel = 10;
    EXPECT_TRUE(MemopiSkillLogic::isExtraSkillReleased(piece));
    // The piece's own skill 2 is preferred to the 3 that the rows would give.
    EXPECT_EQ(MemopiSkillLogic::getExtraSkill(piece).skillId, 2);

    TUserMemoryPiece none;
    // Piece 6 has neither a master nor limit-break rows, so the lookup ends in an empty skill with
    // id 0.
    none.memoryPieceId = 6;
    EXPECT_FALSE(MemopiSkillLogic::hasExtraSkill(none));
    EXPECT_EQ(MemopiSkillLogic::getExtraSkill(none).skillId, 0);

    // An extra skill id that names no skill, the piece's own or a limit-break row's, is no
    // extra skill.
    piece.extraSkillId = 99;
    EXPECT_FALSE(MemopiSkillLogic::hasExtraSkill(piece));
    MMemoryPiece unknown;
    unknown.memoryPieceId = 8;
    unknown.maxLimitBreakCount = 1;
    MMemoryPieceDao::updateEntity(unknown);
    MMemoryPieceLimitBreakSkill lb;
    lb.memoryPieceId = 8;
    lb.limitBreakCount = 1;
    lb.extraSkillId = 98;
    MMemoryPieceLimitBreakSkillDao::updateEntity(lb);
    TUserMemoryPiece growing;
    growing.memoryPieceId = 8;
    EXPECT_FALSE(MemopiSkillLogic::hasExtraSkill(growing));

    // A master's count at the int's top: the piece's rows are walked, not two billion counts.
    master.maxLimitBreakCount = 2147483647;
    MMemoryPieceDao::updateEntity(master);
    skill(9);
    TUserMemoryPiece top;
    top.memoryPieceId = 5;
    EXPECT_TRUE(MemopiSkillLogic::hasExtraSkill(top));
    EXPECT_EQ(MemopiSkillLogic::getExtraSkill(top).skillId, 9);
}

// What a shop or detail popup shows of a piece: the grown piece, the player's own copy
// (never another account's), or a fresh copy with the skills of limit break 1.
TEST_F(CardAndPieceRulesTest, MemoryPieceOwnershipAndExchangeView) {
    // The player is account 5 here; the piece of account 6 further down must not be taken for the
    // player's.
    PlatformUtils::set64AccoutId("5");
    MMemoryPiece master;
    master.memoryPieceId = 7;
    master.maxMemoryPieceLevel = 40;
    master.maxLimitBreakCount = 4;
    master.limitBreakLevelUpCount = 5;
    master.baseAttackPoint = 11;
    master.limitBreakMaxAttackPoint = 99;
    MMemoryPieceDao::updateEntity(master);
    // Counts 2 and 3 are left out, so an exact lookup can be told from one that takes the nearest
    // row.
    for (int count : {0, 1, 4}) {
        MMemoryPieceLimitBreakSkill lb;
        lb.memoryPieceId = 7;
        lb.limitBreakCount = count;
        lb.normalSkillId = 100 + count;
        lb.extraSkillId = 200 + count;
        MMemoryPieceLimitBreakSkillDao::updateEntity(lb);
    }
    EXPECT_EQ(MemopiSkillLogic::getNormalSkillId(7, 4), 104);
    // No row for count 2 means id 0, not the row of count 1 below it.
    EXPECT_EQ(MemopiSkillLogic::getExtraSkillId(7, 2), 0);

    const TUserMemoryPiece grown = MemopiLogic::getExchangeViewTUserMemoryPiece(master, true);
    // The top level is 40 + 4 limit breaks * 5 levels each = 60, and the grown piece is shown at
    // that level.
    EXPECT_EQ(grown.memoryPieceLevel, 60);
    EXPECT_EQ(grown.maxMemoryPieceLevel, 60);
    EXPECT_EQ(grown.attackPoint, 99);
    EXPECT_EQ(grown.extraSkillId, 204);
    MMemoryPiece huge = master;
    // 4 times the largest int no longer fits, so the level has to stop at the int's limit and not
    // wrap to a negative one.
    huge.limitBreakLevelUpCount = std::numeric_limits<int>::max();
    EXPECT_EQ(MemopiLogic::getExchangeViewTUserMemoryPiece(huge, true).memoryPieceLevel,
              std::numeric_limits<int>::max());
    // Without the second argument and without an owned copy, the view is a level 1 piece with the
    // master's base values.
    const TUserMemoryPiece fresh = MemopiLogic::getExchangeViewTUserMemoryPiece(master);
    EXPECT_EQ(fresh.memoryPieceLevel, 1);
    EXPECT_EQ(fresh.limitBreakCount, 0);
    EXPECT_EQ(fresh.attackPoint, 11);
    EXPECT_EQ(fresh.normalSkillId, 101) << "the row of limit break 1, not 0";

    TUserMemoryPiece other;
    other.userMemoryPieceId = 1;
    other.memoryPieceId = 7;
    other.accountId = 6;
    other.memoryPieceLevel = 30;
    TUserMemoryPieceDao::updateEntity(other);
    EXPECT_FALSE(MemopiLogic::hasPiece(master));
    // Still the fresh copy: level 30 of the other account's piece must not show through.
    EXPECT_EQ(MemopiLogic::getExchangeViewTUserMemoryPiece(master).memoryPieceLevel, 1);
    TUserMemoryPiece mine = other;
    mine.userMemoryPieceId = 2;
    mine.accountId = 5;
    mine.memoryPieceLevel = 12;
    TUserMemoryPieceDao::updateEntity(mine);
    EXPECT_TRUE(MemopiLogic::hasPiece(7));
    // An owned copy takes the place of the fresh one, recognised here by its own id 2.
    EXPECT_EQ(MemopiLogic::getExchangeViewTUserMemoryPiece(master).userMemoryPieceId, 2);
    EXPECT_FALSE(MemopiLogic::isPiece(3L)) << "an unknown owned id reads the empty row";

    // clear() doesn't cover this table, and the account id is process-wide, so both are put back
    // here for the tests that follow.
    TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    PlatformUtils::resetForTests();
}

TEST_F(CardAndPieceRulesTest, SupporterFromTheReply) {
    const char* text =
        R"({"supportUserDto": {"isLeaderLimitBreakMax": true, "isLove": true, "dearnessLevel": 4},
        "supportCardDto": {"cardId": 42, "cardLevel": 70, "hp": 12345},
        "supportMemoryPiece": {"memoryPieceId": 5, "memoryPieceLevel": 3}})";
    // The element as the reply's map.
    const auto read = [](const char* json, ConfigSupporter& s) {
        // The parsed tree is owned here and freed after setup() has read the converted map. The
        // supporter is then checked after the tree is gone, so it must not point into it.
        cJSON* tree = cJSON_Parse(json);
        s.setup(CCJSONConverter::getInstance()->convertJsonToDictionary(tree));
        cJSON_Delete(tree);
    };
    ConfigSupporter s;
    read(text, s);
    EXPECT_TRUE(s.isLeaderLimitBreakMax);
    EXPECT_TRUE(s.isLove);
    EXPECT_EQ(s.dearnessLevel, 4);
    EXPECT_EQ(s.supportCardDto.cardId, 42);
    EXPECT_EQ(s.supportCardDto.hp, 12345);
    EXPECT_EQ(s.supportMemoryPiece.memoryPieceId, 5);

    // Members of the wrong kind are skipped: a fresh supporter keeps its defaults, a reused
    // one what it had.
    ConfigSupporter fresh;
    read(R"({"supportUserDto": "oops", "supportCardDto": [1]})", fresh);
    EXPECT_FALSE(fresh.isLove);
    EXPECT_EQ(fresh.supportCardDto.cardId, 0);
    // The same input on the supporter filled before: setup() does not reset first, so isLove and
    // card 42 stay. A caller that reuses an object can therefore see values of the earlier reply.
    read(R"({"supportUserDto": "oops", "supportCardDto": [1]})", s);
    EXPECT_TRUE(s.isLove);
    EXPECT_EQ(s.supportCardDto.cardId, 42);
}

} // namespace
