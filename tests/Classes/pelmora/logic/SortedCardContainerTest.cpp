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

namespace {

class SortedCardContainerTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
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
    static void skill(std::int64_t skillId, int classification, const char* detail = "") {
        MCardSkill s;
        s.skillId = skillId;
        s.classificationId = classification;
        s.skillDetail = detail;
        MCardSkillDao::updateEntity(s);
    }
    static void haveSkill(std::int64_t cardId, int seqNo, std::int64_t skillId, int division) {
        MCardHaveSkill h;
        h.cardId = cardId;
        h.seqNo = seqNo;
        h.skillId = skillId;
        h.skillDivision = division;
        MCardHaveSkillDao::updateEntity(h);
    }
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
    static TUserCardSkill learned(std::int64_t skillId, int division) {
        TUserCardSkill s;
        s.skillId = skillId;
        s.skillLevel = 1;
        s.skillDivision = division;
        return s;
    }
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
    static TUserCard card(std::int64_t userCardId, std::int64_t cardId, int level = 1, int maxLevel = 50) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = level;
        c.maxCardLevel = maxLevel;
        return c;
    }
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
        return list.applySortAndFilter(sortType, rarities, attrs, series, {}, evo, {}, prince, 0, "", "", "",
                                       asc, highPriority, growLimit);
    }
};

TEST_F(SortedCardContainerTest, ListsAndCheckedPositions) {
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{});
    EXPECT_EQ(list.getCardCount(), 0);
    EXPECT_EQ(list.getCardAllCount(), 0);
    EXPECT_FALSE(apply(list, 0));
    EXPECT_EQ(list.getCardCount(), 0);

    master(10001, 1, 5);
    master(10002, 2, 4);
    list.setCardList(std::vector<TUserCard>{card(1, 10001), card(2, 10002), card(3, 10001)});
    ASSERT_TRUE(apply(list, 0, false, {5}));
    EXPECT_EQ(list.getCardCount(), 2);
    EXPECT_EQ(list.getCardAllCount(), 3);
    // Out-of-range positions answer the empty card instead of reading past the list.
    EXPECT_EQ(list.getUserCard(2).userCardId, 0);
    EXPECT_EQ(list.getUserCard(-1).userCardId, 0);
    EXPECT_EQ(list.getUserAllCard(3).userCardId, 0);
    EXPECT_EQ(list.getUserAllCard(2).userCardId, 3);

    TUserCard locked = card(1, 10001);
    locked.protectionExists = 1;
    TUserCardDao::updateEntity(locked);
    list.setCardProtectionExistsByUserCardId(1);
    EXPECT_EQ(list.getCardAllCount(), 2); // the hidden card is gone from the full list too
    EXPECT_EQ(list.getUserCard(0).protectionExists + list.getUserCard(1).protectionExists, 1);
}

TEST_F(SortedCardContainerTest, LevelOrderTieBreaksAndAscendingFlag) {
    master(10001, 2, 3);
    master(10002, 1, 3);
    master(90001, 1, 3, false); // a material card
    SortedCardContainer list;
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
    for (bool asc : {false, true}) {
        SCOPED_TRACE(asc);
        ASSERT_TRUE(apply(list, 0, asc));
        const std::vector<TUserCard> view = list.getAllUserCards();
        for (std::size_t i = 0; i + 1 < view.size(); ++i) {
            EXPECT_TRUE(list.getLevelSortCompareResult(view[i], view[i + 1], nullptr));
            EXPECT_FALSE(list.getLevelSortCompareResult(view[i + 1], view[i], nullptr));
        }
    }
    ASSERT_TRUE(apply(list, 0));
    const TUserCard prince = card(1, 10001, 10), maxed = card(2, 10002, 50), material = card(3, 90001, 99);
    EXPECT_GT(list.isPrinceCardSortCompareResult(prince, material), 0);
    EXPECT_LT(list.levelCompareResult(material, prince), 0) << "a material's level counts as -1";
    EXPECT_GT(list.attrCompareResult(prince, maxed, nullptr), 0);
    EXPECT_GT(list.rareCompareResult(maxed, prince, nullptr), 0);
    EXPECT_LT(list.getMaxCardLevelCompareResult(maxed, prince), 0);
    // By rarity princes and materials mix; the higher rarity goes first either way.
    EXPECT_TRUE(list.getRaritySortCompareResult(maxed, material, nullptr));
}

TEST_F(SortedCardContainerTest, EachSavedSortTypeUsesItsKey) {
    master(10001, 1, 5, true, 10, "b");
    master(10002, 2, 4, true, 20, "a");
    master(90001, 3, 6, false, 30, "c");
    TUserCard a = card(1, 10001, 30), b = card(2, 10002, 20), m = card(3, 90001, 40);
    a.limitBreakCount = 1;
    b.limitBreakCount = 2;
    a.attackPoint = 300;
    b.attackPoint = 100;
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
        list.setCardList(std::vector<TUserCard>{b, m, a});
        ASSERT_TRUE(apply(list, c.sortType)) << c.sortType;
        EXPECT_EQ(list.getCurrentSortType(), c.listType) << c.sortType;
        EXPECT_EQ(ids(list), c.order) << c.sortType;
    }
}

