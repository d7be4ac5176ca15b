// Automatic party and support-deck building: the rankings, the leader choice, the cost
// limit, one copy per master card and the memory pieces each prince takes in turn.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/SupportEditLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/RecordValues.h"

namespace {

using Edit = ConfigSortPrince::AutoEditType;
using Target = ConfigSortPrince::EditTarget;
// Zero stands for no preferred attribute, so the ranking is by the chosen status alone.
constexpr CardAttr kNoAttr = static_cast<CardAttr>(0);

class AutoDeckBuildingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are emptied before the test as well as after it, so rows left by other suites
        // cannot join the rankings.
        clear();
        PlatformUtils::set64AccoutId("5");
        account(100);
        // Links skill type 1 to the attack ranking. The effects written by attackLeaderSkill have
        // this type, so without the row they would not count as attack skills when a leader is
        // chosen.
        MSkillType attackUp;
        attackUp.skillType = 1;
        attackUp.autoDeckSortSkillType = 1;
        MSkillTypeDao::updateEntity(attackUp);
    }
    void TearDown() override {
        clear();
        PlatformUtils::resetForTests();
    }
    static void clear() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        MSkillTypeDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes the whole account row again, so a test can change the cost limit between two builds
    // without touching the cards.
    static void account(int costLimit) {
        TAccount a;
        a.accountId = 5;
        a.attackCostLimit = costLimit;
        TAccountDao::updateEntity(a);
    }
    // The limit is stored as text in the app settings, like other values of that table.
    static void princeLimit(const char* count) {
        MAppConfig r;
        r.name = "card_deck_max_cards_count";
        r.val = count;
        MAppConfigDao::updateEntity(r);
    }
    static void master(std::int64_t cardId, int attr, int cost, int deckAssignType = 1) {
        MCard m;
        m.cardId = cardId;
        m.attr = attr;
        m.cost = cost;
        m.deckAssignType = deckAssignType;
        MCardDao::updateEntity(m);
    }
    // Stores a user's copy of a card and returns the same values for direct comparison. A skill is
    // attached when its id is not zero; division 2 is what makes it count as the leader skill in
    // these tests.
    static TUserCard owned(std::int64_t userCardId, std::int64_t cardId, int attack, int level = 1,
                           std::int64_t leaderSkillId = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.attackPoint = attack;
        c.cardLevel = level;
        if (leaderSkillId) {
            TUserCardSkill s;
            s.skillId = leaderSkillId;
            s.skillDivision = 2;
            c.skillJson = {s};
        }
        TUserCardDao::updateEntity(c);
        return c;
    }
    static void attackLeaderSkill(std::int64_t skillId, const char* value) {
        MCardSkillEffect e;
        e.skillId = skillId;
        e.skillEffectSeqNo = 1;
        e.skillType = 1;
        e.skillTargetType = 2;
        e.skillEffectParam = value;
        MCardSkillEffectDao::updateEntity(e);
    }
    // Creates the master piece and one user copy together. A material differs by its deck
    // assignment of 0, which keeps it out of the building however strong or cheap it is.
    static void piece(std::int64_t userPieceId, std::int64_t pieceId, int attack, int cost,
                      bool material = false) {
        MMemoryPiece m;
        m.memoryPieceId = pieceId;
        m.cost = cost;
        m.deckAssignType = material ? 0 : 1;
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece p;
        p.userMemoryPieceId = userPieceId;
        p.memoryPieceId = pieceId;
        p.attackPoint = attack;
        TUserMemoryPieceDao::updateEntity(p);
    }
    static std::vector<std::int64_t> princes(const TUserDeck& deck) {
        std::vector<std::int64_t> out;
        for (const TUserDeckCard& c : deck.deckCardList)
            out.push_back(c.userCardId);
        return out;
    }
    // Pairs each piece with its slot, because a piece in the wrong slot belongs to the wrong
    // prince even if the set of pieces is right.
    static std::vector<std::pair<int, std::int64_t>> pieces(const TUserDeck& deck) {
        std::vector<std::pair<int, std::int64_t>> out;
        for (const TUserDeckMemoryPiece& p : deck.deckMemoryPieceList)
            out.emplace_back(p.slotNo, p.userMemoryPieceId);
        return out;
    }
    // Stores deck 1 with pieces but no princes. The building starts from this deck, which lets a
    // test see what happens to its name and to the pieces already in it.
    static TUserDeck storedDeck(std::vector<std::pair<int, std::int64_t>> slotPieces) {
        TUserDeck d;
        d.accountId = 5;
        d.deckNo = 1;
        d.deckName = "main";
        for (auto [slot, id] : slotPieces) {
            TUserDeckMemoryPiece p;
            p.slotNo = slot;
            p.userMemoryPieceId = id;
            d.deckMemoryPieceList.push_back(p);
        }
        TUserDeckDao::updateEntity(d);
        return d;
    }
};

