// Rules the quest road asks before it goes on: the card box limit, event bonuses of
// hidden skills, deck totals with dearness and relation boosts, warehouse room.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/SkillLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// The data access objects are singletons, so rows outlive a test unless they are removed. Each
// test fills them through updateEntity, which adds a row or replaces the one with the same key,
// and then asks the logic classes, which look the rows up by id.
class DeckAndWarehouseRulesTest : public ::testing::Test {
protected:
    // The player of the tests' account rows.
    void SetUp() override {
        clear();
        PlatformUtils::set64AccoutId("1");
    }
    void TearDown() override {
        clear();
        PlatformUtils::set64AccoutId("");
    }
    // Runs before and after each test, so neither leftovers from elsewhere nor this test's rows
    // leak. A test that fills a table not listed here has to empty it itself, as the one on the
    // supporter's bond does at its end.
    static void clear() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceRelationshipCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        TCoinDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void config(const std::string& name, const std::string& val) {
        MAppConfig r;
        r.name = name;
        r.val = val;
        MAppConfigDao::updateEntity(r);
    }
    // Stores the skill and one of its effects. Calling it again with the same skill and another
    // seq gives that skill a further effect. The param is the size of the bonus, the apply text
    // the list of ids it holds for.
    static void effect(std::int64_t skillId, int seq, int type, const char* param, const char* apply) {
        MCardSkill s;
        s.skillId = skillId;
        MCardSkillDao::updateEntity(s);
        MCardSkillEffect e;
        e.skillId = skillId;
        e.skillEffectSeqNo = seq;
        e.skillType = type;
        e.skillEffectParam = param;
        e.effectApplyParam = apply;
        MCardSkillEffectDao::updateEntity(e);
    }
    static void owned(std::int64_t userCardId, std::int64_t cardId) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        TUserCardDao::updateEntity(c);
    }
};

TEST_F(DeckAndWarehouseRulesTest, CardBoxOverItsLimitOnlyPastFull) {
    TAccount me;
    me.accountId = 1;
    me.cardLimit = 3;
    TAccountDao::updateEntity(me);
    // Four cards are owned but card 4 lies in a warehouse, so three count against the limit of 3.
    // The fifth card makes it four, and only then is the box over its limit.
    for (int i = 1; i <= 4; ++i)
        owned(i, 10001);
    TUserCardWarehouseStatus kept;
    kept.userCardId = 4;
    kept.houseId = 1;
    TUserCardWarehouseStatusDao::updateEntity(kept);
    EXPECT_FALSE(PrinceWarehouseLogic::isOverCardLimit()); // exactly full
    owned(5, 10001);
    EXPECT_TRUE(PrinceWarehouseLogic::isOverCardLimit());

    config("card_warehouse_capacity", "1");
    EXPECT_EQ(PrinceWarehouseLogic::getRemainCountByWarehouse(1), 0);
    // Free room alone is not enough: the player must also have a warehouse row, and this test
    // stores none.
    EXPECT_FALSE(PrinceWarehouseLogic::hasAvaliableWarehouse()); // no warehouse owned
    // The unlock condition compares the card limit, 3 here, with the needed number. The five cards
    // the player holds do not matter, or the value 4 would pass as well.
    config("card_warehouse_needed_member_num", "3");
    EXPECT_TRUE(PrinceWarehouseLogic::isUnlocked());
    config("card_warehouse_needed_member_num", "4");
    EXPECT_FALSE(PrinceWarehouseLogic::isUnlocked());
}

