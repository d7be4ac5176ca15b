// Battle party data: a prince built from a deck slot, the supporter and a tutorial card,
// its resume map round trip, and the party's member list.
#include <gtest/gtest.h>

#include <list>

#include "Classes/pelmora/Config/BattleMemberDataManager.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/SameSkill.h"

using engine::Value;
using engine::ValueMap;

namespace {

using testsupport::expectSameEffects;
using testsupport::expectSameSkills;

// The card tables and the quest are process-wide instances, so rows written by one test would
// still be there for the next. SetUp builds the common starting state and TearDown destroys the
// stores used here. A test that starts writing through a further Dao needs that one destroyed in
// TearDown as well.
class ConfigPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        // PartyFromTheDeck stores its deck under accountId 42, so the two numbers have to be
        // changed together.
        PlatformUtils::set64AccoutId("42");
        ConfigQuest::destroyInstance();
        MCard card;
        card.cardId = 10001;
        card.name = "prince";
        card.attr = 2;
        // Stored in hundredths: ConfigPlayer gives this 150 back as a rate of 1.5.
        card.criticalDamageRate = 150;
        // Ten levels make nine steps between base and maximum, so hp grows by 90 / 9 = 10 and
        // attack by 45 / 9 = 5 a level. TutorialStatsByLevel rests on these round steps.
        card.maxCardLevel = 10;
        card.baseHp = 100;
        card.maxHp = 190;
        card.baseAttackPoint = 10;
        card.maxAttackPoint = 55;
        card.attackMotionType = 3;
        card.attackMotionEffectId = 4;
        MCardDao::updateEntity(card);
        // The owned cards 5000001 to 5000007 share one master card but have different stats, so a
        // total shows which of them was used: 5000001 has 100 hp and 10 attack, 5000007 has 700
        // and 70.
        for (int i = 1; i <= 7; ++i) {
            TUserCard owned;
            owned.userCardId = 5000000 + i;
            owned.cardId = 10001;
            owned.hp = 100 * i;
            owned.attackPoint = 10 * i;
            TUserCardDao::updateEntity(owned);
        }
    }
    // The quest is destroyed here as well as in SetUp, so neither an instance left from earlier
    // nor one filled by this test reaches the next test.
    void TearDown() override {
        ConfigQuest::destroyInstance();
        MCardDao::destroyInstance();
        MCardEvolutionDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        TUserMemoryPieceDao::destroyInstance();
        MCardSkillDao::destroyInstance();
        MCardSkillLevelDao::destroyInstance();
        MCardSkillEffectDao::destroyInstance();
        PlatformUtils::resetForTests();
    }
    // One number picks both the slot and the owned card: slot(3, 0) is slot 3 with card 5000003
    // and no leader flag. Values of n outside 1 to 7 would name a card that SetUp has not stored.
    static TUserDeckCard slot(int n, int leader) {
        TUserDeckCard c;
        c.slotNo = n;
        c.userCardId = 5000000 + n;
        c.leaderFlg = leader;
        return c;
    }
};