// Checks the two orderings used by the building: one ranks different cards by a chosen status, the
// other ranks copies of the same card.
TEST_F(AutoDeckBuildingTest, RankingsOfCardsAndCopies) {
    const auto rank = DeckStatusLogic::getPrioritySort();
    TUserCard a, b;
    a.attackPoint = 3000;
    a.recoveryPoint = 1000;
    a.hp = 5000; // 3000 + 1000 + 5000 / 3 = 5666
    b.attackPoint = 3000;
    b.recoveryPoint = 999;
    b.hp = 5000;
    // The total for b is 3000 + 999 + 1666 = 5665, a single point less, so the recovery point
    // alone decides the order.
    EXPECT_TRUE(rank(a, b, Edit::StatusAll));
    EXPECT_FALSE(rank(b, a, Edit::StatusAll));
    // With equal HP and equal card ids neither card goes ahead of the other, while recovery puts
    // 1000 before 999.
    EXPECT_TRUE(rank(b, a, Edit::HP) == false && rank(a, b, Edit::Recover));
    // Equal keys: the card number within its series, then the card id.
    a.cardId = 20005;
    // Both totals are now 5666. The numbers within the series are 5 and 7, and the higher one goes
    // first although 20005 is the larger id. Once both are 7, the larger id decides.
    b.cardId = 10007;
    b.recoveryPoint = 1000;
    EXPECT_TRUE(rank(b, a, Edit::StatusAll));
    a.cardId = 20007;
    EXPECT_TRUE(rank(a, b, Edit::StatusAll));
    // A card must not rank ahead of itself. Standard sorting needs a strict ordering, and its
    // behaviour is undefined without one.
    EXPECT_FALSE(rank(a, a, Edit::StatusAll));
    // Statuses whose sum an int cannot hold still rank the stronger card first.
    TUserCard huge = b;
    // The sum of two such values does not fit into an int. A total kept in that type could turn
    // negative and rank the strongest card last.
    huge.attackPoint = std::numeric_limits<int>::max();
    huge.recoveryPoint = std::numeric_limits<int>::max();
    EXPECT_TRUE(rank(huge, b, Edit::StatusAll));
    EXPECT_FALSE(rank(b, huge, Edit::StatusAll));

    const auto copies = DeckStatusLogic::getPrinceSort();
    // Both copies have level 20, so the lower copy number goes first. A higher level outweighs
    // that, as the next step shows with 21 against 20.
    TUserCard older = owned(1, 10001, 0, 20), newer = owned(2, 10001, 0, 20);
    EXPECT_TRUE(copies(older, newer));
    newer.cardLevel = 21;
    EXPECT_TRUE(copies(newer, older));
}

// Traces one build through each reason for leaving a prince out: a second copy, a card that is not
// deckable, and a cost that no longer fits. The walk goes on past a prince that is too dear
// instead of stopping there.
TEST_F(AutoDeckBuildingTest, PrincesUnderTheCostLimitWithALeaderBySkill) {
    princeLimit("5");
    master(10001, 1, 30);
    master(10002, 2, 30);
    master(10003, 3, 60); // strong but too dear once two are in
    master(10004, 4, 20);
    master(10005, 5, 10, 0); // not deckable
    attackLeaderSkill(900, "10");
    owned(1, 10001, 5000);
    owned(2, 10001, 4000); // a second copy never joins
    owned(3, 10002, 1000, 1, 900);
    owned(4, 10003, 3000);
    owned(5, 10004, 500);
    owned(6, 10005, 9000);
    storedDeck({});

    // The leader is placed first and pays its cost of 30 although its attack is low. Copy 1 brings
    // the sum to 60, copy 4 would make it 120 against a limit of 100, and copy 5 ends at 80.
    TUserDeck deck = DeckStatusLogic::getAutoSelectDeck(1, Target::Prince, Edit::Attack, kNoAttr, false);
    EXPECT_EQ(deck.deckName, "main");
    // The only leader skill leads; 4 (cost 60) no longer fits after 3 and 1, 5 still does.
    EXPECT_EQ(princes(deck), (std::vector<std::int64_t>{3, 1, 5}));
    ASSERT_EQ(deck.deckCardList.size(), 3u);
    EXPECT_EQ(deck.deckCardList[0].leaderFlg, 1);
    EXPECT_EQ(deck.deckCardList[0].slotNo, 1);
    EXPECT_EQ(deck.deckCardList[2].slotNo, 3);
    EXPECT_EQ(DeckStatusLogic::calcDeckCost(deck), 80);

    // Without any leader skill the best affordable prince leads; the prince limit stops the walk.
    TUserCard plain = TUserCardDao::selectById(3);
    // Clearing the skill on a copy and storing it leaves the cards and their costs as they were,
    // so the new result is due to the leader choice and the lower prince limit.
    plain.skillJson.clear();
    TUserCardDao::updateEntity(plain);
    princeLimit("2");
    deck = DeckStatusLogic::getAutoSelectDeck(1, Target::Prince, Edit::Attack, kNoAttr, false);
    // Copy 1 now leads with cost 30, so copy 4 fits at 90. Copy 5 is not reached because two
    // princes are the limit.
    EXPECT_EQ(princes(deck), (std::vector<std::int64_t>{1, 4}));

    // Nothing touched, and nothing affordable.
    EXPECT_TRUE(
        recordvalues::same(DeckStatusLogic::getAutoSelectDeck(1, Target::None, Edit::Attack, kNoAttr, false),
                           TUserDeckDao::selectById(5, 1)));
    // The cheapest deckable prince costs 20, so a limit of 5 admits none. The result is an empty
    // list of cards, not a deck with a leader over the limit.
    account(5);
    deck = DeckStatusLogic::getAutoSelectDeck(1, Target::Prince, Edit::Attack, kNoAttr, false);
    EXPECT_TRUE(deck.deckCardList.empty());
}