TEST_F(DeckAndWarehouseRulesTest, EventBonusesOfTheFirstQualifyingEffect) {
    // One group carries all three ids the effects can refer to: its own id 50, the event 7 and the
    // coin 5. Which of them an apply list is compared with depends on the effect's type.
    MQuestGroup group;
    group.questGroupId = 50;
    group.planEventId = 7;
    group.eventCoinId = 5;
    MQuestGroupDao::updateEntity(group);
    effect(1, 1, 1034, "10", "50");   // kind 2 by quest group
    effect(2, 1, 34, "30", "7");      // kind 2 by event
    effect(3, 1, 1039, "15", "3,5,"); // kind 3 by event coin
    effect(4, 1, 1034, "99", "51");   // another quest group
    using Kind = SkillLogic::SpecialUpEffectType;
    // Skills 1 and 2 both give kind 2, and the first in the list wins: 10, neither the sum 40 nor
    // the larger 30. Skill 4 names group 51 and drops out. The reversed order below gives 30, so
    // callers must keep the order of the ids.
    auto bonus = SkillLogic::getSpecialUpEffectType({1, 2, 3, 4}, 50);
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[static_cast<Kind>(2)], 10);
    EXPECT_EQ(bonus[static_cast<Kind>(3)], 15);
    EXPECT_EQ(SkillLogic::getSpecialUpEffectType({2, 1}, 50)[static_cast<Kind>(2)], 30);
    EXPECT_TRUE(SkillLogic::getSpecialUpEffectType({}, 50).empty());
    effect(5, 1, 1040, "7000000000", "5"); // kind 4: a rate past the int's range
    EXPECT_EQ(SkillLogic::getSpecialUpEffectType({5}, 50)[static_cast<Kind>(4)],
              std::numeric_limits<int>::max());
    // The apply-param text is a comma list; an item without digits is 0, a trailing comma adds none.
    const struct {
        const char* param;
        int questGroupId;
        bool listed;
    } splits[] = {
        {"3,,x,12,", 12, true},
        {"3,,x,12,", 0, true},
        {"3,,x,12,", 2, false},
        {"3,12,", 0, false},
    };
    for (const auto& row : splits) {
        const SkillLogic::EffectTable listed{{9, {{1034, row.param}}}};
        EXPECT_EQ(SkillLogic::hasEnableEventSkill({9}, row.questGroupId, listed), row.listed)
            << row.param << " / " << row.questGroupId;
    }

    // Type 1039 goes through the quest group's coin: group 50 has coin 5, which is in the list.
    // Group 51 has no row and therefore no coin to match.
    SkillLogic::EffectTable table{{3, {{1039, "5,7"}}}};
    EXPECT_TRUE(SkillLogic::hasEnableEventSkill({3}, 50, table));
    EXPECT_FALSE(SkillLogic::hasEnableEventSkill({3}, 51, table));
    EXPECT_FALSE(SkillLogic::hasEnableEventSkill({}, 50, table));

    // A card's bonuses come from its hidden skills only.
    MCardHaveSkill hidden, leader;
    hidden.cardId = leader.cardId = 10001;
    // Division 3 marks a hidden skill and 2 a leader skill. Skill 1 would qualify for group 50
    // with 10, so a single entry of 15 shows that the leader row was passed over.
    hidden.seqNo = 2, hidden.skillId = 3, hidden.skillDivision = 3;
    leader.seqNo = 1, leader.skillId = 1, leader.skillDivision = 2;
    MCardHaveSkillDao::updateEntity(hidden);
    MCardHaveSkillDao::updateEntity(leader);
    auto cardBonus = CardSkillLogic::getSpecialUpEffectType(10001, 50);
    ASSERT_EQ(cardBonus.size(), 1u);
    EXPECT_EQ(cardBonus.begin()->second, 15);

    // A memory piece's bonuses come from its special skill only.
    TUserMemoryPiece piece;
    // Skill 3 does qualify for this group, as the card case above shows. The empty result
    // therefore comes from the slot it sits in.
    piece.normalSkillId = 3;
    EXPECT_TRUE(MemopiSkillLogic::getSpecialUpEffectType(piece, 50).empty());
    piece.specialSkillId = 2;
    auto pieceBonus = MemopiSkillLogic::getSpecialUpEffectType(piece, 50);
    ASSERT_EQ(pieceBonus.size(), 1u);
    EXPECT_EQ(pieceBonus[static_cast<Kind>(2)], 30);
}

