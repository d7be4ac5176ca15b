// The memory-piece list model: keys with the material rule, the ascending and grow-limit
// steps, the piece and material views, the filters and what a filter that leaves nothing does.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "engine/base/Ref.h"
#include "tests/Classes/pelmora/logic/TypedLists.h"

namespace {

using typedlists::typed;
using typedlists::typedOf;

using Sort = ConfigSortMemopi::SortType;

class SortedMemopiContainerTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override {
        clear();
        // The display texts read the absent language file, autoreleased outside a frame.
        CCINIParserManager::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static void clear() {
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceRelationshipCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        MSkillTypeDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // A picture piece (enhance type 0, deckable) or a training material (enhance type 1).
    static void master(std::int64_t id, int rare, bool material = false, int cost = 0, int group = 0) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.cost = cost;
        m.enhanceType = material ? 1 : 0;
        m.deckAssignType = material ? 0 : 1;
        m.relationshipCardGroupId = group;
        m.maxLimitBreakCount = 4;
        MMemoryPieceDao::updateEntity(m);
    }
    static TUserMemoryPiece piece(std::int64_t userId, std::int64_t pieceId, int level = 1, int attack = 0,
                                  std::int64_t skillId = 0) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = userId;
        p.memoryPieceId = pieceId;
        p.memoryPieceLevel = level;
        p.maxMemoryPieceLevel = 10;
        p.attackPoint = attack;
        p.normalSkillId = skillId;
        return p;
    }
    static std::vector<std::int64_t> view(const SortedMemopiContainer& list) {
        std::vector<std::int64_t> out;
        for (int i = 0; i < static_cast<int>(list.getViewIndexList().size()); ++i)
            out.push_back(list.getViewPiece(i).userMemoryPieceId);
        return out;
    }
    static bool apply(SortedMemopiContainer& list, Sort sort, bool asc = false,
                      std::vector<int> rarities = {}, std::vector<int> categories = {},
                      bool growLimit = false) {
        return list.applySortAndFilter(sort, typedOf<MemoryPieceRarityType>(rarities),
                                       typedOf<ConfigSortMemopi::CategoryType>(categories), {}, {}, {}, {},
                                       {}, "", 0, 0, asc, false, growLimit);
    }
};