// A leader is sought among the first five of the ranking, not among all owned cards, so the
// preferred attribute also shapes who may lead.
TEST_F(AutoDeckBuildingTest, LeaderCandidatesOfTheChosenAttribute) {
    // Three cool princes and three others; the others' best two complete the five.
    master(10001, 2, 10);
    master(10002, 2, 10);
    master(10003, 2, 10);
    master(10004, 1, 10);
    master(10005, 1, 10);
    master(10006, 1, 10);
    attackLeaderSkill(901, "10");
    attackLeaderSkill(902, "50");
    owned(1, 10001, 100);
    owned(2, 10002, 200);
    owned(3, 10003, 300);
    owned(4, 10004, 900, 1, 901);
    owned(5, 10005, 800);
    owned(6, 10006, 100, 1, 902); // sixth: not a candidate
    // The order is 3, 2, 1 by attack within attribute 2, followed by 4, 5, 6 from the others. Copy
    // 6 has the stronger skill but is sixth, so copy 4 leads with the weaker one.
    const auto ranked = DeckStatusLogic::getSortedUserDeckList(Edit::Attack, static_cast<CardAttr>(2));
    ASSERT_EQ(ranked.size(), 6u);
    EXPECT_EQ(ranked[0].userCardId, 3); // the chosen attribute first
    EXPECT_EQ(ranked[3].userCardId, 4);
    EXPECT_EQ(DeckStatusLogic::selectLeader(ranked, 100, Edit::Attack, static_cast<CardAttr>(2)).userCardId,
              4);
    // Leader skills of a demoted card rank behind plain ones.
    master(521, 1, 10);
    // This copy has the best attack and the skill with value 50, so it tops the ranking. Copy 4
    // with value 10 still leads, because the demoted card's skill is placed behind. Copy 6 is
    // again outside the first five.
    owned(7, 521, 5000, 1, 902);
    const auto again = DeckStatusLogic::getSortedUserDeckList(Edit::Attack, kNoAttr);
    EXPECT_EQ(again[0].userCardId, 7);
    EXPECT_EQ(DeckStatusLogic::selectLeader(again, 100, Edit::Attack, kNoAttr).userCardId, 4);
}

