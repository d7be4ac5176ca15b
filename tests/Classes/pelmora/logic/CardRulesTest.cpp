// Rules about one owned card that the prince thumbnails and the training icons read:
// deck membership, profile and prince cards, card ranges, skill-up counts, fully grown,
// love, limit-break materials, favourites, supporter slots and the dearness level.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardEnhanceLogic.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/SupportEditLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Writes small sets of master and player rows into the in-memory tables and asks the card logic
// about them. The logic reads those tables itself, so rows have to be written before a question is
// asked, and writing a row again under the same key is how a test changes a state. Player rows
// must carry the account id below, which SetUp makes the current one. The last test group checks
// plain arithmetic and needs no tables.
constexpr std::int64_t kAccountId = 7;

// The helpers each write rows of one kind and fill only the columns the rules here read. The
// tables are shared by the whole process, so clear() runs on both sides of a test. Tables that
// clear() does not name, such as items, app config, card book and prince styles, are reset at the
// end of the tests that fill them.
class CardRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        PlatformUtils::set64AccoutId(std::to_string(kAccountId));
    }
    void TearDown() override {
        clear();
        PlatformUtils::set64AccoutId("");
    }
    static void clear() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillLevelDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        MCharacterDao::getInstance()->resetEntities(nullptr, false, false);
        MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
        MDearnessLevelClothesQoroDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountHideoutPrinceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
    }

    // Lets a test name only the columns it cares about. The defaults describe a four-star prince
    // with four possible breaks and no use as a break material; deckAssignType 1 is what makes it
    // a prince. Named initialisers must follow the order of the fields.
    struct Master {
        std::int64_t cardId;
        int attr = 3;
        int rare = 4;
        int maxLimitBreakCount = 4;
        int enhanceSubType = 0;
        int deckAssignType = 1;
    };
    // Writes a whole new row, so a second call for the same card loses columns set elsewhere.
    // Tests that need other columns, such as the level cap, read the row back, change it and store
    // it again.
    static void master(const Master& m) {
        MCard c;
        c.cardId = m.cardId;
        c.attr = m.attr;
        c.rare = m.rare;
        c.maxLimitBreakCount = m.maxLimitBreakCount;
        c.enhanceSubType = m.enhanceSubType;
        c.deckAssignType = m.deckAssignType;
        MCardDao::updateEntity(c);
    }
    // Stores the copy and also returns it, because many rules can be asked with either the card or
    // its id. Calling it again with the same userCardId replaces the copy, and a card returned
    // earlier keeps the old values.
    static TUserCard owned(std::int64_t userCardId, std::int64_t cardId, int level = 1, int maxLevel = 50,
                           int limitBreaks = 0, std::vector<TUserCardSkill> skills = {}) {
        TUserCard u;
        u.userCardId = userCardId;
        u.cardId = cardId;
        u.cardLevel = level;
        u.maxCardLevel = maxLevel;
        u.limitBreakCount = limitBreaks;
        u.skillJson = std::move(skills);
        TUserCardDao::updateEntity(u);
        return u;
    }
    // Division 1 is a battle skill and 2 a leader skill; the skill-up rules look only at the first
    // kind.
    static TUserCardSkill learned(std::int64_t skillId, int level, int division = 1) {
        TUserCardSkill s;
        s.skillId = skillId;
        s.skillLevel = level;
        s.skillDivision = division;
        return s;
    }
    // One card can have a row for each character type, which is how a line branches into sun and
    // moon forms. A card counts as evolved when some row names it as the result.
    static void evolution(std::int64_t from, CharacterType type, std::int64_t to) {
        MCardEvolution e;
        e.cardId = from;
        e.characterType = type;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    }
    static void haveSkill(std::int64_t cardId, int seqNo, std::int64_t skillId, int division = 1) {
        MCardHaveSkill h;
        h.cardId = cardId;
        h.seqNo = seqNo;
        h.skillId = skillId;
        h.skillDivision = division;
        MCardHaveSkillDao::updateEntity(h);
    }
    // Writes one level row for each level from 1 to topLevel. The top level of a skill is found
    // through these rows: skill(1020, 1, 4) makes 4 the highest.
    static void skill(std::int64_t skillId, int classificationId, int topLevel) {
        MCardSkill s;
        s.skillId = skillId;
        s.classificationId = classificationId;
        MCardSkillDao::updateEntity(s);
        for (int level = 1; level <= topLevel; ++level) {
            MCardSkillLevel l;
            l.skillId = skillId;
            l.skillLevel = level;
            MCardSkillLevelDao::updateEntity(l);
        }
    }
    // Mind the two numbers: storySeqNo identifies the story within its card, while the last
    // argument only sets its place on display.
    static void story(std::int64_t cardId, int storySeqNo, int subType, int seqNo = 1) {
        MCardStory s;
        s.cardId = cardId;
        s.cardStorySeqNo = storySeqNo;
        s.cardStorySubType = subType;
        s.seqNo = seqNo;
        MCardStoryDao::updateEntity(s);
    }
    // A reading record belongs to a copy, a card id and a story number together, so two copies of
    // one card have separate records.
    static void storyStatus(std::int64_t userCardId, std::int64_t cardId, int storySeqNo, int playStatus) {
        TUserCardStoryStatus s;
        s.userCardId = userCardId;
        s.cardId = cardId;
        s.cardStorySeqNo = storySeqNo;
        s.playStatus = static_cast<PlayStatus>(playStatus);
        TUserCardStoryStatusDao::updateEntity(s);
    }
    // Slots count from 1 in the order given, and a 0 keeps its slot as an empty one: deck(2, {0,
    // 2}) puts copy 2 into slot 2.
    static TUserDeck deck(int deckNo, std::vector<std::int64_t> userCardIds) {
        TUserDeck d;
        d.accountId = kAccountId;
        d.deckNo = deckNo;
        int slot = 1;
        for (std::int64_t id : userCardIds) {
            TUserDeckCard c;
            c.slotNo = slot++;
            c.userCardId = id;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
        return d;
    }
};

