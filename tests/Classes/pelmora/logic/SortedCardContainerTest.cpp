// The prince list model: keys and their tie-breaks, the ascending flag, the high
// priority steps, the filter steps and what a filter that leaves nothing does.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "tests/Classes/pelmora/logic/TypedLists.h"

namespace {

using typedlists::ints;
using typedlists::typed;
using typedlists::typedOf;

// Checks how SortedCardContainer turns a list of owned cards into a filtered and sorted view. The
// tests write master rows through small row builders, hand owned cards to setCardList, run
// filters, sort key and flags through applySortAndFilter, and compare the owned ids of the view.
// Rarity, attribute, skills and evolution belong to the master rows, so these must stand in the
// tables before a list is filtered or sorted. The tables are shared by the whole process and are
// reset around each test. A filter that keeps no card answers false and leaves the previous view,
// so the ids show a new result only after a true answer.
class SortedCardContainerTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // The DAOs are singletons, so a row written with updateEntity stays visible to the next test
    // until its table is reset. A test that starts writing to another table needs a line for that
    // table here.
    static void clear() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillLevelDao::getInstance()->resetEntities(nullptr, false, false);
        MAlternativeCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        MSkillTypeDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MCardCountryDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The classification filter matches classificationId and the skill text search reads
    // skillDetail. The skill's name stays unset here, so a test that needs one builds the row
    // itself.
    static void skill(std::int64_t skillId, int classification, const char* detail = "") {
        MCardSkill s;
        s.skillId = skillId;
        s.classificationId = classification;
        s.skillDetail = detail;
        MCardSkillDao::updateEntity(s);
    }
    // Ties a skill to the master card, so each owned copy has it without an entry in its
    // skillJson. These tests use division 1 for battle skills and 3 for hidden ones; leader
    // skills, division 2, come in through learned() instead.
    static void haveSkill(std::int64_t cardId, int seqNo, std::int64_t skillId, int division) {
        MCardHaveSkill h;
        h.cardId = cardId;
        h.seqNo = seqNo;
        h.skillId = skillId;
        h.skillDivision = division;
        MCardHaveSkillDao::updateEntity(h);
    }
    // The value is text and may carry a sign: "-5" makes a lowered status. The last argument lists
    // where the effect works, for example "7" for quest group 7.
    static void effect(std::int64_t skillId, int seqNo, int skillType, const char* value,
                       const char* apply = "") {
        MCardSkillEffect e;
        e.skillId = skillId;
        e.skillEffectSeqNo = seqNo;
        e.skillType = skillType;
        e.skillEffectParam = value;
        e.effectApplyParam = apply;
        MCardSkillEffectDao::updateEntity(e);
    }
    // A skill stored on the owned card itself. Its level is 1, so a caller that needs another
    // level overwrites it afterwards, as the seeded list does.
    static TUserCardSkill learned(std::int64_t skillId, int division) {
        TUserCardSkill s;
        s.skillId = skillId;
        s.skillLevel = 1;
        s.skillDivision = division;
        return s;
    }
    // The prince flag becomes deckAssignType, 1 for a prince and 0 for a material, and several
    // sort keys put materials last whatever their figures are. maxLimitBreakCount is not set here,
    // so a test that depends on it has to write the row again.
    static void master(std::int64_t cardId, int attr, int rare, bool prince = true, int cost = 0,
                       const char* kana = "") {
        MCard m;
        m.cardId = cardId;
        m.attr = attr;
        m.rare = rare;
        m.cost = cost;
        m.kanaName = kana;
        m.deckAssignType = prince ? 1 : 0;
        m.maxCardLevel = 50;
        MCardDao::updateEntity(m);
    }
    // The owned id and the master id are separate, so several owned cards can share one master.
    // Level 50 with the default maximum gives a fully grown card, the kind that the grow-limit
    // step moves back.
    static TUserCard card(std::int64_t userCardId, std::int64_t cardId, int level = 1, int maxLevel = 50) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = level;
        c.maxCardLevel = maxLevel;
        return c;
    }
    // getAllUserCards hands out the current view, not the unfiltered list: after a filter it holds
    // the remaining cards in sorted order. The full list is counted by getCardAllCount.
    static std::vector<std::int64_t> ids(const SortedCardContainer& list) {
        std::vector<std::int64_t> out;
        for (const TUserCard& c : list.getAllUserCards())
            out.push_back(c.userCardId);
        return out;
    }
    static bool apply(SortedCardContainer& list, int sortType, bool asc = false,
                      std::vector<int> rarities = {}, std::vector<int> attrs = {},
                      std::vector<int> series = {}, std::vector<int> evo = {}, long prince = 0,
                      bool highPriority = false, bool growLimit = false) {
        // Arguments are matched by position. The two empty braces are the classifications and the
        // leader skill kinds, the 0 after prince is the event id, and the first empty string is
        // the country. An empty or zero criterion filters nothing; tests that need these criteria
        // call applySortAndFilter directly.
        return list.applySortAndFilter(static_cast<ConfigSortPrince::SortType>(sortType), rarities,
                                       typedOf<CardAttr>(attrs), typedOf<ConfigSortPrince::CardTypeN>(series),
                                       {}, typedOf<CharacterType>(evo), {}, prince, 0, "", "", "", asc,
                                       highPriority, growLimit);
    }
};