TEST_F(DeckAndWarehouseRulesTest, DeckTotalsWithRelationBoost) {
    // The raised value is cut down to a whole number: 155 with 10 percent is 170.5 and gives 170,
    // 333 gives 366 from 366.3.
    struct Case {
        int value, percent, expected;
    } cases[] = {{155, 10, 170}, {0, 50, 0}, {101, 5, 106}, {333, 10, 366}, {333, 0, 333}};
    for (const Case& c : cases)
        EXPECT_EQ(MemopiStatusLogic::calcRelationShipValue(c.value, c.percent), c.expected) << c.value;

    config("memory_piece_rare_relationship_status_up_param", "10");
    MCard a, b;
    a.cardId = 10001, a.attr = 1, a.cost = 5, a.deckAssignType = 1;
    b.cardId = 10002, b.attr = 2, b.cost = 7, b.deckAssignType = 1;
    MCardDao::updateEntity(a);
    MCardDao::updateEntity(b);
    TUserCard ca, cb;
    ca.userCardId = 1, ca.cardId = 10001, ca.hp = 100, ca.attackPoint = 50, ca.recoveryPoint = 10;
    cb.userCardId = 2, cb.cardId = 10002, cb.hp = 200, cb.attackPoint = 70, cb.recoveryPoint = 20;
    TUserCardDao::updateEntity(ca);
    TUserCardDao::updateEntity(cb);
    MMemoryPiece piece;
    piece.memoryPieceId = 900, piece.rare = MEMORY_PIECE_RARITY_3, piece.cost = 2,
    piece.relationshipViewType = 1;
    MMemoryPieceDao::updateEntity(piece);
    TUserMemoryPiece owned;
    owned.userMemoryPieceId = 31, owned.memoryPieceId = 900, owned.hp = 333, owned.attackPoint = 155;
    TUserMemoryPieceDao::updateEntity(owned);

    TUserDeck deck;
    TUserDeckCard s1, s2;
    // Slot numbers tie the two lists together. Slot 2 holds user card 1 and the piece m2, so the
    // piece's raised attack counts under that card's attribute, Passion, although the leader in
    // slot 1 is Cool.
    s1.slotNo = 1, s1.userCardId = 2, s1.leaderFlg = 1;
    s2.slotNo = 2, s2.userCardId = 1;
    deck.deckCardList = {s1, s2};
    TUserDeckMemoryPiece m2, m3;
    m2.slotNo = 2, m2.userMemoryPieceId = 31;
    m3.slotNo = 3, m3.userMemoryPieceId = 31; // beside no prince: cost only
    deck.deckMemoryPieceList = {m2, m3};
    EXPECT_EQ(DeckStatusLogic::getLeaderUserCardId(deck), 2);
    // An empty slot yields id 0.
    EXPECT_EQ(DeckStatusLogic::getUserCardIdBySlotNo(deck.deckCardList, 6), 0);
    // The two costs differ on purpose of the check: this one adds both placed pieces, 5 + 7 + 2 +
    // 2 = 16, while the total status counts only the piece beside a prince, 5 + 7 + 2 = 14.
    EXPECT_EQ(DeckStatusLogic::calcDeckCost(deck), 16);
    DeckTotalStatus total = DeckStatusLogic::calcTotalStatus(deck);
    EXPECT_EQ(total.totalCost, 14);
    EXPECT_EQ(total.totalHp, 100 + 200 + 366);
    EXPECT_EQ(total.totalRecovery, 30);
    EXPECT_EQ(total.attrAttack,
              (std::map<CardAttr, int>{{CardAttr::Passion, 50 + 170}, {CardAttr::Cool, 70}}));

    ConfigSupporter supporter;
    // The supporter is a copy of the Cool card with its 70 attack, so Cool doubles to 140. Its
    // cost of 7 must not appear in the total.
    supporter.supportCardDto = cb;
    DeckTotalStatus withSupporter = DeckStatusLogic::calcTotalStatus(deck, supporter);
    EXPECT_EQ(withSupporter.totalCost, 14);
    EXPECT_EQ(withSupporter.attrAttack[CardAttr::Cool], 140);
    EXPECT_EQ(DeckStatusLogic::calcTotalStatus(TUserDeck{}).attrAttack.size(), 0u);
}