// Three ways to fill a ConfigPlayer are checked in turn: from a deck slot with stored rows, from a
// supporter with a borrowed memory piece, and from the map that putBack wrote.
TEST_F(ConfigPlayerTest, DeckSlotSupporterAndRoundTrip) {
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 900;
    piece.memoryPieceId = 31;
    piece.attackPoint = 333;
    piece.hp = 40;
    // The deck slot carries just the id 900; the attack and hp of the piece have to be in the
    // table before setup runs.
    TUserMemoryPieceDao::updateEntity(piece);
    TUserDeckMemoryPiece slotPiece;
    slotPiece.slotNo = 1;
    slotPiece.userMemoryPieceId = 900;

    ConfigPlayer own;
    own.setup(slot(1, 1), std::list<TUserDeckMemoryPiece>{slotPiece});
    EXPECT_EQ(own.getCardName(), "prince");
    EXPECT_EQ(own.userCardId, 5000001);
    EXPECT_TRUE(own.leaderFlg);
    EXPECT_FALSE(own.friendFlg);
    EXPECT_EQ(own.attr, 2);
    EXPECT_FLOAT_EQ(own.getCriticalDamageRate(), 1.5f);
    EXPECT_EQ(own.attackMotionType, 3);
    // No relation with the card: the memory piece's own values.
    EXPECT_EQ(own._userMemoryPieceAttackPoint, 333);
    // The card and its piece add up: 100 + 40 hp here, and 10 + 333 attack on the next line.
    EXPECT_EQ(own.getTotalHp(), 140);
    EXPECT_EQ(own.getTotalAttackPoint(), 343);

    // A slot whose memory piece the player no longer owns has none.
    slotPiece.userMemoryPieceId = 901;
    ConfigPlayer gone;
    gone.setup(slot(1, 1), std::list<TUserDeckMemoryPiece>{slotPiece});
    // An id without a row leaves an empty piece with id 0 and adds no attack, rather than keeping
    // the unknown id 901.
    EXPECT_EQ(gone.userMemoryPiece.userMemoryPieceId, 0);
    EXPECT_EQ(gone._userMemoryPieceAttackPoint, 0);

    ConfigSupporter supporter;
    supporter.supportCardDto = TUserCardDao::selectById(5000007);
    TUserMemoryPiece lent;
    // This piece is never stored in the table, so its 5 hp can reach the total only through the
    // pointer given to setup.
    lent.userMemoryPieceId = 777; // not the player's own
    lent.hp = 5;
    ConfigPlayer friendPlayer;
    friendPlayer.setup(supporter, &lent);
    EXPECT_TRUE(friendPlayer.friendFlg);
    EXPECT_FALSE(friendPlayer.leaderFlg);
    // Owned card 5000007 brings 700 hp and the lent piece 5.
    EXPECT_EQ(friendPlayer.getTotalHp(), 705);

    ConfigPlayer back;
    const ValueMap saved = own.putBack();
    // The id is saved as text and not as a number, which a reader of the map has to expect.
    EXPECT_EQ(saved.at("cardId"), Value("10001"));
    // Restoring takes four calls on the same map: the basic fields, the card skills, the memory
    // piece and the piece's skills.
    back.setup(saved);
    back.setupCardSkillList(saved);
    back.setupUserMemoryPiece(saved);
    back.setupMemopiSkillList(saved);
    // Comparing whole maps covers every saved key at once, so a value that putBack writes but none
    // of the four calls reads back shows up here unless it equals the default.
    EXPECT_EQ(back.putBack(), saved);
    EXPECT_EQ(back.userMemoryPiece.userMemoryPieceId, 900);
}

// Saved skills are read back as skills; an element of the saved lists that is no map is
// damaged resume data and is left out, so it cannot take the battle skill's place.
TEST_F(ConfigPlayerTest, SavedSkillListsAreReadBackAsSkillsWithoutDamagedElements) {
    SkillData battle;
    battle.name = "Storm";
    battle.skillDivision = 1;
    battle.activeConditionNum = 6;
    SkillData piece;
    piece.name = "Glow";
    piece.skillDivision = 3;
    piece.memopiSkillDivision = 2;
    // The damaged element comes last in one list and first in the other: 7 follows the battle
    // skill, while "x" stands before the piece's skill. Skipping therefore has to work without
    // ending the read or shifting the good element.
    const ValueMap saved{
        {"skills", Value(engine::ValueVector{Value(battle.serialize()), Value(7)})},
        {"memopiSkills", Value(engine::ValueVector{Value("x"), Value(piece.serialize())})},
    };
    ConfigPlayer back;
    back.setupCardSkillList(saved);
    back.setupMemopiSkillList(saved);
    expectSameSkills(back.skills, {battle});
    // setupCardSkillList fills specificSkill as well as the list, here with the one skill of
    // skillDivision 1.
    EXPECT_EQ(back.specificSkill.serialize(), battle.serialize());
    expectSameSkills(back.memopiSkills, {piece});

    // Read again, each list is replaced, not added to.
    back.setupCardSkillList(saved);
    back.setupMemopiSkillList(saved);
    // Appending would give 2 here, since the same map is read twice into the same player.
    EXPECT_EQ(back.skills.size(), 1u);
    EXPECT_EQ(back.memopiSkills.size(), 1u);
}