// Runs the same two princes and four pieces under changing cost limits, since what a piece may
// cost depends on what is left after the princes.
TEST_F(AutoDeckBuildingTest, MemoryPiecesInTurnUnderTheLimit) {
    princeLimit("5");
    master(10001, 1, 30);
    master(10002, 1, 30);
    owned(1, 10001, 900);
    owned(2, 10002, 800);
    piece(11, 501, 300, 10);
    piece(12, 502, 200, 10);
    piece(13, 503, 999, 1, true); // a material never joins
    piece(14, 504, 100, 50);
    account(75);
    // Slot 4 gets a piece on purpose: with two princes to place, that slot stays without an owner
    // for it.
    storedDeck({{1, 14}, {4, 12}});

    // Princes only: the kept pieces (50 + 10) and the leader (30) exceed 75, so they go.
    TUserDeck deck = DeckStatusLogic::getAutoSelectDeck(1, Target::Prince, Edit::Attack, kNoAttr, false);
    // Dropping the pieces frees the room for both princes, whose 30 + 30 = 60 fits under 75.
    EXPECT_EQ(princes(deck), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(pieces(deck).empty());
    // With room the pieces stay, but only those whose slot has a prince.
    account(200);
    deck = DeckStatusLogic::getAutoSelectDeck(1, Target::Prince, Edit::Attack, kNoAttr, false);
    EXPECT_EQ(pieces(deck), (std::vector<std::pair<int, std::int64_t>>{{1, 14}}));

    // Both: the leader takes the best piece, the second the best of the rest.
    account(80);
    deck = DeckStatusLogic::getAutoSelectDeck(1, Target::PrinceAndMemory, Edit::Attack, kNoAttr, false);
    // Princes and pieces come to 60 + 10 + 10 = 80, which equals the limit and is allowed. Piece
    // 14 is passed over because its cost of 50 would not fit.
    EXPECT_EQ(pieces(deck), (std::vector<std::pair<int, std::int64_t>>{{1, 11}, {2, 12}}));
    // A prince for whom nothing fits gets an empty entry.
    account(65);
    deck = DeckStatusLogic::getAutoSelectDeck(1, Target::PrinceAndMemory, Edit::Attack, kNoAttr, false);
    // Both princes are paid for before any piece, leaving 5 of 65. Had the leader's piece been
    // bought straight after the leader, it would have fitted at 40. Piece 13 costs just 1 but is a
    // material, so it is not taken.
    EXPECT_EQ(pieces(deck), (std::vector<std::pair<int, std::int64_t>>{{1, 0}, {2, 0}}));
}

TEST_F(AutoDeckBuildingTest, SupportDeckFillsAttributeSlotsThenTheFreeOnes) {
    master(10001, 3, 10);
    master(10002, 3, 10);
    master(10003, 3, 10);
    master(10004, 1, 10);
    owned(1, 10001, 300);
    owned(2, 10002, 200);
    owned(3, 10003, 100);
    owned(4, 10001, 50); // a second copy of the best
    piece(11, 501, 300, 10);
    piece(12, 502, 200, 10);
    // The card list starts empty and is filled to seven slots. The memory list starts with 99 in
    // each slot so that an unwanted write would be seen.
    std::vector<std::int64_t> cards, memories(7, 99);
    SupportEditLogic::runAutoSelectSupport(cards, memories, Target::Prince, Edit::Attack,
                                           static_cast<CardAttr>(1));
    // Slot 3 takes the best prince of attribute 3. Slots 1, 2, 4 and 5 stay at 0 because no owned
    // prince fits them, and the free slots 6 and 7 take the next best. Copy 4 is left out, as its
    // master card is already in slot 3.
    EXPECT_EQ(cards, (std::vector<std::int64_t>{0, 0, 1, 0, 0, 2, 3}));
    EXPECT_EQ(memories, std::vector<std::int64_t>(7, 99)); // untouched
    // Choosing memory pieces builds on the cards found before: slots without a prince get 0 and
    // use up no piece.
    SupportEditLogic::runAutoSelectSupport(cards, memories, Target::Memory, Edit::Attack, kNoAttr);
    // Slot 3 chooses first; slot 7 finds nothing left.
    EXPECT_EQ(memories, (std::vector<std::int64_t>{0, 0, 11, 0, 0, 12, 0}));
    // Slot numbers start at 1. Looking up 0 finds the first empty slot, while an id that is not in
    // the list gives slot 0, which means no slot.
    EXPECT_EQ(SupportEditLogic::getSlotNoByUserCardId(cards, 0), 1);
    EXPECT_EQ(SupportEditLogic::getSlotNoByUserCardId(cards, 77), 0);
    EXPECT_EQ(SupportEditLogic::getSlotNoByUserMemoryPieceId(memories, 12), 6);
    // A slot number past the seventh gives 0, the same value as an empty slot.
    EXPECT_EQ(SupportEditLogic::getUserMemoryPieceIdBySlotNo(memories, 8), 0);
}

// The attribute passed to the support deck's filling changes nothing: the free slots take the
// best princes left whatever their attribute.
TEST_F(AutoDeckBuildingTest, SupportDeckFillingIgnoresThePassedAttribute) {
    master(10001, 3, 10);
    master(10002, 3, 10);
    master(10004, 1, 10);
    master(10005, 1, 10);
    owned(1, 10001, 300);
    owned(2, 10002, 200);
    owned(5, 10004, 60);
    owned(6, 10005, 40); // of the passed attribute, but weaker than 2
    // Slot 1 takes copy 5 and slot 3 takes copy 1 by attribute. The free slots then go by attack,
    // 200 for copy 2 before 40 for copy 6. A preference for attribute 1 would have swapped those
    // two.
    const std::vector<std::int64_t> expected{5, 0, 1, 0, 0, 2, 6};
    for (int attr : {0, 1, 3}) {
        SCOPED_TRACE(attr);
        // New lists for each attribute, so a result left over from the previous pass cannot make
        // this one succeed.
        std::vector<std::int64_t> cards, memories(7, 0);
        SupportEditLogic::runAutoSelectSupport(cards, memories, Target::Prince, Edit::Attack,
                                               static_cast<CardAttr>(attr));
        EXPECT_EQ(cards, expected);
    }
}

} // namespace