TEST_F(SortedMemopiContainerTest, KeysMaterialsAndDirection) {
    master(501, 5);
    master(502, 3);
    master(503, 4, true);
    SortedMemopiContainer list;
    list.setList(std::vector<TUserMemoryPiece>{piece(1, 501, 5, 100), piece(2, 502, 8, 100),
                                               piece(3, 503, 9, 900), piece(4, 501, 10, 50)});
    EXPECT_EQ(list.getAllIndexList().size(), 4u);
    EXPECT_TRUE(list.getViewIndexList().empty()); // nothing shown before the first apply
    struct Case {
        Sort sort;
        bool asc, growLimit;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {Sort::Level, false, false, {4, 2, 1, 3}},       // the material counts -1
        {Sort::Level, false, true, {2, 1, 3, 4}},        // the maxed piece goes last
        {Sort::Level, true, true, {3, 1, 2, 4}},         // also when ascending
        {Sort::AttackPoint, false, false, {1, 2, 4, 3}}, // equal attack: smaller piece id first
        {Sort::AttackPoint, true, false, {3, 4, 2, 1}},  // the whole chain reversed
        {Sort::Rarity, false, false, {4, 1, 3, 2}},      // a rare material beats a lower piece
        {Sort::GotDate, false, false, {4, 3, 2, 1}},
        {static_cast<Sort>(8), false, false, {1, 2, 3, 4}}, // filter order
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(apply(list, c.sort, c.asc, {}, {}, c.growLimit));
        EXPECT_EQ(view(list), c.expected) << static_cast<int>(c.sort) << (c.asc ? " asc" : "");
    }
    // The key steps answer the difference itself, a material's level reading -1.
    const SortedMemopiContainer::MasterLookup rows = [](long id) -> const MMemoryPiece& {
        return MMemoryPieceDao::selectById(id);
    };
    EXPECT_EQ(list.levelCompareResult(piece(4, 501, 10), piece(2, 502, 8), rows), 2);
    EXPECT_EQ(list.levelCompareResult(piece(3, 503, 9), piece(1, 501, 5), rows), -6);
    EXPECT_EQ(list.rareCompareResult(piece(1, 501), piece(2, 502), rows), 2);
    EXPECT_EQ(list.getViewMaterialIndexList(), std::vector<int>{2});
    EXPECT_EQ(list.getViewPieceIndexList(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(list.getViewPiece(4).userMemoryPieceId, 0); // checked position
    EXPECT_EQ(list.getViewMaterialPiece(-1).userMemoryPieceId, 0);
}

TEST_F(SortedMemopiContainerTest, RarityCategoryRepeatsAndFallback) {
    master(501, 5);
    master(502, 3);
    master(503, 3, true);
    MMemoryPiece other;
    other.memoryPieceId = 504;
    other.rare = MEMORY_PIECE_RARITY_5;
    other.enhanceType = 2;
    MMemoryPieceDao::updateEntity(other);
    SortedMemopiContainer list;
    list.setList(std::vector<TUserMemoryPiece>{piece(1, 502), piece(2, 501), piece(3, 503), piece(4, 504)});
    const std::vector<int> all = list.getAllIndexList();
    EXPECT_EQ(list.getUserMemoryPieceVectorSelectRarity(typed<MemoryPieceRarityType>({5, 3}), all),
              (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(
        list.getUserMemoryPieceVectorSelectCategoryType(typed<ConfigSortMemopi::CategoryType>({0, 1}), all),
        (std::vector<int>{0, 1, 2}));

    // The same rarity twice: adjacent after a sort, listed once in the piece view.
    ASSERT_TRUE(apply(list, Sort::GotDate, false, {5, 5}, {0}));
    EXPECT_EQ(view(list), (std::vector<std::int64_t>{2, 2}));
    EXPECT_EQ(list.getViewPieceIndexList(), std::vector<int>{1});
    // Nothing left: the old view, sort type and split stay.
    EXPECT_FALSE(apply(list, Sort::Level, false, {4}));
    EXPECT_EQ(view(list), (std::vector<std::int64_t>{2, 2}));
    EXPECT_EQ(list.getCurrentSortType(), Sort::GotDate);

    ConfigSortMemopi saved(Sort::Level, false, false), fallback(Sort::GotDate, true, false);
    saved.relationShipCardId = 10001; // no relationship row names it
    EXPECT_FALSE(list.applySortAndFilterByEnabledConfig(saved, fallback));
    EXPECT_EQ(view(list), (std::vector<std::int64_t>{1, 2, 3, 4}));
    MMemoryPieceRelationshipCard rel;
    rel.relationshipCardGroupId = 7;
    rel.seqNo = 1;
    rel.mainCardId = 10001;
    MMemoryPieceRelationshipCardDao::updateEntity(rel);
    MMemoryPiece related = MMemoryPieceDao::selectById(502);
    related.relationshipCardGroupId = 7;
    MMemoryPieceDao::updateEntity(related);
    EXPECT_TRUE(list.applySortAndFilterByEnabledConfig(saved, fallback));
    EXPECT_EQ(view(list), std::vector<std::int64_t>{1});

    SortedMemopiContainer empty;
    empty.setList(std::vector<TUserMemoryPiece>{});
    EXPECT_FALSE(apply(empty, Sort::Level));
    EXPECT_TRUE(empty.getViewIndexList().empty());
    EXPECT_EQ(SortedMemopiContainer::convertSortTypeToString(static_cast<Sort>(9)),
              SortedMemopiContainer::convertSortTypeToString(static_cast<Sort>(8)));
}

TEST_F(SortedMemopiContainerTest, SkillFiltersAndText) {
    // Skill types: 1 HP up, 2 attack up, 9 damage cut, 11 change guard.
    for (auto [type, filter] : {std::pair{1, 0}, {2, 1}, {9, 9}, {11, 11}}) {
        MSkillType t;
        t.skillType = type;
        t.memoryPieceSortSkillType = filter;
        MSkillTypeDao::updateEntity(t);
    }
    int seq = 0;
    const auto skill = [&](std::int64_t id,
                           std::vector<std::tuple<int, const char*, int, const char*>> effects,
                           const char* detail = "") {
        MCardSkill s;
        s.skillId = id;
        s.skillDetail = detail;
        MCardSkillDao::updateEntity(s);
        for (auto [type, targets, targetType, value] : effects) {
            MCardSkillEffect e;
            e.skillId = id;
            e.skillEffectSeqNo = ++seq;
            e.skillType = type;
            e.skillTargetParam = targets;
            e.skillTargetType = targetType;
            e.skillEffectParam = value;
            MCardSkillEffectDao::updateEntity(e);
        }
    };
    skill(71, {{1, "1", 0, "10"}}, "raises hp");        // HP up for one attribute
    skill(72, {{1, "0", 0, "10"}});                     // HP up for all
    skill(73, {{1, "0", 0, "-10"}});                    // lowered HP only
    skill(74, {{1, "2,3", 0, "10"}, {2, "2", 0, "5"}}); // HP and attack up
    skill(75, {{11, "", 0, "1"}, {11, "", 2, "1"}});    // change guard by count and turn
    skill(76, {{9, "0", 0, "1"}});                      // damage cut for all
    skill(77, {{9, "2,3", 0, "1"}, {11, "", 0, "1"}});
    master(501, 5);
    SortedMemopiContainer list;
    std::vector<TUserMemoryPiece> pieces;
    for (std::int64_t id = 71; id <= 77; ++id)
        pieces.push_back(piece(id, 501, 1, 0, id));
    pieces.push_back(piece(78, 501)); // no skill at all
    list.setList(pieces);
    const auto filtered = [&](std::vector<int> types, std::vector<int> attrs, std::vector<int> change,
                              std::vector<int> cut, std::string text = "") {
        if (!list.applySortAndFilter(Sort::GotDate, {}, {},
                                     typedOf<ConfigSortMemopi::MemopiSkillFilterType>(types), attrs, change,
                                     {}, cut, text, 0, 0, true, false, false))
            return std::vector<std::int64_t>{};
        return view(list);
    };
    struct Case {
        const char* what;
        std::vector<int> types, attrs, change, cut;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {"HP up without attribute: all-attribute effects only", {0}, {}, {}, {}, {72}},
        {"HP up for attribute 1", {0}, {1}, {}, {}, {71}},
        {"attribute without a kind", {}, {3}, {}, {}, {74}},
        {"two kinds together", {0, 1}, {2}, {}, {}, {74}},
        {"change guard of both target types", {}, {}, {0, 2}, {}, {75}},
        {"change guard by count", {}, {}, {0}, {}, {75, 77}},
        {"damage cut for attribute 1", {}, {}, {}, {1}, {76}},
        {"damage cut for 2 and 3", {}, {}, {}, {2, 3}, {76, 77}},
        {"nothing chosen", {}, {}, {}, {}, {71, 72, 73, 74, 75, 76, 77, 78}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filtered(c.types, c.attrs, c.change, c.cut), c.expected) << c.what;
    // Full-width capitals find the half-width lower-case detail.
    EXPECT_EQ(filtered({}, {}, {}, {}, "\xEF\xBC\xA8\xEF\xBC\xB0"), std::vector<std::int64_t>{71});
}

TEST(ConfigSortMemopiTest, ResetAndOverwriteKeepTheRightDefaults) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::GotDate, true, true);
    state.setSelectFilterTab(false);
    const std::vector<int>& attrs = state.getSkillStatusAttr();
    state.setSkillStatusAttr({2, 4});
    EXPECT_EQ(attrs, (std::vector<int>{2, 4})); // the getter hands out the state's own list
    state.relationShipCardId = 5;
    state.setSelectAsc(false);
    state.allReset();
    EXPECT_EQ(state.getSortType(), ConfigSortMemopi::SortType::GotDate);
    EXPECT_TRUE(attrs.empty());
    EXPECT_EQ(state.relationShipCardId, 0);
    EXPECT_TRUE(state.isSelectAsc());
    EXPECT_FALSE(state.isSelectFilterTab());
    EXPECT_EQ(state.createDataNameKey(25, "Category", 1, 0), "MemopiSort:25_Category_1_0");
}

// The event filter keeps the pieces whose special skill works in the event's quest group: the
// first group of the event, or of its coin when the group names no event; an event without a
// group filters nothing.
TEST_F(SortedMemopiContainerTest, TheEventFilterKeepsPiecesWhoseSpecialSkillWorksThere) {
    master(501, 3);
    const auto skill = [](std::int64_t id, const char* questGroups) {
        MCardSkill s;
        s.skillId = id;
        MCardSkillDao::updateEntity(s);
        MCardSkillEffect e;
        e.skillId = id;
        e.skillEffectSeqNo = 1;
        e.skillType = 1034;
        e.effectApplyParam = questGroups;
        MCardSkillEffectDao::updateEntity(e);
    };
    skill(61, "70");
    skill(62, "80");
    skill(63, "0");
    const auto group = [](std::int64_t id, std::int64_t planEventId, std::int64_t eventCoinId) {
        MQuestGroup g;
        g.questGroupId = id;
        g.planEventId = planEventId;
        g.eventCoinId = eventCoinId;
        MQuestGroupDao::updateEntity(g);
    };
    group(70, 900, 0);
    group(80, 0, 901); // no event of its own: its coin names the event
    group(90, 5, 901); // an event of its own: the coin does not count
    group(0, 902, 0);  // a group numbered 0 is a group like any other
    std::vector<TUserMemoryPiece> pieces = {piece(1, 501), piece(2, 501), piece(3, 501), piece(4, 501)};
    pieces[0].specialSkillId = 61;
    pieces[1].specialSkillId = 62;
    pieces[2].normalSkillId = 61; // not a special skill
    pieces[3].specialSkillId = 63;
    SortedMemopiContainer list;
    list.setList(pieces);
    struct Case {
        long eventId;
        std::vector<std::int64_t> shown;
    } cases[] = {{900, {1}}, {901, {2}}, {902, {4}}, {555, {1, 2, 3, 4}}, {0, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        ASSERT_TRUE(list.applySortAndFilter(Sort::GotDate, {}, {}, {}, {}, {}, {}, {}, "", c.eventId, 0, true,
                                            false, false));
        EXPECT_EQ(view(list), c.shown);
    }
}

} // namespace