TEST_F(SortedCardContainerTest, ListsAndCheckedPositions) {
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{});
    EXPECT_EQ(list.getCardCount(), 0);
    EXPECT_EQ(list.getCardAllCount(), 0);
    // An empty list answers false, the same as a filter that removes every card.
    EXPECT_FALSE(apply(list, 0));
    EXPECT_EQ(list.getCardCount(), 0);

    master(10001, 1, 5);
    master(10002, 2, 4);
    list.setCardList(std::vector<TUserCard>{card(1, 10001), card(2, 10002), card(3, 10001)});
    // Rarity 5 keeps cards 1 and 3, which share master 10001, and drops card 2 with rarity 4. The
    // view then counts 2 while the full list still counts 3.
    ASSERT_TRUE(apply(list, 0, false, {5}));
    EXPECT_EQ(list.getCardCount(), 2);
    EXPECT_EQ(list.getCardAllCount(), 3);
    // Out-of-range positions answer the empty card instead of reading past the list.
    EXPECT_EQ(list.getUserCard(2).userCardId, 0);
    EXPECT_EQ(list.getUserCard(-1).userCardId, 0);
    EXPECT_EQ(list.getUserAllCard(3).userCardId, 0);
    // The full list keeps the order given to setCardList, so position 2 is card 3 although the
    // view has only two entries.
    EXPECT_EQ(list.getUserAllCard(2).userCardId, 3);

    TUserCard locked = card(1, 10001);
    locked.protectionExists = CARD_PROTECTION_LOCKED;
    TUserCardDao::updateEntity(locked);
    // The new lock state comes from the row in TUserCardDao, so that row must be updated before
    // this call.
    list.setCardProtectionExistsByUserCardId(1);
    EXPECT_EQ(list.getCardAllCount(), 2); // the hidden card is gone from the full list too
    // Adding both flags avoids relying on the position of card 1: one locked and one unlocked card
    // give 1 in either order.
    EXPECT_EQ(list.getUserCard(0).protectionExists + list.getUserCard(1).protectionExists, 1);
}

TEST_F(SortedCardContainerTest, LevelOrderTieBreaksAndAscendingFlag) {
    master(10001, 2, 3);
    master(10002, 1, 3);
    master(90001, 1, 3, false); // a material card
    SortedCardContainer list;
    // Cards 1, 2 and 5 tie on level 10 and rarity 3. Card 2 goes first with attribute 1 against 2;
    // cards 1 and 5 share a master, so the smaller owned id decides. Card 4 has the highest level,
    // 99, but ends last as a material.
    list.setCardList(std::vector<TUserCard>{card(1, 10001, 10), card(2, 10002, 10), card(3, 10001, 20),
                                            card(4, 90001, 99), card(5, 10001, 10)});
    ASSERT_TRUE(apply(list, 0));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{3, 2, 1, 5, 4}));
    EXPECT_EQ(list.getCurrentSortType(), CardListViewSortType::Level);
    // The whole chain turns round, the material card still last.
    ASSERT_TRUE(apply(list, 0, true));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{5, 1, 2, 3, 4}));
}

// The named steps of the chain answer as the sort orders the view.
TEST_F(SortedCardContainerTest, NamedComparatorStepsAgreeWithTheSort) {
    master(10001, 2, 3);
    master(10002, 1, 5);
    master(90001, 1, 3, false);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(1, 10001, 10), card(2, 10002, 50), card(3, 90001, 99),
                                            card(4, 10001, 20)});
    // The chain alone: higher level first whatever the ascending flag says; the flag only
    // turns the sort round.
    for (bool asc : {false, true}) {
        SCOPED_TRACE(asc);
        ASSERT_TRUE(apply(list, 0, asc));
        // True means that the left card goes first. The swapped call below must give false,
        // because a strict ordering may not place two cards before each other.
        EXPECT_TRUE(list.getLevelSortCompareResult(card(4, 10001, 20), card(1, 10001, 10), nullptr));
        EXPECT_FALSE(list.getLevelSortCompareResult(card(1, 10001, 10), card(4, 10001, 20), nullptr));
        // A material's level counts as -1 in the chain.
        EXPECT_TRUE(list.getLevelSortCompareResult(card(1, 10001, 10), card(3, 90001, 99), nullptr));
    }
    ASSERT_TRUE(apply(list, 0));
    // The two princes differ in every figure compared below: level 10 against 50, attribute 2
    // against 1 and rarity 3 against 5. Each step therefore has a difference of its own: 40, 1 and
    // 2.
    const TUserCard prince = card(1, 10001, 10), maxed = card(2, 10002, 50), material = card(3, 90001, 99);
    EXPECT_GT(list.isPrinceCardSortCompareResult(prince, material), 0);
    // The differences themselves, not only their signs.
    EXPECT_EQ(list.levelCompareResult(material, prince), -11) << "a material's level counts as -1";
    EXPECT_EQ(list.levelCompareResult(maxed, prince), 40);
    // This is left minus right, 2 - 1 = 1. Unlike the level difference, a positive value does not
    // favour the left card, because the attribute sort lists lower attributes first.
    EXPECT_EQ(list.attrCompareResult(prince, maxed, nullptr), 1);
    EXPECT_EQ(list.rareCompareResult(maxed, prince, nullptr), 2);
    // Negative moves the left card back: it stands at level 50 of 50, while the right one is at 10
    // of 50 and can still grow.
    EXPECT_LT(list.getMaxCardLevelCompareResult(maxed, prince), 0);
    // By rarity princes and materials mix; the higher rarity goes first either way.
    EXPECT_TRUE(list.getRaritySortCompareResult(maxed, material, nullptr));
}