TEST_F(CardRulesTest, BattleMembersStandInAnyDeck) {
    // All three are copies of master 100, so a rule that compared card ids instead of copy ids
    // would wrongly find the spare in a deck.
    const TUserCard first = owned(1, 100), second = owned(2, 100), spare = owned(3, 100);
    EXPECT_FALSE(CardLogic::isBattleMember(1)) << "no decks";

    const TUserDeck d1 = deck(1, {1, 0});
    deck(2, {0, 2});
    EXPECT_TRUE(CardLogic::isBattleMember(1));
    EXPECT_TRUE(CardLogic::isBattleMember(2)) << "in the second deck only";
    EXPECT_TRUE(CardLogic::isBattleMember(second));
    EXPECT_FALSE(CardLogic::isBattleMember(3));
    EXPECT_FALSE(CardLogic::isBattleMember(spare));

    // With a deck given, only that deck counts: copy 2 stands in deck 2 and is still no member of
    // d1.
    EXPECT_TRUE(CardLogic::isBattleMember(1, d1));
    EXPECT_TRUE(CardLogic::isBattleMember(first, d1));
    EXPECT_FALSE(CardLogic::isBattleMember(second, d1));
    EXPECT_TRUE(CardLogic::isBattleMember(2, TUserDeckDao::selectById(kAccountId, 2).deckCardList));
    EXPECT_FALSE(CardLogic::isBattleMember(first, std::vector<TUserDeckCard>{}));
}

TEST_F(CardRulesTest, ProfilePrinceAndPrinceCards) {
    master({.cardId = 100});
    master({.cardId = 200, .deckAssignType = 2}); // a training material
    const TUserCard prince = owned(1, 100), material = owned(2, 200);
    // Owned but without a master row, so its kind cannot be told. The checks below expect false
    // for it, the same as for a card that is not owned.
    owned(3, 300); // its master row is missing

    TAccount account;
    account.accountId = kAccountId;
    account.profileUserCardId = 1;
    TAccountDao::updateEntity(account);
    EXPECT_TRUE(CardLogic::isProfilePrince(1));
    EXPECT_TRUE(CardLogic::isProfilePrince(prince));
    EXPECT_FALSE(CardLogic::isProfilePrince(material));

    EXPECT_TRUE(CardLogic::isPrinceCardByCardId(100));
    EXPECT_FALSE(CardLogic::isPrinceCardByCardId(200));
    EXPECT_FALSE(CardLogic::isPrinceCardByCardId(300));
    EXPECT_TRUE(CardLogic::isPrinceCard(prince));
    // The explicit type chooses the overload that takes a copy's id, not a card's: copy 1 is
    // looked up first and leads to master 100.
    EXPECT_TRUE(CardLogic::isPrinceCard(std::int64_t{1}));
    EXPECT_FALSE(CardLogic::isPrinceCard(std::int64_t{2}));
    EXPECT_FALSE(CardLogic::isPrinceCard(std::int64_t{3}));
    EXPECT_FALSE(CardLogic::isPrinceCard(std::int64_t{99})) << "not owned";
}

TEST_F(CardRulesTest, CardRangesAndEducationCards) {
    // Each range is tested at both ends and just outside them: type 2 covers 70000 to 79999, type
    // 1 covers 90001 to 90999. Note that 90000 itself belongs to neither.
    const std::pair<std::int64_t, int> types[] = {{69999, 0}, {70000, 2}, {79999, 2}, {80000, 0},
                                                  {90000, 0}, {90001, 1}, {90999, 1}, {91000, 0}};
    for (auto [cardId, type] : types)
        EXPECT_EQ(CardTypeLogic::getCardTypeByCardId(cardId), type) << cardId;
    // The education cards are a small part of the type 2 range, 70012 to 70016 with both ends
    // included.
    const std::pair<std::int64_t, bool> education[] = {
        {70011, false}, {70012, true}, {70016, true}, {70017, false}};
    for (auto [cardId, is] : education)
        EXPECT_EQ(CardTypeLogic::isEducationSkillUpCard(cardId), is) << cardId;
}

// 100 evolves into 101 (sun) and 103 (moon); 101 into 102 (twinkle); 103 into 104,
// which has no master row. Each card's first battle skill is its id times ten.
class CardSkillUpTest : public CardRulesTest {
protected:
    // The base SetUp has to run first, since it empties the tables these rows go into.
    void SetUp() override {
        CardRulesTest::SetUp();
        for (std::int64_t id : {100, 101, 102, 103})
            master({.cardId = id});
        evolution(100, CharacterType::Sun, 101);
        evolution(100, CharacterType::Moon, 103);
        evolution(101, CharacterType::Twinkle, 102);
        evolution(103, CharacterType::Sun, 104);
        haveSkill(100, 1, 1000);
        // Card 101 has its leader skill in first place, so taking the first skill without looking
        // at the division would give 9999 in place of 1010.
        haveSkill(101, 1, 9999, 2); // a leader skill comes first
        haveSkill(101, 2, 1010);
        haveSkill(102, 1, 1020);
        haveSkill(103, 1, 1030);
        haveSkill(104, 1, 1040);
    }
};

TEST_F(CardSkillUpTest, EvolutionLineSkillsFollowTheFamily) {
    using Ids = std::vector<std::int64_t>;
    // Order and repeats are part of the answer. Card 102 meets 1010 through the form it came from
    // and again through the family of card 100, so the length of the list is not a number of
    // different skills.
    EXPECT_EQ(CardEnhanceLogic::getEvolutionRelatedCardSpecificSkillIdList(102),
              (Ids{1010, 1020, 1000, 1010, 1030}));
    EXPECT_EQ(CardEnhanceLogic::getEvolutionRelatedCardSpecificSkillIdList(100),
              (Ids{1000, 1010, 1030, 1000, 1010, 1030, 1010}));
    // Forms without a master row are left out, except the first form the card itself
    // evolves into.
    EXPECT_EQ(CardEnhanceLogic::getEvolutionRelatedCardSpecificSkillIdList(103),
              (Ids{1000, 1010, 1030, 1030, 1040}));
    // An unknown card has neither skills nor a line, and gives an empty list.
    EXPECT_EQ(CardEnhanceLogic::getEvolutionRelatedCardSpecificSkillIdList(555), (Ids{}));
}