TEST_F(SortedCardContainerTest, SortAboveTheKeysKeepsTheOrder) {
    master(10001, 1, 5);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(2, 10001, 1), card(1, 10001, 9), card(3, 10001, 5)});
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
    ASSERT_TRUE(apply(list, 1, false, {}, {}, {}, {}, 0, false, true));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{1, 2, 3})); // no limit test for attack

    list.setHighPriorityMemberSortComparator(
        [](const TUserCard& l, const TUserCard& r) { return (l.userCardId == 2) - (r.userCardId == 2); });
    ASSERT_TRUE(apply(list, 0, false, {}, {}, {}, {}, 0, true));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{2, 1, 3}));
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
    list.setCardList(std::vector<TUserCard>{card(1, 10001), card(2, 10002), card(3, 80001), card(4, 180001),
                                            card(5, 30001)});
    // Grouped by the selection order before sorting.
    auto byRarity = list.getUserCardVectorSelectRarity({4, 5}, list.getAllUserCards());
    ASSERT_EQ(byRarity.size(), 5u);
    EXPECT_EQ(byRarity[0].userCardId, 2);
    EXPECT_EQ(byRarity[1].userCardId, 3);
    auto series = list.getUserCardVectorSelectCard({8}, list.getAllUserCards());
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1].userCardId, 4);
    EXPECT_EQ(list.getUserCardVectorSelectCard({0, 1, 2, 5, 7, 8, 9}, list.getAllUserCards()).size(), 4u);

    ASSERT_TRUE(apply(list, 6, false, {5}, {1}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{5, 4, 1}));
    // Nothing left: the old view stays, in its order, and the sort type too.
    EXPECT_FALSE(apply(list, 0, false, {7}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{5, 4, 1}));
    EXPECT_EQ(list.getCurrentSortType(), CardListViewSortType::GotDate);
}

TEST_F(SortedCardContainerTest, EvolutionAndBasePrinceFilters) {
    master(10001, 1, 5);
    master(10011, 1, 5);
    master(10021, 1, 5);
    master(10031, 1, 5);
    master(90001, 1, 5, false);
    master(20001, 1, 5); // counts as prince 10001
    auto evo = [](std::int64_t from, CharacterType type, std::int64_t to) {
        MCardEvolution e;
        e.cardId = from;
        e.characterType = type;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    };
    evo(10001, CharacterType::Sun, 10011);
    evo(10011, CharacterType::Twinkle, 10021);
    evo(10021, CharacterType::Sun, 10031);
    MAlternativeCard alt;
    alt.cardId = 20001;
    alt.mainCardId = 10001;
    MAlternativeCardDao::updateEntity(alt);
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{card(1, 10001), card(2, 10011), card(3, 10021), card(4, 10031),
                                            card(5, 90001), card(6, 20001)});
    ASSERT_TRUE(apply(list, 6, false, {}, {}, {}, {0}));
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{6, 1}));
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
    sk.skillDivision = 1;
    a.skillJson = {sk};
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{a, b});
    EXPECT_EQ(list.getUserCardVectorInputBattleSkillText("attack", list.getAllUserCards()).size(), 1u);
    EXPECT_EQ(list.getUserCardVectorInputBattleSkillText("fire", list.getAllUserCards()).size(), 0u);
    EXPECT_EQ(list.getUserCardVectorInputLeaderSkillText("attack", list.getAllUserCards()).size(), 0u);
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
    haveSkill(10001, 1, 11, 1);
    haveSkill(10002, 1, 12, 1);
    // Leader skills: 10001 has kinds 3 and 4, 10002 only 3, 10003 a lowered status of kind 0.
    MSkillType t;
    for (auto [type, filter] : {std::pair{101, 3}, {102, 4}, {103, 0}}) {
        t.skillType = type;
        t.cardSortLeaderSkillType = filter;
        t.autoDeckSortSkillType = 1;
        MSkillTypeDao::updateEntity(t);
    }
    effect(21, 1, 101, "10");
    effect(21, 2, 102, "10");
    effect(22, 1, 101, "10");
    effect(23, 1, 103, "-5");
    // Hidden skills: 10003's works in quest group 7 of event 900.
    skill(31, 0);
    haveSkill(10003, 1, 31, 3);
    effect(31, 1, 1, "5", "7");
    MQuestGroup group;
    group.questGroupId = 7;
    group.planEventId = 900;
    MQuestGroupDao::updateEntity(group);
    MCardCountry north;
    north.baseCardId = 10002;
    north.countryName = "north";
    MCardCountryDao::updateEntity(north);
    north.baseCardId = 10004;
    MCardCountryDao::updateEntity(north);

    TUserCard a = card(1, 10001), b = card(2, 10002), c = card(3, 10003), d = card(4, 10004);
    a.skillJson = {learned(21, 2)};
    b.skillJson = {learned(22, 2)};
    c.skillJson = {learned(23, 2)};
    SortedCardContainer list;
    list.setCardList(std::vector<TUserCard>{a, b, c, d});
    const auto filtered = [&](std::vector<int> classes, std::vector<int> kinds, long eventId,
                              std::string country) {
        if (!list.applySortAndFilter(6, {}, {}, {}, classes, {}, kinds, 0, eventId, country, "", "", true,
                                     false, false))
            return std::vector<std::int64_t>{};
        return ids(list);
    };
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
    saved.setPrinceSortAttrType({2});
    ASSERT_TRUE(list.applySortAndFilterByEnabledConfig(saved, fallback));
    EXPECT_EQ(ids(list), std::vector<std::int64_t>{2});
    // A saved state that leaves nothing: the default shows everything, and the answer is false.
    saved.setPrinceSortAttrType({3});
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