TEST_F(SortedCardContainerTest, EachSavedSortTypeUsesItsKey) {
    master(10001, 1, 5, true, 10, "b");
    master(10002, 2, 4, true, 20, "a");
    master(90001, 3, 6, false, 30, "c");
    // The material has the highest level, cost and rarity of the three. A key that puts princes
    // first shows itself by listing card 3 last, and rarity, which mixes both kinds, by listing it
    // first.
    TUserCard a = card(1, 10001, 30), b = card(2, 10002, 20), m = card(3, 90001, 40);
    a.limitBreakCount = 1;
    b.limitBreakCount = 2;
    a.attackPoint = 300;
    b.attackPoint = 100;
    // Pairs a saved sort number with the type the container reports and the order it gives. For
    // cost, 20 goes before 10, so card 2 precedes card 1, and the material's 30 still ends last.
    // The numbers 12 and 40 name no saved key and come back as Level.
    struct Case {
        int sortType;
        CardListViewSortType listType;
        std::vector<std::int64_t> order;
    } cases[] = {
        {0, CardListViewSortType::Level, {1, 2, 3}},   {1, CardListViewSortType::AttackPoint, {1, 2, 3}},
        {4, CardListViewSortType::Cost, {2, 1, 3}},    {5, CardListViewSortType::LimitBreak, {2, 1, 3}},
        {6, CardListViewSortType::GotDate, {3, 2, 1}}, {8, CardListViewSortType::Rarity, {3, 1, 2}},
        {9, CardListViewSortType::Attr, {1, 2, 3}},    {10, CardListViewSortType::KanaName, {2, 1, 3}},
        {12, CardListViewSortType::Level, {1, 2, 3}},  {40, CardListViewSortType::Level, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SortedCardContainer list;
        // The cards go in as 2, 3, 1, an order that no case expects, so a sort that left the list
        // untouched would fail each case.
        list.setCardList(std::vector<TUserCard>{b, m, a});
        ASSERT_TRUE(apply(list, c.sortType)) << c.sortType;
        EXPECT_EQ(list.getCurrentSortType(), c.listType) << c.sortType;
        EXPECT_EQ(ids(list), c.order) << c.sortType;
    }
}

// A seeded list full of ties (shared levels, masters, names and figures, princes and
// materials, maxed and growing cards) under every key and flag: the orders are recorded, and
// each named comparator agrees with the order its key gives.
TEST_F(SortedCardContainerTest, SeededOrderUnderEveryKeyAndFlag) {
    // Rarities, costs and the names "ka" and "a" repeat across these rows, so cards of different
    // masters often tie on the main key and the later steps have to decide.
    struct Master {
        std::int64_t id;
        int attr, rare, cost;
        const char* kana;
        bool prince;
    };
    const Master masters[] = {{10001, 1, 5, 10, "ka", true}, {10002, 2, 4, 10, "ka", true},
                              {20001, 1, 4, 5, "a", true},   {20002, 3, 5, 5, "", true},
                              {30003, 2, 3, 10, "sa", true}, {90001, 1, 5, 1, "a", false},
                              {90002, 3, 3, 1, "ta", false}};
    for (const Master& m : masters) {
        master(m.id, m.attr, m.rare, m.prince, m.cost, m.kana);
        // The row builder does not set maxLimitBreakCount, so the row is read back, given 2 and
        // written again. The counts drawn below run from 0 to 2, and a card with 2 has reached its
        // limit.
        MCard row = MCardDao::selectById(m.id);
        row.maxLimitBreakCount = 2;
        MCardDao::updateEntity(row);
    }
    skill(51, 1);
    skill(52, 2);
    for (std::int64_t id : {51, 52})
        for (int level = 1; level <= 3; ++level) {
            MCardSkillLevel row;
            row.skillId = id;
            row.skillLevel = level;
            // Integer division gives skill 51 the figures 1, 2, 2 for levels 1 to 3 and skill 52
            // the figures 0, 1, 1. Different skills and levels thus share a figure and produce
            // ties.
            row.activeConditionNum = static_cast<int>(id % 2) + level / 2;
            MCardSkillLevelDao::updateEntity(row);
        }
    // The cards are built with owned id 0 and numbered after the loop by 1 + (i * 17) % 40. Since
    // 17 and 40 share no factor, each id from 1 to 40 occurs once: the first four cards get 1, 18,
    // 35 and 12.
    std::vector<TUserCard> cards;
    unsigned seed = 7;
    // A linear congruential generator in unsigned arithmetic, where overflow wraps by definition.
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    // From seed 7 the first step leaves 52332 in the upper half, which gives 0 for a range of 7, 3
    // or 2.
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % range);
    };
    for (int i = 0; i < 40; ++i) {
        const int levels[] = {1, 25, 50};
        TUserCard c = card(0, masters[next(7)].id, levels[next(3)], next(2) ? 50 : 60);
        c.limitBreakCount = next(3);
        c.attackPoint = 100 * (1 + next(2));
        c.hp = 100 * (1 + next(2));
        c.recoveryPoint = 100 * (1 + next(3));
        // A draw of 0 leaves the card without a skill, 1 gives skill 51 and 2 gives skill 52. The
        // level below is drawn just for cards with a skill, so the number of draws varies from
        // card to card. Adding or dropping a draw shifts the later ones, and the recorded hashes
        // no longer fit.
        if (const int s = next(3)) c.skillJson = {learned(50 + s, 1)};
        // Calling front() on an empty vector is undefined, hence the test. Levels 1 to 3 match the
        // skill level rows written above.
        if (!c.skillJson.empty()) c.skillJson.front().skillLevel = 1 + next(3);
        cards.push_back(c);
    }
    // Owned card ids unique but not in list order.
    for (int i = 0; i < 40; ++i)
        cards[static_cast<std::size_t>(i)].userCardId = 1 + (i * 17) % 40;

    using Named = bool (SortedCardContainer::*)(const TUserCard&, const TUserCard&,
                                                SortedCardContainer::MasterRows) const;
    using Boosted = bool (SortedCardContainer::*)(const TUserCard&, const TUserCard&,
                                                  SortedCardContainer::DearnessBonuses) const;
    // Two pointer types are needed because the attack, recovery and HP comparators take dearness
    // bonuses as third argument and the others take master rows. Type 6 has neither, so its hash
    // alone checks it. For types 1, 2, 3, 4, 6, 10 and 11, entries 2, 3, 6 and 7 repeat 0, 1, 4
    // and 5: the grow limit does not change their order here.
    struct Case {
        int sortType; // the saved numbering
        Named named;
        Boosted boosted;
        // FNV-1a of the ids in order, for asc / grow limit / high priority as the bits 4 / 2 / 1.
        std::uint64_t orders[8];
    } cases[] = {
        {0,
         &SortedCardContainer::getLevelSortCompareResult,
         nullptr,
         {0x5d1ab846b1e42329ull, 0x289a9c11281772b3ull, 0x411b6cd21f768c97ull, 0xa79fe45d2143e193ull,
          0x9a0e4d86cbce29c5ull, 0xb53cad2a398eeb11ull, 0xd9dfe69761c1a737ull, 0x6118ca68636c3f69ull}},
        {1,
         nullptr,
         &SortedCardContainer::getAttackPointSortCompareResult,
         {0xa6584ebc105f2579ull, 0xefa977c51812631full, 0xa6584ebc105f2579ull, 0xefa977c51812631full,
          0x12c9b60572e01d69ull, 0x9a411247e66af951ull, 0x12c9b60572e01d69ull, 0x9a411247e66af951ull}},
        {2,
         nullptr,
         &SortedCardContainer::getRecoveryPointCompareResult,
         {0xa2c399bad17a28abull, 0xcd6723f87ca66d11ull, 0xa2c399bad17a28abull, 0xcd6723f87ca66d11ull,
          0x54add20c3809926full, 0xa9427657a2ec56b7ull, 0x54add20c3809926full, 0xa9427657a2ec56b7ull}},
        {3,
         nullptr,
         &SortedCardContainer::getHpSortCompareResult,
         {0xd1d43eb1aee5a189ull, 0x318d13cd1814cd77ull, 0xd1d43eb1aee5a189ull, 0x318d13cd1814cd77ull,
          0x75c62d5eeeb59299ull, 0xce7a7e2f37ffc8edull, 0x75c62d5eeeb59299ull, 0xce7a7e2f37ffc8edull}},
        {4,
         &SortedCardContainer::getCostSortCompareResult,
         nullptr,
         {0x43d271e13a40e89full, 0x21c254a98b068309ull, 0x43d271e13a40e89full, 0x21c254a98b068309ull,
          0x2f47930e03d7b87bull, 0x5671e58229e8a2d3ull, 0x2f47930e03d7b87bull, 0x5671e58229e8a2d3ull}},
        {5,
         &SortedCardContainer::getLimitBreakSortCompareResult,
         nullptr,
         {0x8fd23dfcb5111405ull, 0x56edb08f54b83741ull, 0x8a73a36276224ef3ull, 0x16fbdc8f9a7fc6bdull,
          0xbfc6599b6d82d3adull, 0x2e59387631e4d96bull, 0xbfc6599b6d82d3adull, 0x679be41ab4c8f235ull}},
        {6,
         nullptr,
         nullptr,
         {0x18badbe44be6c995ull, 0xcbb7e6f5b0c4d9ffull, 0x18badbe44be6c995ull, 0xcbb7e6f5b0c4d9ffull,
          0xa8d39f7350d6ca8dull, 0x3d60799c9d35e47full, 0xa8d39f7350d6ca8dull, 0x3d60799c9d35e47full}},
        {7,
         &SortedCardContainer::getSkillLevelSortCompareResult,
         nullptr,
         {0x969c6f564183cd4bull, 0x50481933d594443bull, 0xdeae4dfe742dc93bull, 0x2aa64338783a417bull,
          0x1f2e1ee3c6fb2913ull, 0x563cbf2232623cd9ull, 0x405864a74d3c3537ull, 0x623d6b20030f41cdull}},
        {8,
         &SortedCardContainer::getRaritySortCompareResult,
         nullptr,
         {0x7986635f6886f5bdull, 0xda389c21f7b67ce7ull, 0x75cb038adc7751c3ull, 0xb3b08d151ffc9281ull,
          0xb2a87b4e109a50b5ull, 0xb3e195edb129a5f3ull, 0x9a5c9ceff554105bull, 0x3532cb9484286cc9ull}},
        {9,
         &SortedCardContainer::getAttrSortCompareResult,
         nullptr,
         {0xdb4de2545a4a99bull, 0xe1f6bb969471d2fbull, 0x7a7e83a80d33e78dull, 0x8f0f984063628b43ull,
          0x6e288bfc9ee10fbull, 0x2c6dfb5a56c71c1full, 0xbab3787e166f81c5ull, 0x930a5f5d99c85827ull}},
        {10,
         &SortedCardContainer::getPrinceNameSortCompareResult,
         nullptr,
         {0x89a4dd5373a9be55ull, 0x6aa95b9ec7e4122full, 0x89a4dd5373a9be55ull, 0x6aa95b9ec7e4122full,
          0x50c8fb9def1cdc01ull, 0x96d846d7ebe226a1ull, 0x50c8fb9def1cdc01ull, 0x96d846d7ebe226a1ull}},
        {11,
         &SortedCardContainer::getSkillCountSortCompareResult,
         nullptr,
         {0x9fd76fa9a8aae13ull, 0x6b349f7a155a7ae1ull, 0x9fd76fa9a8aae13ull, 0x6b349f7a155a7ae1ull,
          0x4f667fc240d1b647ull, 0x7be6027bdba43d97ull, 0x4f667fc240d1b647ull, 0x7be6027bdba43d97ull}},
    };
    for (const Case& c : cases)
        for (int flags = 0; flags < 8; ++flags) {
            SCOPED_TRACE(testing::Message() << "sort type " << c.sortType << " flags " << flags);
            SortedCardContainer list;
            list.setCardList(cards);
            // A positive answer puts the left card first, so ids divisible by 3 lead: 3 against 4
            // gives 1, while 3 against 6 gives 0 and leaves the pair to the later steps. It is
            // installed in each pass but may take effect only when bit 1 is set.
            list.setHighPriorityMemberSortComparator([](const TUserCard& l, const TUserCard& r) {
                return (l.userCardId % 3 == 0) - (r.userCardId % 3 == 0);
            });
            // No criterion is chosen, so all 40 cards stay in the view. The last three arguments
            // are ascending, high priority and grow limit, which makes the order of the bits 4, 1,
            // 2.
            ASSERT_TRUE(list.applySortAndFilter(static_cast<ConfigSortPrince::SortType>(c.sortType), {}, {},
                                                {}, {}, {}, {}, 0, 0, "", "", "", (flags & 4) != 0,
                                                (flags & 1) != 0, (flags & 2) != 0));
            // Each step multiplies after mixing in an id, so the result depends on the order and
            // not just on the set of ids. The ids are at most 40 and fit into one byte, so one xor
            // per id is enough. The product wraps modulo 2 to the power of 64.
            std::uint64_t hash = 14695981039346656037ull;
            for (std::int64_t id : ids(list))
                hash = (hash ^ static_cast<std::uint64_t>(id)) * 1099511628211ull;
            EXPECT_EQ(hash, c.orders[flags]);
            // The named comparators are the key chain alone, as it reads for a descending list:
            // where neither the princes-first step nor a flag's step parts two neighbours, the
            // chain orders them, turned round with the ascending flag.
            if (flags & 3) continue;
            const bool asc = (flags & 4) != 0;
            // Dates, rarities and attributes, saved as 6, 8 and 9, mix princes and materials, so
            // there every neighbouring pair can be compared by the key.
            const bool princesFirst = c.sortType != 6 && c.sortType != 8 && c.sortType != 9;
            const auto isPrince = [](const TUserCard& card) {
                return MCardDao::selectById(card.cardId).deckAssignType == 1;
            };
            const std::vector<TUserCard>& view = list.getAllUserCards();
            // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap to a huge
            // number for an empty view.
            for (std::size_t i = 0; i + 1 < view.size(); ++i) {
                // Materials follow princes in both directions. At that border an ascending list is
                // not the reverse of the key chain, and the swap below would demand that the
                // material goes first.
                if (princesFirst && isPrince(view[i]) != isPrince(view[i + 1])) continue;
                const TUserCard& first = asc ? view[i + 1] : view[i];
                const TUserCard& second = asc ? view[i] : view[i + 1];
                if (c.named) {
                    // Owned ids are unique, so no two cards tie to the end of the chain. One
                    // direction must therefore answer true and the other false, even for
                    // neighbours with equal keys.
                    EXPECT_TRUE((list.*c.named)(first, second, nullptr)) << i;
                    EXPECT_FALSE((list.*c.named)(second, first, nullptr)) << i;
                }
                if (c.boosted) {
                    EXPECT_TRUE((list.*c.boosted)(first, second, nullptr)) << i;
                    EXPECT_FALSE((list.*c.boosted)(second, first, nullptr)) << i;
                }
            }
        }
}