// The supporter's share is raised by its own bond (its level and love from the supporter's
// record), not by the player's hideout.
TEST_F(DeckAndWarehouseRulesTest, TheSupportersShareRisesByItsOwnBond) {
    MDearnessLevel row;
    row.dearnessLevelId = 5;
    row.dearnessLevel = 4;
    // The bonus is in hundredths of a percent: 500 is 5 percent. An attack of 1234 becomes 1295.7
    // and is given as 1296, so this boost is not cut down the way the relation boost is.
    row.dearnessQuestBonus = 500;
    MDearnessLevelDao::updateEntity(row);
    MCard m;
    m.cardId = 10002, m.attr = 2, m.cost = 7, m.deckAssignType = 1;
    MCardDao::updateEntity(m);
    ConfigSupporter supporter;
    supporter.supportCardDto.userCardId = 9, supporter.supportCardDto.cardId = 10002;
    supporter.supportCardDto.attackPoint = 1234, supporter.supportCardDto.hp = 2000;
    struct Case {
        int level;
        bool love;
        int attack, hp;
    } cases[] = {{4, true, 1296, 2100}, {4, false, 1234, 2000}, {0, true, 1234, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.love ? " in love" : ""));
        supporter.dearnessLevel = c.level;
        supporter.isLove = c.love;
        const DeckTotalStatus total = DeckStatusLogic::calcTotalStatus(TUserDeck{}, supporter);
        EXPECT_EQ(total.attrAttack, (std::map<CardAttr, int>{{CardAttr::Cool, c.attack}}));
        EXPECT_EQ(total.totalHp, c.hp);
        EXPECT_EQ(total.totalCost, 0) << "a supporter costs nothing";
    }
    // The fixture's clear() does not cover this table, so the row would stay for later tests.
    MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
}

// Status-up effects of event skills: the hidden skills of a prince and the special and released
// extra skills of a piece, each only in the quest groups its list names (every field counts, an
// empty one as 0); in a deck they count under the prince's attribute.
TEST_F(DeckAndWarehouseRulesTest, StatusUpEffectsCountOnlyInTheListedQuestGroups) {
    effect(1, 1, 1043, "100", "3,12"); // HP
    effect(1, 2, 1045, "40", "3,12");  // attack
    effect(1, 3, 1034, "99", "3,12");  // no status-up type
    effect(2, 1, 1044, "7", "");       // recovery, an empty list: group 0
    effect(3, 1, 1045, "5", "3,");     // a comma at the end: 3 and 0
    effect(4, 1, 1043, "1000", "3");   // a leader skill's effect
    MCardHaveSkill row;
    row.cardId = 10001;
    // Pairs of skill and division. Skill 4 is the leader skill with 1000 HP for group 3, so
    // counting it by mistake would show at once.
    const std::pair<std::int64_t, int> skills[] = {{1, 3}, {2, 3}, {3, 3}, {4, 2}};
    int seq = 0;
    for (auto [skillId, division] : skills) {
        row.seqNo = ++seq, row.skillId = skillId, row.skillDivision = division;
        MCardHaveSkillDao::updateEntity(row);
    }
    TUserCard card;
    card.userCardId = 1, card.cardId = 10001;
    struct Case {
        std::int64_t questGroup;
        int hp, attack, recovery;
    } cases[] = {{3, 100, 45, 0}, {12, 100, 40, 0}, {1, 0, 0, 0}, {123, 0, 0, 0}, {0, 0, 5, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questGroup);
        const TotalStatusEffect e = DeckStatusLogic::calcTotalStatusEffect(card, c.questGroup);
        EXPECT_EQ(e.hp, c.hp);
        EXPECT_EQ(e.attack, c.attack);
        EXPECT_EQ(e.recovery, c.recovery);
    }

    // A piece: its special skill, and its extra skill once released.
    MMemoryPiece master;
    // The extra skill counts from level 10 on, the limit included: at level 9 its 100 HP are
    // missing, at 10 they are there. The special skill needs no level.
    master.memoryPieceId = 900, master.releaseExtraSkillLevel = 10;
    MMemoryPieceDao::updateEntity(master);
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 31, piece.memoryPieceId = 900, piece.memoryPieceLevel = 9;
    piece.specialSkillId = 2, piece.extraSkillId = 1;
    EXPECT_EQ(DeckStatusLogic::calcTotalStatusEffect(piece, 3).hp, 0) << "the extra skill is not released";
    EXPECT_EQ(DeckStatusLogic::calcTotalStatusEffect(piece, 0).recovery, 7);
    piece.memoryPieceLevel = 10;
    EXPECT_EQ(DeckStatusLogic::calcTotalStatusEffect(piece, 3).hp, 100);
    // Until now the piece was handed over directly. The deck knows only its id, so the row must be
    // stored, and with level 10 already set.
    TUserMemoryPieceDao::updateEntity(piece);

    // In a deck, under the prince's attribute; the piece beside him adds to his.
    MCard m;
    m.cardId = 10001, m.attr = 2, m.deckAssignType = 1;
    MCardDao::updateEntity(m);
    TUserCardDao::updateEntity(card);
    TUserDeck deck;
    TUserDeckCard slot;
    slot.slotNo = 1, slot.userCardId = 1;
    deck.deckCardList = {slot};
    TUserDeckMemoryPiece beside;
    beside.slotNo = 1, beside.userMemoryPieceId = 31;
    deck.deckMemoryPieceList = {beside};
    // The prince brings 100 HP and 45 attack, the piece 100 HP and 40 attack through its extra
    // skill. Together that is 200 and 85, under Cool for attribute 2. Its special skill lists only
    // group 0 and adds nothing here.
    const DeckTotalStatus total = DeckStatusLogic::calcTotalStatusEffect(deck, 3);
    EXPECT_EQ(total.totalHp, 200);
    EXPECT_EQ(total.attrAttack, (std::map<CardAttr, int>{{CardAttr::Cool, 85}}));
    EXPECT_EQ(total.totalCost, 0);
}