// A twinkle-form card without a chosen style wears the form of the side its balance leans to,
// the base card when even; without evolution rows leading to those forms it wears none.
TEST_F(ConfigPlayerTest, ATwinkleCardWithoutAStyleWearsTheFormItsBalanceLeansTo) {
    // In this test just kTwinkle gets a master card row. The other three are ids that appear in
    // evolution rows, and that is enough to find a style.
    constexpr std::int64_t kBaseCard = 20001, kSunForm = 20002, kMoonForm = 20003, kTwinkle = 20004;
    // A row reads as: card "from" becomes card "to" through the given character type.
    auto evolution = [](std::int64_t from, CharacterType type, std::int64_t to) {
        MCardEvolution row;
        row.cardId = from;
        row.characterType = type;
        row.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(row);
    };
    // The row is a copy of the prince stored under a new id, so card 10001 stays as it was.
    MCard twinkle = MCardDao::selectById(10001);
    twinkle.cardId = kTwinkle;
    MCardDao::updateEntity(twinkle);
    // Together with the rows of the loop these make a diamond: 20001 leads to 20002 by Sun and to
    // 20003 by Moon, and both lead to 20004 by Twinkle. These two upper rows stay for all cases;
    // the loop adds or removes the lower ones.
    evolution(kSunForm, CharacterType::Twinkle, kTwinkle);
    evolution(kMoonForm, CharacterType::Twinkle, kTwinkle);
    struct Case {
        const char* what;
        bool formRows; // the sun and moon forms' own evolution rows
        int sun, moon;
        std::int64_t style;
    } cases[] = {
        {"sun ahead", true, 3, 1, kSunForm},
        {"moon ahead", true, 1, 3, kMoonForm},
        {"even", true, 2, 2, kBaseCard},
        {"no rows to the forms", false, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCardEvolution sun, moon;
        sun.cardId = moon.cardId = kBaseCard;
        sun.characterType = CharacterType::Sun;
        sun.evoAfterCardId = kSunForm;
        moon.characterType = CharacterType::Moon;
        moon.evoAfterCardId = kMoonForm;
        // The tables outlast a turn of the loop, so a case without form rows must delete what
        // earlier cases stored. Leaving that out would give the last case the base card instead of
        // 0.
        if (c.formRows) {
            MCardEvolutionDao::updateEntity(sun);
            MCardEvolutionDao::updateEntity(moon);
        } else {
            MCardEvolutionDao::deleteEntity(sun);
            MCardEvolutionDao::deleteEntity(moon);
        }
        TUserCard card = TUserCardDao::selectById(5000001);
        card.cardId = kTwinkle;
        // Zero stands for no chosen style, which is what makes setup derive one from the balance.
        card.princeStyleId = 0;
        card.characterSun = c.sun;
        card.characterMoon = c.moon;
        TUserCardDao::updateEntity(card);
        ConfigPlayer player;
        player.setup(slot(1, 0), {});
        // The last two cases have the same even balance of 2 to 2. With the form rows the result
        // is the base card 20001; without them the way back to it is broken and the style stays 0.
        EXPECT_EQ(player.princeStyleId, c.style);
        // The flag is set even when no form was found and the style is 0.
        EXPECT_TRUE(player.isTwinkleAvatar);
    }
    // A chosen style is kept as it is.
    TUserCard dressed = TUserCardDao::selectById(5000001);
    // The owned card is still the twinkle card with the balance 2 to 2 from the last case; the
    // chosen style is the one thing that changes.
    dressed.princeStyleId = 777;
    TUserCardDao::updateEntity(dressed);
    ConfigPlayer player;
    player.setup(slot(1, 0), {});
    EXPECT_EQ(player.princeStyleId, 777);
    // The flag follows from the missing style and not from the card itself: the same card gave
    // true in the loop.
    EXPECT_FALSE(player.isTwinkleAvatar);
}

TEST_F(ConfigPlayerTest, TutorialStatsByLevel) {
    // Stats grow evenly from level 1 to the maximum level: at level 5 of 10, hp is 100 + 90 * 4 /
    // 9 = 140 and attack 10 + 45 * 4 / 9 = 30. A maximum level of 1 leaves no steps to divide by,
    // so the base values are expected even at level 50.
    const struct {
        int maxLevel, level, hp, attack;
    } cases[] = {{10, 1, 100, 10}, {10, 5, 140, 30}, {10, 10, 190, 55}, {1, 50, 100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        MCard card = MCardDao::selectById(10001);
        card.maxCardLevel = c.maxLevel;
        // The changed maximum level has to be stored before setupTutorial, which works from the
        // card's id.
        MCardDao::updateEntity(card);
        ConfigPlayer p;
        p.setupTutorial({10001, 210001, 1, c.level, 1});
        EXPECT_EQ(p.hp, c.hp);
        EXPECT_EQ(p.attackPoint, c.attack);
        EXPECT_TRUE(p.leaderFlg);
        // A tutorial prince is built from the master card and has no owned card, hence the id 0.
        EXPECT_EQ(p.userCardId, 0);
    }
}

TEST_F(ConfigPlayerTest, PartyFromTheDeck) {
    TUserDeck deck;
    // The deck is found by account and number: 42 is the account set in SetUp, and 2 is the deckNo
    // given to the quest below.
    deck.accountId = 42;
    deck.deckNo = 2;
    for (int n = 1; n <= 7; ++n)
        deck.deckCardList.push_back(slot(n, n <= 2 ? 1 : 0));
    TUserDeckDao::updateEntity(deck);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->deckNo = 2;
    quest->configSupporter.supportCardDto = TUserCardDao::selectById(5000007);

    // Both counts include the friend at the back of the list, which leaves 5 others with a support
    // card and 6 without one.
    const struct {
        bool supportCard;
        std::size_t members;
    } cases[] = {{true, 6}, {false, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        // The quest is one instance for both turns, so the support card is set or cleared each
        // time, and before party->setup() reads the quest.
        if (c.supportCard)
            quest->supportUserCard = std::make_unique<TUserCard>(quest->configSupporter.supportCardDto);
        else
            quest->supportUserCard.reset();
        auto party = BattleMemberDataManager::create();
        party->setup();
        const auto members = party->getMemberList();
        // A fatal check, because front() and back() below are undefined on an empty list.
        ASSERT_EQ(members.size(), c.members);
        EXPECT_TRUE(members.back()->friendFlg);
        EXPECT_EQ(party->getLeaderPrince(), members.front()); // the first of two leaders
        EXPECT_EQ(party->getFriendPrince(), members.back());

        auto back = BattleMemberDataManager::createWithSaveData(party->serialize());
        // createWithSaveData can return null, as the check on an empty map after the loop shows,
        // so the pointer is tested before it is used.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getTotalHp(), party->getTotalHp());
        EXPECT_EQ(back->getTotalAttackPoint(), party->getTotalAttackPoint());
    }
    EXPECT_FALSE(BattleMemberDataManager::createWithSaveData({}));
    // A manager that was created but not set up has no members, and its getters still answer, with
    // 0 and null.
    EXPECT_EQ(BattleMemberDataManager::create()->getTotalHp(), 0);
    EXPECT_EQ(BattleMemberDataManager::create()->getLeaderPrince(), nullptr);
}

} // namespace

TEST_F(ConfigPlayerTest, SkillsCarryTheirEffectsInTheirSavedForm) {
    // Skill 1 has two effects, skill 2 none, skill 3 no row at the player's level.
    for (std::int64_t id : {1, 2, 3}) {
        MCardSkill skill;
        skill.skillId = id;
        skill.skillName = "skill " + std::to_string(id);
        MCardSkillDao::updateEntity(skill);
        MCardSkillLevel level;
        level.skillId = id;
        // The entries below ask for level 2, so the row of skill 3 at level 9 does not match.
        level.skillLevel = id == 3 ? 9 : 2;
        level.activeConditionNum = 8;
        MCardSkillLevelDao::updateEntity(level);
    }
    // The effects are stored in the order 2, 1, so finding type 18 first later on proves that they
    // are sorted by sequence number and not kept in the order of storing.
    for (int seq : {2, 1}) {
        MCardSkillEffect effect;
        effect.skillId = 1;
        effect.skillEffectSeqNo = seq;
        effect.skillType = seq == 1 ? 18 : 32;
        effect.effectApplyParam = "3";
        MCardSkillEffectDao::updateEntity(effect);
    }
    std::list<TUserCardSkill> entries;
    for (std::int64_t id : {1, 2, 3}) {
        TUserCardSkill entry;
        entry.skillId = id;
        entry.skillLevel = 2;
        entry.skillDivision = 1;
        entries.push_back(entry);
    }
    ConfigPlayer player;
    player.setupCardSkillList(entries);
    // Three entries give one skill: skill 2 is dropped for having no effects and skill 3 for
    // having no row at level 2.
    ASSERT_EQ(player.skills.size(), 1u);
    const SkillData skill = player.skills[0];
    EXPECT_EQ(skill.name, "skill 1");
    EXPECT_EQ(skill.activeConditionNum, 8);
    EXPECT_EQ(skill.skillDivision, 1);
    ASSERT_EQ(skill.effects.size(), 2u);
    EXPECT_EQ(skill.effects[0].skillType, 18);
    // The text "3" of the effect row has become a list of numbers with one element.
    EXPECT_EQ(skill.effects[0].effectApplyParams, (std::vector<std::int64_t>{3}));

    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 55;
    piece.normalSkillId = 1;
    TUserMemoryPieceDao::updateEntity(piece);
    player.setupMemopiSkillList(piece);
    ASSERT_EQ(player.memopiSkills.size(), 1u);
    const SkillData normal = player.memopiSkills[0];
    // The same skill had division 1 when it came from a card entry, so the division depends on
    // where a skill comes from and not on its own row. Division 0 on the next line marks the
    // piece's normal skill.
    EXPECT_EQ(normal.skillDivision, 3);
    EXPECT_EQ(normal.memopiSkillDivision, 0);
    expectSameEffects(normal.effects, skill.effects);

    // The stored row still names skill 1, so an empty result also shows that the skills are taken
    // from the piece passed in.
    piece.normalSkillId = 2; // a skill without effects is not kept
    // Emptied by hand, so that the skill from the first call cannot be mistaken for a result of
    // the second.
    player.memopiSkills.clear();
    player.setupMemopiSkillList(piece);
    EXPECT_TRUE(player.memopiSkills.empty());
}