TEST_F(SortedCardContainerTest, SortAboveTheKeysKeepsTheOrder) {
    master(10001, 1, 5);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(2, 10001, 1), card(1, 10001, 9), card(3, 10001, 5)});
    // Calling sort directly with 12 stores the number and leaves the cards as they were. The saved
    // number 12 given to applySortAndFilter behaves differently and becomes a level sort.
    list.sort(static_cast<CardListViewSortType>(12));
    EXPECT_EQ(static_cast<int>(list.getCurrentSortType()), 12);
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{2, 1, 3}));
}

TEST_F(SortedCardContainerTest, GrowLimitAndHighPriorityGoBeforeTheKey) {
    master(10001, 1, 5);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(1, 10001, 50), card(2, 10001, 10), card(3, 10001, 20)});
    ASSERT_TRUE(apply(list, 0, true, {}, {}, {}, {}, 0, false, true));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{2, 3, 1})); // maxed card last even ascending
    // The cards have equal attack, so the smaller owned id goes first. Card 1 stays in front
    // although it is at its maximum level and the grow limit is on.
    ASSERT_TRUE(apply(list, 1, false, {}, {}, {}, {}, 0, false, true));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{1, 2, 3})); // no limit test for attack

    // Gives 1 when just the left card is number 2, -1 when just the right one is, and 0 otherwise.
    // Card 2 has the lowest level, 10, so a descending level sort alone would put it last.
    list.setHighPriorityMemberSortComparator(
        [](const TUserCard& l, const TUserCard& r) { return (l.userCardId == 2) - (r.userCardId == 2); });
    ASSERT_TRUE(apply(list, 0, false, {}, {}, {}, {}, 0, true));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{2, 1, 3}));
    // The comparator is still installed from above. With the flag off it is ignored, and levels
    // 50, 20, 10 give the order 1, 3, 2.
    ASSERT_TRUE(apply(list, 0, false, {}, {}, {}, {}, 0, false));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{1, 3, 2}));
}