// The pieces related to a prince: those of his groups and those related to every prince, at the
// percentage of their rarity; rarities outside 3 to 5 are not raised; an evolved prince counts
// as his main card.
TEST_F(DeckAndWarehouseRulesTest, RelatedPiecesByGroupOrForEveryPrinceAtTheirRaritysPercentage) {
    config("memory_piece_rare_relationship_status_up_param", "10");
    config("memory_piece_high_rare_relationship_status_up_param", "20");
    config("memory_piece_s_rare_relationship_status_up_param", "30");
    // Puts a prince into a relation group. One prince may be in several groups, as 10001 is in 7
    // and 9, and pieces refer to the group, not to the prince.
    auto relation = [](int group, int seq, std::int64_t mainCardId) {
        MMemoryPieceRelationshipCard r;
        r.relationshipCardGroupId = group;
        r.seqNo = seq;
        r.mainCardId = mainCardId;
        MMemoryPieceRelationshipCardDao::updateEntity(r);
    };
    relation(7, 1, 10001);
    relation(9, 1, 10001);
    relation(8, 1, 20000);
    auto piece = [](std::int64_t id, int rare, int group, int viewType) {
        MMemoryPiece p;
        p.memoryPieceId = id;
        p.rare = static_cast<MemoryPieceRarityType>(rare);
        p.relationshipCardGroupId = group;
        p.relationshipViewType = viewType;
        MMemoryPieceDao::updateEntity(p);
    };
    piece(901, 3, 7, 0);
    piece(902, 4, 7, 0);
    piece(903, 5, 8, 0); // another prince's group
    piece(904, 2, 7, 0); // his group, but rarity 2
    piece(905, 5, 0, 1); // every prince's
    piece(906, 4, 9, 0); // his second group
    // Links the evolved card 10011 back to 10001. The relation rows name only the main card, so
    // without this row a lookup by 10011 would find no group.
    MCardEvolution evolution;
    evolution.cardId = 10001;
    evolution.characterType = CharacterType::Sun;
    evolution.evoAfterCardId = 10011;
    MCardEvolutionDao::updateEntity(evolution);

    using Map = std::unordered_map<std::int64_t, int>;
    // Pieces 901 and 902 come in through group 7 at 10 and 20 percent, 906 through group 9 at 20,
    // and 905 through its view type at 30. Piece 904 shares group 7 but its rarity has no
    // percentage, and 903 belongs to group 8.
    const Map his{{901, 10}, {902, 20}, {905, 30}, {906, 20}};
    EXPECT_EQ(MemopiStatusLogic::getMemoryRelationValueMap(10001), his);
    EXPECT_EQ(MemopiStatusLogic::getMemoryRelationValueMap(10011), his) << "the evolved form";
    EXPECT_EQ(MemopiStatusLogic::getMemoryRelationValueMap(20000), (Map{{903, 30}, {905, 30}}));
    EXPECT_EQ(MemopiStatusLogic::getMemoryRelationValueMap(30000), (Map{{905, 30}})) << "no groups";
    // A percentage of 0 (or none at all) still puts the piece in the map.
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    // The reset removes all three percentages and only one comes back, as 0. The map keeps the
    // same pieces, so finding one there says that it is related, not that it is raised.
    config("memory_piece_rare_relationship_status_up_param", "0");
    EXPECT_EQ(MemopiStatusLogic::getMemoryRelationValueMap(10001),
              (Map{{901, 0}, {902, 0}, {905, 0}, {906, 0}}));
}

