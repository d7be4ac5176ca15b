// Rules the quest road asks before it goes on: the card box limit, event bonuses of
// hidden skills, deck totals with dearness and relation boosts, warehouse room.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/SkillLogic.h"

namespace {

class DeckAndWarehouseRulesTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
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
    }
    static void config(const std::string& name, const std::string& val) {
        MAppConfig r;
        r.name = name;
        r.val = val;
        MAppConfigDao::updateEntity(r);
    }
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
    EXPECT_FALSE(PrinceWarehouseLogic::hasAvaliableWarehouse()); // no warehouse owned
    config("card_warehouse_needed_member_num", "3");
    EXPECT_TRUE(PrinceWarehouseLogic::isUnlocked());
    config("card_warehouse_needed_member_num", "4");
    EXPECT_FALSE(PrinceWarehouseLogic::isUnlocked());
}

TEST_F(DeckAndWarehouseRulesTest, EventBonusesOfTheFirstQualifyingEffect) {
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
    auto bonus = SkillLogic::getSpecialUpEffectType({1, 2, 3, 4}, 50);
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[static_cast<Kind>(2)], 10);
    EXPECT_EQ(bonus[static_cast<Kind>(3)], 15);
    EXPECT_EQ(SkillLogic::getSpecialUpEffectType({2, 1}, 50)[static_cast<Kind>(2)], 30);
    EXPECT_TRUE(SkillLogic::getSpecialUpEffectType({}, 50).empty());
    EXPECT_EQ(SkillLogic::splitApplyParam("3,,x,12,"), (std::vector<std::int64_t>{3, 0, 0, 12}));

    SkillLogic::EffectTable table{{3, {{1039, "5,7"}}}};
    EXPECT_TRUE(SkillLogic::hasEnableEventSkill({3}, 50, table));
    EXPECT_FALSE(SkillLogic::hasEnableEventSkill({3}, 51, table));
    EXPECT_FALSE(SkillLogic::hasEnableEventSkill({}, 50, table));

    // A card's bonuses come from its hidden skills only.
    MCardHaveSkill hidden, leader;
    hidden.cardId = leader.cardId = 10001;
    hidden.seqNo = 2, hidden.skillId = 3, hidden.skillDivision = 3;
    leader.seqNo = 1, leader.skillId = 1, leader.skillDivision = 2;
    MCardHaveSkillDao::updateEntity(hidden);
    MCardHaveSkillDao::updateEntity(leader);
    auto cardBonus = CardSkillLogic::getSpecialUpEffectType(10001, 50);
    ASSERT_EQ(cardBonus.size(), 1u);
    EXPECT_EQ(cardBonus.begin()->second, 15);

    // A memory piece's bonuses come from its special skill only.
    TUserMemoryPiece piece;
    piece.normalSkillId = 3;
    EXPECT_TRUE(MemopiSkillLogic::getSpecialUpEffectType(piece, 50).empty());
    piece.specialSkillId = 2;
    auto pieceBonus = MemopiSkillLogic::getSpecialUpEffectType(piece, 50);
    ASSERT_EQ(pieceBonus.size(), 1u);
    EXPECT_EQ(pieceBonus[static_cast<Kind>(2)], 30);
}

TEST_F(DeckAndWarehouseRulesTest, DeckTotalsWithRelationBoost) {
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
    piece.memoryPieceId = 900, piece.rare = 3, piece.cost = 2, piece.relationshipViewType = 1;
    MMemoryPieceDao::updateEntity(piece);
    TUserMemoryPiece owned;
    owned.userMemoryPieceId = 31, owned.memoryPieceId = 900, owned.hp = 333, owned.attackPoint = 155;
    TUserMemoryPieceDao::updateEntity(owned);

    TUserDeck deck;
    TUserDeckCard s1, s2;
    s1.slotNo = 1, s1.userCardId = 2, s1.leaderFlg = 1;
    s2.slotNo = 2, s2.userCardId = 1;
    deck.deckCardList = {s1, s2};
    TUserDeckMemoryPiece m2, m3;
    m2.slotNo = 2, m2.userMemoryPieceId = 31;
    m3.slotNo = 3, m3.userMemoryPieceId = 31; // beside no prince: cost only
    deck.deckMemoryPieceList = {m2, m3};
    EXPECT_EQ(DeckStatusLogic::getLeaderUserCardId(deck), 2);
    EXPECT_EQ(DeckStatusLogic::getUserCardIdBySlotNo(deck.deckCardList, 6), 0);
    EXPECT_EQ(DeckStatusLogic::calcDeckCost(deck), 16);
    DeckTotalStatus total = DeckStatusLogic::calcTotalStatus(deck);
    EXPECT_EQ(total.totalCost, 14);
    EXPECT_EQ(total.totalHp, 100 + 200 + 366);
    EXPECT_EQ(total.totalRecovery, 30);
    EXPECT_EQ(total.attrAttack, (std::map<int, int>{{1, 50 + 170}, {2, 70}}));

    ConfigSupporter supporter;
    supporter.supportCardDto = cb;
    DeckTotalStatus withSupporter = DeckStatusLogic::calcTotalStatus(deck, supporter);
    EXPECT_EQ(withSupporter.totalCost, 14);
    EXPECT_EQ(withSupporter.attrAttack[2], 140);
    EXPECT_EQ(DeckStatusLogic::calcTotalStatus(TUserDeck{}).attrAttack.size(), 0u);
}

} // namespace