TEST_F(SortedCardContainerTest, FiltersAnyValueWithinEveryCriterion) {
    master(10001, 1, 5);
    master(10002, 2, 4);
    master(80001, 1, 4);
    master(180001, 1, 5);
    master(30001, 1, 5);
    SortedCardContainer list;
    // setCardList fills the view at once, so the selections below can read all five cards from
    // getAllUserCards before any apply.
    list.setCardList(std::vector<TUserCard>{card(1, 10001), card(2, 10002), card(3, 80001), card(4, 180001),
                                            card(5, 30001)});
    // Grouped by the selection order before sorting.
    auto byRarity = list.getUserCardVectorSelectRarity({4, 5}, list.getAllUserCards());
    // The chosen value 4 comes first and brings cards 2 and 3 in list order, followed by the three
    // cards of rarity 5. The selection returns a new vector and leaves the view as it was.
    ASSERT_EQ(byRarity.size(), 5u);
    EXPECT_EQ(byRarity[0].userCardId, 2);
    EXPECT_EQ(byRarity[1].userCardId, 3);
    auto series =
        list.getUserCardVectorSelectCard(typed<ConfigSortPrince::CardTypeN>({8}), list.getAllUserCards());
    // Series 8 takes two cards, and the second is master 180001, so a master id need not begin
    // with the series digit to belong.
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1].userCardId, 4);
    // Seven series are chosen together, and one match is enough for a card. Four of the five cards
    // qualify.
    EXPECT_EQ(list.getUserCardVectorSelectCard(typed<ConfigSortPrince::CardTypeN>({0, 1, 2, 5, 7, 8, 9}),
                                               list.getAllUserCards())
                  .size(),
              4u);

    // Values of different criteria must hold together. Cards 1, 4 and 5 have both rarity 5 and
    // attribute 1, and the date sort lists the highest owned id first.
    ASSERT_TRUE(apply(list, 6, false, {5}, {1}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{5, 4, 1}));
    // Nothing left: the old view stays, in its order, and the sort type too.
    EXPECT_FALSE(apply(list, 0, false, {7}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{5, 4, 1}));
    // The failed call asked for level, yet the date sort is still reported: the sort type changes
    // together with the view or not at all.
    EXPECT_EQ(list.getCurrentSortType(), CardListViewSortType::GotDate);
}