// Buying a box: open from the card limit, up to the most boxes, the first at its own price with
// paid and free coins together; a full box sends the search to the next number.
TEST_F(DeckAndWarehouseRulesTest, BuyingABoxAndFindingOneWithRoom) {
    TAccount me;
    me.accountId = 1;
    me.cardLimit = 200;
    TAccountDao::updateEntity(me);
    config("card_warehouse_needed_member_num", "200");
    EXPECT_TRUE(PrinceWarehouseLogic::isUnlocked());
    EXPECT_FALSE(PrinceWarehouseLogic::isEnableExpandWarehouse()) << "no maximum: never";
    config("card_warehouse_max_house_num", "3");
    config("card_warehouse_first_time_price", "100");
    config("card_warehouse_price", "500");
    config("card_warehouse_capacity", "2");
    TCoin coin;
    // The coin row must carry the id the platform reports, the one set in SetUp, to be found as
    // this player's.
    coin.accountId = PlatformUtils::getAccountId<long long>();
    coin.coin = 60;
    coin.fCoin = 40;
    TCoinDao::updateEntity(coin);
    EXPECT_TRUE(PrinceWarehouseLogic::isEnoughCoins()) << "60 paid and 40 free make the first price";
    auto box = [](int houseId) {
        TUserCardWarehouse b;
        b.accountId = 1;
        b.houseId = houseId;
        TUserCardWarehouseDao::updateEntity(b);
    };
    // From here on the first-time price of 100 no longer applies. The 100 coins that were just
    // enough now face the regular 500.
    box(1);
    EXPECT_FALSE(PrinceWarehouseLogic::isEnoughCoins()) << "every further box costs more";
    box(2);
    EXPECT_TRUE(PrinceWarehouseLogic::isEnableExpandWarehouse());
    // The card limit plus the room of each owned box: 200 + 2 * 2.
    EXPECT_EQ(PrinceWarehouseLogic::calcTotalCapacity(), 204);
    box(3);
    EXPECT_FALSE(PrinceWarehouseLogic::isEnableExpandWarehouse());
    // Unlocking follows the current card limit only; the three boxes already owned do not keep it
    // open.
    me.cardLimit = 199;
    TAccountDao::updateEntity(me);
    EXPECT_FALSE(PrinceWarehouseLogic::isUnlocked());

    auto keep = [](std::int64_t userCardId, int houseId) {
        TUserCardWarehouseStatus s;
        s.userCardId = userCardId;
        s.houseId = houseId;
        TUserCardWarehouseStatusDao::updateEntity(s);
    };
    for (std::int64_t id : {1, 2, 3, 4, 5, 6})
        owned(id, 10001);
    // With a capacity of 2, box 1 is full after two cards and box 2 has one place left. The search
    // must go past the full box, and it finds nothing once cards 4, 5 and 6 have filled the other
    // two.
    keep(1, 1);
    keep(2, 1);
    keep(3, 2);
    EXPECT_EQ(PrinceWarehouseLogic::getRemainCountByWarehouse(1), 0);
    EXPECT_TRUE(PrinceWarehouseLogic::hasAvaliableWarehouse()) << "box 2 has room";
    keep(4, 2);
    keep(5, 3);
    keep(6, 3);
    EXPECT_FALSE(PrinceWarehouseLogic::hasAvaliableWarehouse());

    // A capacity entry so large that the totals would overflow keeps them at the int's limits.
    config("card_warehouse_capacity", "2000000000");
    EXPECT_EQ(PrinceWarehouseLogic::calcTotalCapacity(), std::numeric_limits<int>::max());
    config("card_warehouse_capacity", "-2147483648");
    EXPECT_EQ(PrinceWarehouseLogic::getRemainCountByWarehouse(1), std::numeric_limits<int>::min());
    MCard prince;
    prince.cardId = 20001, prince.deckAssignType = 1;
    MCardDao::updateEntity(prince);
    TUserCard newcomer;
    newcomer.userCardId = 9, newcomer.cardId = 20001;
    EXPECT_FALSE(PrinceWarehouseLogic::hasEmptySpace({newcomer}, 1)) << "a full box has no place";
}