TEST_F(CardSkillUpTest, SkillUpCountsByMaterial) {
    skill(1020, 1, 4); // the base skill, level 2 of 4
    skill(1010, 1, 4);
    skill(2000, 1, 4); // same family, another card's
    skill(3000, 5, 4); // raises any skill
    skill(4000, 2, 4); // another family
    // The base has its leader skill first here too. Its battle skill 1020 stands at level 2 of 4,
    // which leaves room for two levels; the cases below depend on that.
    owned(1, 102, 1, 50, 0, {learned(9999, 1, 2), learned(1020, 2)});
    // Card 101 is the form that base card 102 evolved from, so its skill 1010 raises 1020 surely
    // without any education card.
    owned(10, 101, 1, 50, 0, {learned(1010, 1)});
    owned(11, 500, 1, 50, 0, {learned(2000, 1)});
    owned(12, 501, 1, 50, 0, {learned(3000, 1)});
    // Card 70013 lies in the education range. Its skill has level 2, and the sure gain is that
    // level, 2, not 1 per card.
    owned(13, 70013, 1, 50, 0, {learned(3000, 2)});
    owned(14, 502, 1, 50, 0, {learned(4000, 3)});
    owned(15, 503);

    // alreadyRaised is what other chosen materials add. With 1 the skill reaches 2 + 1 = 3, still
    // below 4, and the material counts in full; with 2 it reaches 4, and the material adds
    // nothing.
    struct Case {
        const char* name;
        std::int64_t material, base;
        int alreadyRaised, sure, possible;
    } cases[] = {
        {"evolution line: sure without an education card", 10, 1, 0, 1, 0},
        {"same family: possible", 11, 1, 0, 0, 1},
        {"any-skill family on an ordinary card: possible only", 12, 1, 0, 0, 1},
        {"education card: sure", 13, 1, 0, 2, 0},
        {"another family", 14, 1, 0, 0, 0},
        {"material without a battle skill", 15, 1, 0, 0, 0},
        {"others raise it to one below the top", 10, 1, 1, 1, 0},
        {"others raise it to the top", 10, 1, 2, 0, 0},
        {"no base", 10, 0, 0, 0, 0},
        {"no material", 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that both results are written in every case, also when there is
        // no base or no material.
        int sure = -1, possible = -1;
        CardEnhanceLogic::getSkillUpCount(c.material, c.base, c.alreadyRaised, sure, possible);
        EXPECT_EQ(sure, c.sure) << c.name;
        EXPECT_EQ(possible, c.possible) << c.name;
    }

    int sure = -1, possible = -1;
    // Material 10 gives 1 sure level and 13 gives 2, so the sum is 3 although only two levels are
    // free. This total is not cut to the room left; 11 adds the one possible level and 14 nothing.
    CardEnhanceLogic::getSkillUpCount(1, {10, 11, 13, 14}, sure, possible);
    EXPECT_EQ(sure, 3);
    EXPECT_EQ(possible, 1);

    // The chosen list includes the material asked about, and its own entries must be left out of
    // the others. For 13 among {13, 13, 10} only 10 counts: 2 + 1 = 3 is below the top, so 2
    // levels stay sure. Counting the second 13 would pass the top and give 0.
    struct Company {
        std::int64_t material;
        std::vector<std::int64_t> chosen;
        int sure, possible;
    } company[] = {
        {10, {10, 11}, 1, 0},     // the others add no sure level
        {11, {11, 10}, 0, 1},     // one sure level from 10: still below the top
        {11, {11, 13}, 0, 0},     // two sure levels from 13: the top is reached
        {13, {13, 13, 10}, 2, 0}, // its own copies are not counted as others
    };
    for (const Company& c : company) {
        CardEnhanceLogic::getSkillUpCount(c.material, 1, c.chosen, sure, possible);
        EXPECT_EQ(sure, c.sure) << c.material;
        EXPECT_EQ(possible, c.possible) << c.material;
    }

    // Skill levels of the reply near the int's limit: the sums stop at it instead of overflowing.
    owned(16, 70013, 1, 50, 0, {learned(3000, 1500000000)});
    owned(17, 70013, 1, 50, 0, {learned(3000, 1500000000)});
    // 1500000000 twice is 3000000000, more than an int can hold, so the sum stops at 2147483647.
    CardEnhanceLogic::getSkillUpCount(1, {16, 17}, sure, possible);
    EXPECT_EQ(sure, 2147483647);
    EXPECT_EQ(possible, 0);
    // Here the base's level 2 meets a sum already at the limit. If that addition wrapped round,
    // the negative result would look like a level far below the top and the material would seem
    // useful.
    CardEnhanceLogic::getSkillUpCount(10, 1, {16, 17, 10}, sure, possible);
    EXPECT_EQ(sure, 0) << "the others already take the skill past its top";
    EXPECT_EQ(possible, 0);
}

TEST_F(CardRulesTest, FullyGrownOnlyForEvolvedForms) {
    master({.cardId = 100, .maxLimitBreakCount = 4});
    master({.cardId = 101, .maxLimitBreakCount = 4});
    // The only difference between the two cards: 101 is the result of an evolution and 100 is not.
    // Both have the same maximum of breaks.
    evolution(100, CharacterType::Sun, 101);
    struct Case {
        const char* name;
        std::int64_t cardId;
        int level, maxLevel, breaks;
        bool grown;
    } cases[] = {
        {"evolved, at its cap with every break", 101, 70, 70, 4, true},
        {"a base card in the same state", 100, 70, 70, 4, false},
        {"evolved, one level below its cap", 101, 69, 70, 4, false},
        {"evolved, one break short", 101, 70, 70, 3, false},
    };
    for (const Case& c : cases) {
        // Copy 1 is rewritten in each pass, so the question by id sees the same state as the
        // question by card.
        const TUserCard card = owned(1, c.cardId, c.level, c.maxLevel, c.breaks);
        EXPECT_EQ(CardLimitBreakLogic::isMaxLimitBreak(card), c.grown) << c.name;
        EXPECT_EQ(CardLimitBreakLogic::isMaxLimitBreak(std::int64_t{1}), c.grown) << c.name;
    }
    EXPECT_FALSE(CardLimitBreakLogic::isMaxLimitBreak(std::int64_t{2})) << "not owned";
}

// The story may be defined on an earlier form, but its reading record is looked up under the id
// the card has now. Here the story comes from card 100 and the record must say copy 20, card 101,
// story 5. Searching for both under one card id would miss it.
TEST_F(CardRulesTest, LoveStoryOfAnEarlierFormCountsUnderTheCardsOwnId) {
    evolution(100, CharacterType::Sun, 101);
    story(100, 5, 3); // the love story belongs to the pre-evolution card
    story(101, 1, 1);
    const TUserCard card = owned(20, 101);

    EXPECT_FALSE(CardLimitBreakLogic::isLove(card)) << "unread";
    // Card 101's own story 1 has another sub type, so reading it does not count as love.
    storyStatus(20, 101, 1, 2);
    EXPECT_FALSE(CardLimitBreakLogic::isLove(card)) << "an ordinary story read";
    storyStatus(20, 100, 5, 2);
    EXPECT_FALSE(CardLimitBreakLogic::isLove(card)) << "state kept under the earlier card id";
    storyStatus(20, 101, 5, 1);
    EXPECT_FALSE(CardLimitBreakLogic::isLove(card)) << "opened, not read";
    // Replaces the record of the line above for the same copy, card and story; only play status 2
    // counts as read.
    storyStatus(20, 101, 5, 2);
    EXPECT_TRUE(CardLimitBreakLogic::isLove(card));
    EXPECT_TRUE(CardLimitBreakLogic::isLove(std::int64_t{20}));
    EXPECT_FALSE(CardLimitBreakLogic::isLove(std::int64_t{21})) << "not owned";
    EXPECT_FALSE(CardLimitBreakLogic::isLove(owned(22, 100))) << "another copy's reading";
}

TEST_F(CardRulesTest, SecretStoryStatesBreaksAndMeeting) {
    master({.cardId = 100});
    master({.cardId = 110});
    master({.cardId = 120});
    evolution(100, CharacterType::Sun, 110);
    evolution(110, CharacterType::Twinkle, 120);
    MCardStory s;
    // Sub type 4 is one of the secret stories, and param is the card level that opens it. The
    // single object is stored twice, once for the sun form 110 and once for the twinkle form 120.
    s.cardStorySubType = 4;
    s.param = 40;
    for (std::int64_t cardId : {110, 120}) {
        s.cardId = cardId;
        s.cardStorySeqNo = 1;
        MCardStoryDao::updateEntity(s);
    }
    // The expected numbers are 0 for no such story, 1 for locked, 2 for open and 3 for read. At
    // level 40 card 110 is open, while card 120 with the same level stays at 1 until it has a
    // break.
    struct Case {
        const char* what;
        std::int64_t cardId;
        int level, breaks;
        int expected;
    } cases[] = {
        {"locked below its level", 110, 39, 0, 1},
        {"open at its level", 110, 40, 0, 2},
        {"the twinkle form needs a break", 120, 40, 0, 1},
        {"the twinkle form once broken", 120, 40, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardLimitBreakLogic::getSecretStoryStatus(owned(30, c.cardId, c.level, 50, c.breaks), 4),
                  c.expected)
            << c.what;
    EXPECT_EQ(CardLimitBreakLogic::getSecretStoryStatus(owned(30, 110), 5), 0); // no such story
    // A record with play status 1 opens the story by itself: the copy is back at level 1, far
    // below 40, and still gets 2.
    storyStatus(30, 110, 1, 1);
    EXPECT_EQ(CardLimitBreakLogic::getSecretStoryStatus(owned(30, 110, 1), 4), 2); // released by the server
    storyStatus(30, 110, 1, 2);
    EXPECT_EQ(CardLimitBreakLogic::getSecretStoryStatus(owned(30, 110, 1), 4), 3);

    EXPECT_EQ(CardLimitBreakLogic::getCurrentMaxLimitBreak(100), 0);
    // Two copies with 2 and 1 breaks: the answer is the highest of them, not their sum, and 0 when
    // no copy is owned.
    owned(31, 100, 1, 50, 2);
    owned(32, 100, 1, 50, 1);
    EXPECT_EQ(CardLimitBreakLogic::getCurrentMaxLimitBreak(100), 2);

    TUserCardBook book;
    book.accountId = kAccountId;
    book.cardId = 100;
    TUserCardBookDao::updateEntity(book);
    TUserPrinceStyle style;
    style.accountId = kAccountId;
    style.princeStyleId = 5001;
    TUserPrinceStyleDao::updateEntity(style);
    // Card 100 is in the book and style 5001 is owned, so both give 0; style 5002 is not owned and
    // gives 1. Card 110 gives 2: it is missing from the book but evolves from 100, which is there.
    // Copy 30 is a card 110, so owning a copy is not what this rule asks for.
    struct Meet {
        std::int64_t id;
        int expected;
    } meets[] = {{100, 0}, {110, 2}, {5001, 0}, {5002, 1}};
    for (const Meet& m : meets)
        EXPECT_EQ(CardMeetLogic::getMeetStatus(m.id), m.expected) << m.id;
    master({.cardId = 130});
    EXPECT_EQ(CardMeetLogic::getMeetStatus(130), 1);
    // clear() does not touch these two tables, so later tests would otherwise find the book entry
    // and the style.
    TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
    TUserPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(CardRulesTest, StoriesOfACardComeInDisplayOrder) {
    // The last argument is the place on display. Story 2 has place 1, stories 3 and 4 share place
    // 2, and story 1 has place 3, which gives 2, 3, 4, 1. The shared place keeps 3 before 4.
    story(100, 1, 1, 3);
    story(100, 2, 3, 1);
    story(100, 3, 1, 2);
    story(100, 4, 1, 2);
    story(101, 1, 1, 1);
    std::vector<int> order;
    for (const MCardStory& s : MCardStoryCustomDao::selectByCardId(100))
        order.push_back(s.cardStorySeqNo);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_TRUE(MCardStoryCustomDao::selectByCardId(102).empty());
}

TEST_F(CardRulesTest, LevelCapsForBreaksEvolutionAndTheLastStory) {
    master({.cardId = 100});
    master({.cardId = 110});
    master({.cardId = 120});
    // master() does not set level columns, so they are added to the stored rows here. Each card
    // gets a cap of 50 and 5 more levels per break.
    for (std::int64_t id : {100, 110, 120}) {
        MCard m = MCardDao::selectById(id);
        m.maxCardLevel = 50;
        m.limitBreakLevelUpCount = 5;
        MCardDao::updateEntity(m);
    }
    // The level cap of an owned card: a prince's own copy cap, a material's master cap.
    master({.cardId = 140, .deckAssignType = 0});
    MCard material = MCardDao::selectById(140);
    material.maxCardLevel = 30;
    MCardDao::updateEntity(material);
    EXPECT_EQ(CardLogic::getMaxCardLevel(owned(70, 100, 1, 60)), 60) << "a prince: the copy's cap";
    EXPECT_EQ(CardLogic::getMaxCardLevel(owned(71, 140, 1, 60)), 30) << "a material: the master's cap";
    // 50 + 4 x 5 = 70. A card without a master row has no cap to start from and gives 0.
    EXPECT_EQ(CardLogic::calcMaxLevelWithLimitBreakCount(100, 4), 70);
    EXPECT_EQ(CardLogic::calcMaxLevelWithLimitBreakCount(100, 0), 50);
    EXPECT_EQ(CardLogic::calcMaxLevelWithLimitBreakCount(999, 4), 0);
    // A table's step so large that the cap would overflow stays at the int's limit.
    master({.cardId = 130});
    MCard huge = MCardDao::selectById(130);
    huge.maxCardLevel = 50;
    // Half the int's limit is 1073741823, and four times that already exceeds an int. With -4
    // breaks the same product runs the other way and stops at the lowest int.
    huge.limitBreakLevelUpCount = std::numeric_limits<int>::max() / 2;
    MCardDao::updateEntity(huge);
    EXPECT_EQ(CardLogic::calcMaxLevelWithLimitBreakCount(130, 4), std::numeric_limits<int>::max());
    EXPECT_EQ(CardLogic::calcMaxLevelWithLimitBreakCount(130, -4), std::numeric_limits<int>::min());

    evolution(100, CharacterType::Sun, 110);
    // The level is compared with the master's cap of 50, not with the copy's own cap, which is set
    // to 99 here. Card 120 fails at any level because no evolution starts from it.
    struct EvoCase {
        std::int64_t cardId;
        int level;
        bool expected;
    } evo[] = {{100, 50, true}, {100, 49, false}, {120, 80, false}};
    for (const EvoCase& c : evo)
        EXPECT_EQ(CardLogic::isCardLevelPossibleForEvo(owned(1, c.cardId, c.level, 99)), c.expected)
            << c.cardId;
    EXPECT_FALSE(CardLogic::isCardLevelPossibleForEvo(std::int64_t{77}));

    // The last non-secret story of the evolved card, by display order.
    MCardStory s;
    s.cardId = 110;
    // By display place the stories run 1, 3, 2, 4. Story 4 is a secret one, so the last that
    // counts is story 2, which asks for level 40. Going by story number would choose story 3 with
    // 30, and counting the secret one would ask for 60; the checks at 40 and 39 rule out both.
    for (auto [storySeqNo, subType, seqNo, level] :
         {std::tuple{1, 0, 1, 10}, {2, 0, 3, 40}, {3, 0, 2, 30}, {4, 3, 9, 60}}) {
        s.cardStorySeqNo = storySeqNo;
        s.cardStorySubType = subType;
        s.seqNo = seqNo;
        s.param = level;
        MCardStoryDao::updateEntity(s);
    }
    // Card 100 gets a plain story too, so its refusal below comes from not being an evolved form
    // and not from a lack of stories.
    story(100, 1, 0);
    EXPECT_TRUE(CardLogic::isCardLevelPossibleForLastStory(owned(2, 110, 40)));
    EXPECT_FALSE(CardLogic::isCardLevelPossibleForLastStory(owned(2, 110, 39)));
    EXPECT_FALSE(CardLogic::isCardLevelPossibleForLastStory(owned(3, 100, 99))); // not evolved
    evolution(100, CharacterType::Moon, 120);
    story(120, 1, 4);
    EXPECT_FALSE(CardLogic::isCardLevelPossibleForLastStory(owned(4, 120, 99))); // secret stories only
    EXPECT_EQ(MCardStoryCustomDao::selectByCardIdWithoutSecret(110).size(), 3u);
}

TEST_F(CardRulesTest, RewardsMergeInFirstAppearanceOrder) {
    // The optional x is an extra entry that the summaries do not know. It shows whose fields a
    // merged reward keeps.
    const auto reward = [](int o, int id, int count, bool extra = false) {
        engine::ValueMap m{{"o", engine::Value(o)}, {"i", engine::Value(id)}, {"c", engine::Value(count)}};
        if (extra) m["x"] = engine::Value(1);
        return engine::Value(m);
    };
    // Reduces each reward to its id and count, so the comparisons below cover order, id and sum at
    // once.
    const auto ids = [](const engine::ValueVector& out) {
        std::vector<std::pair<int, int>> r;
        for (const engine::Value& v : out)
            r.emplace_back(v.asValueMap().at("i").asInt(), v.asValueMap().at("c").asInt());
        return r;
    };
    master({.cardId = 100});
    master({.cardId = 101});
    master({.cardId = 102});
    // Cards 100 and 102 share a name while 101 has its own, so only the first two can be merged.
    for (auto [id, name] : {std::pair{100, "ren"}, {101, "kai"}, {102, "ren"}}) {
        MCard m = MCardDao::selectById(id);
        m.name = name;
        MCardDao::updateEntity(m);
    }
    const engine::ValueVector cards =
        CardTypeLogic::summaryCardByName({reward(1, 101, 1), reward(1, 100, 2), reward(1, 102, 3, true)});
    EXPECT_EQ(ids(cards), (std::vector<std::pair<int, int>>{{101, 1}, {100, 5}}));
    // The merged entry is built on the first reward, card 100 with 2 + 3 = 5. Card 102 brought the
    // x, and it is not carried over.
    EXPECT_EQ(cards[1].asValueMap().count("x"), 0u);
    EXPECT_TRUE(CardTypeLogic::summaryCardByName({}).empty());
    // Counts whose sum an int cannot hold stay at its limit.
    EXPECT_EQ(ids(CardTypeLogic::summaryCardByName(
                  {reward(1, 100, std::numeric_limits<int>::max()), reward(1, 102, 5)})),
              (std::vector<std::pair<int, int>>{{100, std::numeric_limits<int>::max()}}));

    MItem item;
    // Items 1 and 2 are of type 14, 3 and 4 of type 5, and 5 alone of type 6. Without a configured
    // list, type 14 is the one whose items are not merged.
    for (auto [id, type] : {std::pair{1, 14}, {2, 14}, {3, 5}, {4, 5}, {5, 6}}) {
        item.itemId = id;
        item.itemType = type;
        MItemDao::updateEntity(item);
    }
    // Type 5 collects 1 + 2 + 3 = 6 under item 3, the first of its kind. Items 1 and 2 come first
    // in the input but move to the end, because kinds kept apart follow the merged ones.
    const engine::ValueVector items =
        CardTypeLogic::summaryItemByType({reward(2, 1, 1), reward(2, 3, 1), reward(2, 5, 7, true),
                                          reward(2, 2, 1), reward(2, 4, 2), reward(2, 3, 3)});
    // Type 5 merged under its first item, type 6 alone with all its entries, type 14 kept apart.
    EXPECT_EQ(ids(items), (std::vector<std::pair<int, int>>{{3, 6}, {5, 7}, {1, 1}, {2, 1}}));
    // Item 5 had nothing to merge with and passes through with its extra entry.
    EXPECT_EQ(items[1].asValueMap().count("x"), 1u);
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
}

// An item outside its validity window groups as the empty item, and the configured list of kinds
// kept apart is read as written: "5, 14" keeps 5 apart but not " 14".
TEST_F(CardRulesTest, RewardsOutOfTheirWindowGroupAsNothingAndTheApartListIsReadAsWritten) {
    const auto reward = [](int id, int count) {
        return engine::Value(
            engine::ValueMap{{"o", engine::Value(2)}, {"i", engine::Value(id)}, {"c", engine::Value(count)}});
    };
    MItem item;
    // Items 3 and 4 have different types, 7 and 8, so they can fall together only because both
    // count as the empty item once their window has ended.
    for (auto [id, type, start, end] : {std::tuple{1, 14, "", ""},
                                        {2, 5, "", ""},
                                        {3, 7, "2000-01-01 00:00:00", "2000-12-31 00:00:00"}, // ended
                                        {4, 8, "2000-01-01 00:00:00", "2000-12-31 00:00:00"}}) {
        item.itemId = id;
        item.itemType = type;
        item.validStartDate = start;
        item.validEndDate = end;
        MItemDao::updateEntity(item);
    }
    MAppConfig apart;
    apart.name = "shop_coin_pack_no_summary_type";
    // The text is split at the comma without trimming, so the second kind is " 14" with its blank
    // and matches no type. That is why type 14 is merged in this test.
    apart.val = "5, 14";
    MAppConfigDao::updateEntity(apart);
    // Item 1 appears twice and gives 1 + 4 = 5; the ended items 3 and 4 give 2 + 3 = 5 under id 3.
    // Item 2 is of type 5, which is kept apart, and goes to the end although it came before item
    // 4.
    const engine::ValueVector out = CardTypeLogic::summaryItemByType(
        {reward(1, 1), reward(3, 2), reward(2, 1), reward(4, 3), reward(1, 4)});
    std::vector<std::pair<int, int>> shown;
    for (const engine::Value& v : out)
        shown.emplace_back(v.asValueMap().at("i").asInt(), v.asValueMap().at("c").asInt());
    // Type 14 merged, the two ended items merged as type 0, type 5 kept apart at the end.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 5}, {3, 5}, {2, 1}}));
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(CardRulesTest, LimitBreakMaterialsByLineAndKind) {
    // The line 90 -> 100 -> 101 (sun) / 102 (moon) -> 103; base cards of 4, 6 and 7 stars.
    evolution(90, CharacterType::Sun, 100);
    // Sub type 9 is given to the cards of this line because it is none of the kinds 0 to 4 tested
    // below. A match between them can then come only from their place in the line.
    evolution(100, CharacterType::Sun, 101);
    evolution(100, CharacterType::Moon, 102);
    evolution(101, CharacterType::Twinkle, 103);
    for (std::int64_t id : {90, 100, 101, 102, 103})
        master({.cardId = id, .attr = 1, .enhanceSubType = 9});
    master({.cardId = 200, .attr = 3, .rare = 4});
    master({.cardId = 201, .attr = 3, .rare = 7});
    master({.cardId = 202, .attr = 3, .rare = 6});
    master({.cardId = 203, .attr = 3, .rare = 6}); // an evolved six-star card
    // Makes 203 an evolved form; in rarity and attribute it equals 202, so the two differ for kind
    // 1 by this row alone.
    evolution(199, CharacterType::Sun, 203);
    // Cards 300 to 304 share attribute 3 with the bases, and 310 to 314 have attribute 2. The last
    // digit is the kind in both groups.
    for (int kind = 0; kind <= 4; ++kind) {
        master({.cardId = 300 + kind, .attr = 3, .enhanceSubType = kind});
        master({.cardId = 310 + kind, .attr = 2, .enhanceSubType = kind});
    }

    // The line reaches two steps back or forward and to a sibling, but not three steps and not to
    // a sibling's later form. Kind 1 refuses seven stars and six-star base cards, kind 2 needs the
    // same attribute and refuses seven stars, kind 3 fits each base tried, and kind 4 needs only
    // the same attribute.
    struct Case {
        const char* name;
        std::int64_t base, material;
        bool is;
    } cases[] = {
        {"an identical card", 100, 100, true},
        {"the form it evolved from", 100, 90, true},
        {"a sibling form", 101, 102, true},
        {"two forms back", 101, 90, true},
        {"a form it evolves into", 100, 101, true},
        {"two forms forward", 100, 103, true},
        {"three forms forward", 90, 103, false},
        {"a sibling's later form", 102, 103, false},
        {"kind 0", 200, 300, false},
        {"kind 1, four stars", 200, 301, true},
        {"kind 1, seven stars", 201, 301, false},
        {"kind 1, six-star base card", 202, 301, false},
        {"kind 1, six-star evolved card", 203, 301, true},
        {"kind 2, same attribute", 200, 302, true},
        {"kind 2, other attribute", 200, 312, false},
        {"kind 2, seven stars", 201, 302, false},
        {"kind 3", 200, 303, true},
        {"kind 3, seven stars, other attribute", 201, 313, true},
        {"kind 4, same attribute", 200, 304, true},
        {"kind 4, seven stars", 201, 304, true},
        {"kind 4, other attribute", 200, 314, false},
    };
    for (const Case& c : cases) {
        const TUserCard base = owned(1, c.base), material = owned(2, c.material);
        EXPECT_EQ(CardLimitBreakLogic::isLimitBreakMaterial(base, material), c.is) << c.name;
    }
    // Four breaks equal the master's maximum, which rules out even an identical card and the kind
    // 3 material that fits everything above.
    const TUserCard full = owned(1, 200, 1, 50, 4);
    EXPECT_FALSE(CardLimitBreakLogic::isLimitBreakMaterial(full, owned(2, 200))) << "at its maximum breaks";
    EXPECT_FALSE(CardLimitBreakLogic::isLimitBreakMaterial(full, owned(2, 303)));
}

TEST_F(CardRulesTest, FavouritesComeFromTheFirstSetOnly) {
    EXPECT_FALSE(FavoritePrinceLogic::isFavoritePrince(1)) << "no favourite set";
    // Writes one favourite set. Set 2 is stored before set 1 below, so the first set means the one
    // with the lowest seqNo and not the one written first.
    auto set = [](int seqNo, std::vector<std::int64_t> userCardIds) {
        TUserFavoritePrince f;
        f.accountId = kAccountId;
        f.seqNo = seqNo;
        for (std::int64_t id : userCardIds) {
            TUserFavoritePrinceCard c;
            c.userCardId = id;
            f.cardJson.push_back(c);
        }
        TUserFavoritePrinceDao::updateEntity(f);
    };
    set(2, {3});
    set(1, {1, 2});
    EXPECT_TRUE(FavoritePrinceLogic::isFavoritePrince(1));
    EXPECT_TRUE(FavoritePrinceLogic::isFavoritePrince(2));
    EXPECT_FALSE(FavoritePrinceLogic::isFavoritePrince(3)) << "only in the second set";
}

TEST_F(CardRulesTest, PrinceThatStandsForThePlayer) {
    // The account is passed in and not stored. With only a leader filled in, the leader's card 100
    // stands for the player; once a profile prince is given, that one is preferred.
    TAccount account;
    account.leaderUserCardId = 1;
    account.leaderCardId = 100;
    EXPECT_EQ(FavoritePrinceLogic::getDispCardId(account), 100);
    account.profileUserCardId = 2;
    account.profileCardId = 130;
    owned(2, 130);
    EXPECT_EQ(FavoritePrinceLogic::getDispCardId(account), 130);
    EXPECT_EQ(FavoritePrinceLogic::getDispUserCardId(account), 2);

    // 100 -sun-> 110 -twinkle-> 130; 100 -moon-> 120 -twinkle-> 130.
    master({.cardId = 100});
    evolution(100, CharacterType::Sun, 110);
    evolution(100, CharacterType::Moon, 120);
    evolution(110, CharacterType::Twinkle, 130);
    evolution(120, CharacterType::Twinkle, 130);
    // Card 130 is a twinkle form that can be reached from both sides. More sun shows form 110,
    // more moon shows 120 and an even balance shows 130 itself. A chosen style goes before the
    // balance: 30/10 would give 110, but style 20001 is returned.
    struct Case {
        int sun, moon;
        std::int64_t styleId;
        std::int64_t expected;
    } cases[] = {{30, 10, 0, 110}, {10, 30, 0, 120}, {20, 20, 0, 130}, {30, 10, 20001, 20001}};
    for (const Case& c : cases) {
        // owned() stores a copy without balance or style, so the card has to be stored again once
        // these are set.
        TUserCard card = owned(2, 130);
        card.characterSun = c.sun;
        card.characterMoon = c.moon;
        card.princeStyleId = c.styleId;
        TUserCardDao::updateEntity(card);
        EXPECT_EQ(FavoritePrinceLogic::getDispCardIdForChibi(account), c.expected) << c.sun << "/" << c.moon;
    }
    EXPECT_EQ(FavoritePrinceLogic::getDispCardIdForChibi(TAccount{}), 0);

    // A deck slot knows only its number and the copy. The card id and style in the result come
    // from the stored copy 2, whose style 20001 is left from the last case above, so the order of
    // these parts matters.
    TUserDeckCard slot;
    slot.slotNo = 3;
    slot.userCardId = 2;
    const TUserFavoritePrinceCard fav = FavoritePrinceLogic::convertDeckCardToFavoriteCard(slot);
    EXPECT_EQ(fav.slotNo, 3);
    EXPECT_EQ(fav.cardId, 130);
    EXPECT_EQ(fav.princeStyleId, 20001);
    TUserFavoritePrince set;
    set.accountId = kAccountId;
    set.seqNo = 1;
    set.cardJson = {fav};
    TUserFavoritePrinceDao::updateEntity(set);
    TUserCard plain = TUserCardDao::selectById(2);
    // The favourite entry still holds style 20001, but the list goes by the copy as stored now.
    // Without the style its balance of 30/10 decides again, giving main card 100 shown as 110.
    plain.princeStyleId = 0;
    TUserCardDao::updateEntity(plain);
    const auto list = FavoritePrinceLogic::getMainCardIdAndDispCardIdList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], (std::pair<std::int64_t, std::int64_t>{100, 110}));
}

TEST_F(CardRulesTest, SupporterSlots) {
    // Princes by attribute: 31, 35 and 36 passion (1), 32 cool (2), 33 and 34 gentle (3).
    const std::pair<std::int64_t, int> princes[] = {{31, 1}, {32, 2}, {33, 3}, {34, 3}, {35, 1}, {36, 1}};
    // Master ids are the copy ids plus 1000, so each prince has a card of its own with the
    // attribute wanted.
    for (auto [userCardId, attr] : princes) {
        master({.cardId = 1000 + userCardId, .attr = attr});
        owned(userCardId, 1000 + userCardId);
    }
    owned(40, 5000); // its master row is missing

    EXPECT_TRUE(SupportEditLogic::isSameAttrTypeWithSelectedAttr(31, CardAttr::Passion));
    EXPECT_FALSE(SupportEditLogic::isSameAttrTypeWithSelectedAttr(31, CardAttr::Cool));
    EXPECT_FALSE(SupportEditLogic::isSameAttrTypeWithSelectedAttr(99, CardAttr::Passion)) << "not owned";
    // Asking for attribute 0 makes sure that a missing master row does not pass as a card with
    // attribute 0.
    EXPECT_FALSE(SupportEditLogic::isSameAttrTypeWithSelectedAttr(40, static_cast<CardAttr>(0)))
        << "no master";

    // Slot n is the entry at n - 1: in full, slot 1 holds 31, slot 3 holds 33, slot 6 holds 34 and
    // slot 7 holds 35. freeSix differs only in its empty slot 6.
    const std::vector<std::int64_t> full = {31, 0, 33, 0, 0, 34, 35};
    const std::vector<std::int64_t> freeSix = {31, 0, 33, 0, 0, 0, 35};
    // Moving a member onto an occupied slot is a swap, so both princes must fit their new places.
    // From slot 3 to 6, the gentle 34 can go to the gentle slot 3; from slot 1 it would land in
    // the passion slot, which is refused. A member may not move onto an empty slot, though a
    // prince from outside may take it.
    struct Case {
        const char* name;
        // A reference to one of the two lists above, which live longer than the cases.
        const std::vector<std::int64_t>& slots;
        std::int64_t userCardId;
        int slotNo;
        bool ok;
    } cases[] = {
        {"its own slot", full, 31, 1, true},
        {"passion into the passion slot", full, 36, 1, true},
        {"passion into the cool slot", full, 36, 2, false},
        {"passion into free slot 6", full, 36, 6, true},
        {"passion into free slot 7", full, 36, 7, true},
        {"slot 3 swaps with a gentle prince in 6", full, 33, 6, true},
        {"slot 1 cannot swap with a gentle prince in 6", full, 31, 6, false},
        {"slot 3 cannot swap with a passion prince in 7", full, 33, 7, false},
        {"from free slot 7 to 6", full, 35, 6, true},
        {"slot 3 onto an empty slot 6", freeSix, 33, 6, false},
        {"from outside onto an empty slot 6", freeSix, 36, 6, true},
        {"not owned", full, 99, 6, false},
        {"slot 0", full, 36, 0, false},
        {"slot 8", full, 36, 8, false},
        {"a negative slot", full, 36, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportEditLogic::isOperableMemberUserCardToSelectedSlot(c.slots, c.userCardId, c.slotNo),
                  c.ok)
            << c.name;

    // A list shorter than seven entries is refused as a whole, even for prince 31 on its own slot
    // 1. Slot 6 would otherwise be read beyond the end.
    const std::vector<std::int64_t> shortDeck = {31, 0, 33};
    for (int slot : {1, 3, 6})
        EXPECT_FALSE(SupportEditLogic::isOperableMemberUserCardToSelectedSlot(shortDeck, 31, slot));
}

TEST_F(CardRulesTest, DearnessLevelFromTheHideoutPrinceRow) {
    // Character "c01" has main card 100; 101 is its evolved form.
    MCharacter character;
    character.characterId = "c01";
    character.cardId = 100;
    MCharacterDao::updateEntity(character);
    evolution(100, CharacterType::Sun, 101);
    // Card 101 has no character row; it is found through the evolution back to main card 100.
    EXPECT_EQ(CharacterLogic::getCharacterId(101), "c01");
    EXPECT_EQ(CharacterLogic::getCharacterId(500), "");

    auto prince = [](std::int64_t accountId, const std::string& characterId, int level) {
        TAccountHideoutPrince p;
        p.accountId = accountId;
        p.characterId = characterId;
        p.dearnessLevel = level;
        TAccountHideoutPrinceDao::updateEntity(p);
    };
    const TUserCard evolved = owned(1, 101), stranger = owned(2, 500);
    EXPECT_EQ(DearnessBonusWork::getDearnessLevel(evolved), 0) << "no hideout row";
    // These two rows each match only half of the key, the character or the account. The level must
    // stay 0 until a row matches both.
    prince(kAccountId + 1, "c01", 9); // another account's row
    prince(kAccountId, "c02", 8);
    EXPECT_EQ(DearnessBonusWork::getDearnessLevel(evolved), 0);
    prince(kAccountId, "c01", 6);
    EXPECT_EQ(DearnessBonusWork::getDearnessLevel(evolved), 6);
    EXPECT_EQ(DearnessBonusWork::getDearnessLevel(stranger), 0) << "no character";
}

TEST_F(CardRulesTest, DearnessBonusOfACardOnlyWhenInLove) {
    MCharacter character;
    character.characterId = "c01";
    character.cardId = 100;
    MCharacterDao::updateEntity(character);
    // Sub type 3 is the love story; reading it is what the cases below switch on and off.
    story(100, 5, 3);
    TAccountHideoutPrince prince;
    prince.accountId = kAccountId;
    prince.characterId = "c01";
    MDearnessLevel row;
    // Level 0 pays 100 and level 4 pays 100 + 4 x 100 = 500. The row ids are 1 and 5, so a lookup
    // by id in place of level would miss them.
    for (int level : {0, 4}) {
        row.dearnessLevelId = level + 1;
        row.dearnessLevel = level;
        row.dearnessQuestBonus = 100 + level * 100;
        MDearnessLevelDao::updateEntity(row);
    }
    const TUserCard card = owned(20, 100);
    // Love comes first: without it the bonus is 0 at any level. With love, a missing hideout row
    // counts as level 0 and still pays 100, while level 9, which has no bonus row, pays nothing.
    struct Case {
        const char* name;
        int level; // -1: no hideout row
        bool love;
        std::int64_t bonus;
    } cases[] = {
        {"no row, not in love", -1, false, 0}, {"no row: the bonus of level 0", -1, true, 100},
        {"level 4, not in love", 4, false, 0}, {"level 4 in love", 4, true, 500},
        {"a level without a row", 9, true, 0},
    };
    for (const Case& c : cases) {
        // Both states are removed before each case; otherwise the love record of the second case
        // would also hold in the third.
        TAccountHideoutPrinceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.level >= 0) {
            prince.dearnessLevel = c.level;
            TAccountHideoutPrinceDao::updateEntity(prince);
        }
        // Play status 2 under the card's own id makes the copy count as in love.
        if (c.love) storyStatus(20, 100, 5, 2);
        EXPECT_EQ(DearnessBonusWork::getDearnessBonus(card), c.bonus) << c.name;
    }
}

TEST_F(CardRulesTest, DearnessBonusFallsBackToTheSecondLevelTable) {
    MDearnessLevel main;
    main.dearnessLevelId = 1;
    main.dearnessLevel = 5;
    main.dearnessQuestBonus = 1500;
    MDearnessLevelDao::updateEntity(main);
    // Level 5 is in both tables with different bonuses, 1500 and 700, so the result tells which
    // table was read. Level 8 is only in the second one.
    auto second = [](std::int64_t id, int level, int bonus) {
        MDearnessLevelClothesQoro row;
        row.dearnessLevelId = id;
        row.dearnessLevel = level;
        row.dearnessQuestBonus = bonus;
        row.openDate = "2999-01-01 00:00:00"; // never compared
        MDearnessLevelClothesQoroDao::updateEntity(row);
    };
    second(1, 8, 900);
    second(2, 5, 700);
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(5, true), 1500) << "the main table wins";
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(8, true), 900);
    // The second argument says whether the card is in love, and without it the second table pays
    // nothing either.
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(8, false), 0);
    EXPECT_EQ(DearnessBonusWork::getDearnessBonus(9, true), 0);
    // The rows were written with level 8 first and under the lower id, so getting 5 before 8 shows
    // that the list is sorted by level.
    const auto list = getCurrentClothesQoroDearnessLevelList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].dearnessLevel, 5);
    EXPECT_EQ(list[1].dearnessLevel, 8);
}