TEST_F(SortedCardContainerTest, EvolutionAndBasePrinceFilters) {
    master(10001, 1, 5);
    master(10011, 1, 5);
    master(10021, 1, 5);
    master(10031, 1, 5);
    master(90001, 1, 5, false);
    master(20001, 1, 5); // counts as prince 10001
    // Each row leads from one card to the card it becomes, so a card's own evolution type is found
    // on the row that points to it, not on the row that starts from it.
    auto evo = [](std::int64_t from, CharacterType type, std::int64_t to) {
        MCardEvolution e;
        e.cardId = from;
        e.characterType = type;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    };
    // The three rows form the chain 10001, 10011, 10021, 10031, reached by Sun, Twinkle and Sun in
    // turn.
    evo(10001, CharacterType::Sun, 10011);
    evo(10011, CharacterType::Twinkle, 10021);
    evo(10021, CharacterType::Sun, 10031);
    // Makes 20001 a variant of 10001. No evolution row joins the two, so this row alone lets card
    // 6 pass the base prince filter.
    MAlternativeCard alt;
    alt.cardId = 20001;
    alt.mainCardId = 10001;
    MAlternativeCardDao::updateEntity(alt);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(1, 10001), card(2, 10011), card(3, 10021), card(4, 10031),
                                            card(5, 90001), card(6, 20001)});
    // Value 0 keeps the princes that no evolution row leads to, 20001 and 10001. The material
    // 90001 has no such row either, but it is left out.
    ASSERT_TRUE(apply(list, 6, false, {}, {}, {}, {0}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{6, 1}));
    // Value 1 keeps 10011 and 10031, the cards that the two Sun rows lead to. Card 3 was reached
    // by Twinkle and passes neither filter.
    ASSERT_TRUE(apply(list, 6, false, {}, {}, {}, {1}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{4, 2}));
    // Two steps back: the twice-evolved card still belongs, the third form is judged by 10011.
    ASSERT_TRUE(apply(list, 6, false, {}, {}, {}, {}, 10001));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{6, 3, 2, 1}));
}