// Putting cards into a box: a prince takes a place; copies of a material join a stack of the box
// that is not full, else take one place; a locked card is no stack.
TEST_F(DeckAndWarehouseRulesTest, WhatFitsIntoABox) {
    config("card_material_block_max_count", "99");
    config("card_warehouse_capacity", "5");
    MCard prince, material;
    // An assign type of 1 makes the card a prince, 0 a material that can be stacked.
    prince.cardId = 10001, prince.deckAssignType = 1;
    material.cardId = 30001, material.deckAssignType = 0;
    MCardDao::updateEntity(prince);
    MCardDao::updateEntity(material);
    // Stores the card and returns it. A second call with the same user card id replaces the row,
    // which is how the stack 801 changes its count and lock below while its place in box 2 stays.
    auto card = [](std::int64_t userCardId, std::int64_t cardId, int count, int status = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardCount = count;
        c.cardStatus = status;
        TUserCardDao::updateEntity(c);
        return c;
    };
    const TUserCard stack = card(801, 30001, 95);
    TUserCardWarehouseStatus kept;
    kept.userCardId = 801;
    kept.houseId = 2;
    TUserCardWarehouseStatusDao::updateEntity(kept);
    const TUserCard copies4 = card(802, 30001, 4), copies10 = card(803, 30001, 10);

    // The whole amount has to fit into the stack: 95 + 10 = 105 is over 99. The next check asks
    // only whether the stack is below 99.
    EXPECT_TRUE(PrinceWarehouseLogic::validMergeMaterialWareHouse(30001, 4, 2)) << "95 + 4 = 99";
    EXPECT_FALSE(PrinceWarehouseLogic::validMergeMaterialWareHouse(30001, 10, 2));
    EXPECT_TRUE(PrinceWarehouseLogic::isNotMaxMaterialWareHouse(30001, 2));
    EXPECT_FALSE(PrinceWarehouseLogic::isNotMaxMaterialWareHouse(30001, 1)) << "no stack in box 1";
    // Cards 802 and 803 are the same material but have no row placing them in box 2, so only the
    // stack 801 is found.
    EXPECT_EQ(
        PrinceWarehouseLogic::findWarehouseList(PrinceWarehouseLogic::findTargetCardList(), 2, 30001).size(),
        1u);

    config("card_warehouse_capacity", "1"); // box 2 is full with its one stack
    // Nothing to put in fits even into a full box.
    EXPECT_TRUE(PrinceWarehouseLogic::hasEmptySpace({}, 2));
    EXPECT_TRUE(PrinceWarehouseLogic::hasEmptySpace({copies4}, 2));
    // Ten copies would overflow the stack to 105, yet they pass, because this check asks only for
    // a stack that is not full. It does not promise that all copies fit into it;
    // validMergeMaterialWareHouse answers that.
    EXPECT_TRUE(PrinceWarehouseLogic::hasEmptySpace({copies10}, 2)) << "the stack is not full";
    EXPECT_FALSE(PrinceWarehouseLogic::hasEmptySpace({card(804, 10001, 1)}, 2)) << "a prince takes a place";
    card(801, 30001, 99);
    EXPECT_FALSE(PrinceWarehouseLogic::hasEmptySpace({copies4}, 2)) << "a full stack: a new place";
    // The count goes back to 95, so the lock alone makes the difference from the earlier check
    // that passed.
    card(801, 30001, 95, 1);
    EXPECT_FALSE(PrinceWarehouseLogic::isNotMaxMaterialWareHouse(30001, 2)) << "a locked card is no stack";

    // Three princes and copies of a material without a stack there need four places.
    config("card_warehouse_capacity", "4");
    // Box 1 is empty and the material's stack is in box 2, which does not help here. The four
    // copies share one place, so three princes and one new stack need exactly 4.
    const std::vector<TUserCard> four{card(811, 10001, 1), card(812, 10001, 1), card(813, 10001, 1), copies4};
    EXPECT_TRUE(PrinceWarehouseLogic::hasEmptySpace(four, 1));
    config("card_warehouse_capacity", "3");
    EXPECT_FALSE(PrinceWarehouseLogic::hasEmptySpace(four, 1));
    (void)stack;
}

} // namespace