// A status at a level grows evenly from base to max; master columns at the int limits saturate.
TEST(CardStatAtLevelTest, GrowsEvenlyAndSaturates) {
    struct Case {
        int base, max, maxLevel, level, stat;
    };
    // From 100 to 1000 over 10 levels is 900 in 9 steps, so level 3 gives 100 + 2 x 100 = 300. A
    // maximum of 1 or 0 leaves no step to divide by, and the base is returned. The level is not
    // cut to the maximum: in the last two cases it goes far beyond level 2, and only the int's
    // limits stop the result.
    const Case cases[] = {
        {100, 1000, 10, 1, 100},
        {100, 1000, 10, 10, 1000},
        {100, 1000, 10, 3, 300},
        {100, 1000, 1, 5, 100},
        {100, 1000, 0, 5, 100},                               // no growth without levels
        {-2147483647 - 1, 2147483647, 2, 2, 2147483647},      // a growth of 2^32 - 1 in one step
        {0, 2147483647, 2, 2147483647, 2147483647},           // kept at the top
        {0, -2147483647 - 1, 2, 2147483647, -2147483647 - 1}, // and at the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.base << ".." << c.max << " of " << c.maxLevel << " at " << c.level);
        EXPECT_EQ(CardLogic::statAtLevel(c.base, c.max, c.maxLevel, c.level), c.stat);
    }
}

} // namespace