TEST_F(SortedCardContainerTest, SkillTextSearchesTheDescription) {
    master(10001, 1, 5);
    MCardSkill s;
    s.skillId = 7;
    s.skillName = "fire";
    s.skillDetail = "raises attack";
    MCardSkillDao::updateEntity(s);
    TUserCard a = card(1, 10001), b = card(2, 10001);
    TUserCardSkill sk;
    sk.skillId = 7;
    // Division 1 makes this a battle skill, so the leader search below finds nothing even though
    // the description matches.
    sk.skillDivision = 1;
    a.skillJson = {sk};
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{a, b});
    EXPECT_EQ(list.getUserCardVectorInputBattleSkillText("attack", list.getAllUserCards()).size(), 1u);
    // The word stands in the skill's name and not in its description, so nothing matches.
    EXPECT_EQ(list.getUserCardVectorInputBattleSkillText("fire", list.getAllUserCards()).size(), 0u);
    EXPECT_EQ(list.getUserCardVectorInputLeaderSkillText("attack", list.getAllUserCards()).size(), 0u);
    // An empty text is no criterion: card 2 stays as well, although it has no skill.
    EXPECT_EQ(list.getUserCardVectorInputBattleSkillText("", list.getAllUserCards()).size(), 2u);
    // Full-width capitals find the half-width lower-case description.
    EXPECT_EQ(list.getUserCardVectorInputBattleSkillText(
                      "\xEF\xBC\xA1\xEF\xBC\xB4\xEF\xBC\xB4\xEF\xBC\xA1\xEF\xBC\xA3\xEF\xBC\xAB",
                      list.getAllUserCards())
                  .size(),
              1u);
}

TEST_F(SortedCardContainerTest, ClassificationLeaderKindEventAndCountryFilters) {
    for (std::int64_t id : {10001, 10002, 10003, 10004})
        master(id, 1, 5);
    // Battle skills: 10001 erases, 10002 recovers.
    skill(11, 1);
    skill(12, 2);
    // Classifications are found through the master card: cards 1 and 2 have no battle skill in
    // their own skillJson and still match.
    haveSkill(10001, 1, 11, 1);
    haveSkill(10002, 1, 12, 1);
    // Leader skills: 10001 has kinds 3 and 4, 10002 only 3, 10003 a lowered status of kind 0.
    MSkillType t;
    for (auto [type, filter] : {std::pair{101, 3}, {102, 4}, {103, 0}}) {
        // One row object serves all three passes, so each field that differs must be set anew
        // before the update.
        t.skillType = type;
        t.cardSortLeaderSkillType = filter;
        t.autoDeckSortSkillType = 1;
        MSkillTypeDao::updateEntity(t);
    }
    effect(21, 1, 101, "10");
    effect(21, 2, 102, "10");
    effect(22, 1, 101, "10");
    // Type 103 maps to kind 0, but the negative value makes this a lowered status, so choosing
    // kind 0 does not find card 3.
    effect(23, 1, 103, "-5");
    // Hidden skills: 10003's works in quest group 7 of event 900.
    skill(31, 0);
    haveSkill(10003, 1, 31, 3);
    // The event filter follows a chain: event 900 names quest group 7, this effect applies in
    // group 7, skill 31 holds the effect, and master 10003 has the skill. Card 3 is what remains.
    effect(31, 1, 1, "5", "7");
    MQuestGroup group;
    group.questGroupId = 7;
    group.planEventId = 900;
    MQuestGroupDao::updateEntity(group);
    MCardCountry north;
    north.baseCardId = 10002;
    north.countryName = "north";
    MCardCountryDao::updateEntity(north);
    // The same object is written a second time under another base card, so "north" covers 10002
    // and 10004.
    north.baseCardId = 10004;
    MCardCountryDao::updateEntity(north);

    TUserCard a = card(1, 10001), b = card(2, 10002), c = card(3, 10003), d = card(4, 10004);
    // Leader skills are read from the owned card, so 21, 22 and 23 need effect rows but no link to
    // a master card.
    a.skillJson = {learned(21, 2)};
    b.skillJson = {learned(22, 2)};
    c.skillJson = {learned(23, 2)};
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{a, b, c, d});
    const auto filtered = [&](std::vector<int> classes, std::vector<int> kinds, long eventId,
                              std::string country) {
        // A false answer leaves the view of the previous case in place. Returning an empty list
        // for it keeps those old ids out of the comparison. Ascending date order makes the
        // expected ids read upwards.
        if (!list.applySortAndFilter(ConfigSortPrince::SortType::GotDate, {}, {}, {},
                                     typedOf<CardEnhanceClassificationType>(classes), {},
                                     typedOf<ConfigSortPrince::LeaderSkillFilterType>(kinds), 0, eventId,
                                     country, "", "", true, false, false))
            return std::vector<std::int64_t>{};
        return ids(list);
    };
    // Classifications and kinds combine differently. Classifications 1 and 2 keep cards that have
    // either, so both cards 1 and 2 stay, while kinds 3 and 4 must both be present, so card 2 with
    // kind 3 drops out.
    struct Case {
        const char* what;
        std::vector<int> classes, kinds;
        long eventId;
        std::string country;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {"nothing chosen", {}, {}, 0, "", {1, 2, 3, 4}},
        {"any classification", {1, 2}, {}, 0, "", {1, 2}},
        {"repeated classification lists a card once", {1, 1}, {}, 0, "", {1}},
        {"one kind", {}, {3}, 0, "", {1, 2}},
        {"every kind must be present", {}, {3, 4}, 0, "", {1}},
        {"a lowered status is no status-up kind", {}, {0}, 0, "", {}},
        {"event", {}, {}, 900, "", {3}},
        {"event without a quest group removes nothing", {}, {}, 901, "", {1, 2, 3, 4}},
        {"country", {}, {}, 0, "north", {2, 4}},
        {"criteria combine", {2}, {}, 0, "north", {2}},
    };
    // All cases share one list. Each apply starts again from the full list, so a case that kept
    // one card does not narrow the next.
    for (const Case& k : cases)
        EXPECT_EQ(filtered(k.classes, k.kinds, k.eventId, k.country), k.expected) << k.what;
}

TEST_F(SortedCardContainerTest, SavedStateFallsBackToTheDefault) {
    master(10001, 1, 5);
    master(10002, 2, 4);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(1, 10001, 10), card(2, 10002, 20)});
    ConfigSortPrince saved(ConfigSortPrince::SortType::GotDate, true, false);
    ConfigSortPrince fallback(ConfigSortPrince::SortType::Level, false, false);
    // Attribute 2 belongs to master 10002, so the saved state keeps card 2 and the fallback is not
    // used.
    saved.setPrinceSortAttrType(typed<CardAttr>({2}));
    ASSERT_TRUE(list.applySortAndFilterByEnabledConfig(saved, fallback));
    EXPECT_EQ(ids(list), std::vector<std::int64_t>{2});
    // A saved state that leaves nothing: the default shows everything, and the answer is false.
    saved.setPrinceSortAttrType(typed<CardAttr>({3}));
    // False here does not mean that the view stayed as it was, unlike with applySortAndFilter: the
    // fallback has been applied, and level 20 goes before level 10.
    EXPECT_FALSE(list.applySortAndFilterByEnabledConfig(saved, fallback));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(list.getCurrentSortType(), CardListViewSortType::Level);
    // An unknown saved sort type sorts by level.
    saved.allReset();
    saved.setSortType(static_cast<ConfigSortPrince::SortType>(40));
    ASSERT_TRUE(list.applySortAndFilterByConfig(saved));
    EXPECT_EQ(list.getCurrentSortType(), CardListViewSortType::Level);
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{1, 2}));
}

} // namespace
