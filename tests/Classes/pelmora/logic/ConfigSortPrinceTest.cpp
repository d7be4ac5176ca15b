// The prince list's sort state: reset and overwrite rules, saving per screen and box,
// what a load of missing or damaged values gives, and the two skill predicates.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "tests/Classes/pelmora/Scene/ScreenOnDisplay.h"
#include "tests/Classes/pelmora/logic/TypedLists.h"
#include "tests/support/CoreTestSupport.h"

namespace {

using typedlists::ints;
using typedlists::typed;

using SortType = ConfigSortPrince::SortType;

// A saved state is filed under the screen on display, so the fixture installs its own scene
// manager and shows a screen before a test saves or loads. The option manager is destroyed on both
// sides of a test so that no instance is carried over.
class ConfigSortPrinceTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PelmoraOptionManager::destroyInstance();
        old = ApplicationManager::getInstance()->getSceneManager();
        ApplicationManager::getInstance()->setSceneManager(&scenes);
        onScene(SCENE_PRINCE_TOP);
    }
    void TearDown() override {
        // The former manager goes back first, because scenes is a member and dies with the
        // fixture; the application must not be left pointing at it.
        ApplicationManager::getInstance()->setSceneManager(old);
        PelmoraOptionManager::destroyInstance();
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MSkillTypeDao::getInstance()->resetEntities(nullptr, false, false);
        CoreTest::TearDown();
    }
    void onScene(int type) { scenetest::showScreenType(scenes, type); }

    PelmoraSceneManager scenes;
    ISceneManager* old = nullptr;
};

TEST_F(ConfigSortPrinceTest, ResetKeepsTabBoxAndDefaults) {
    // The arguments after the sort type are the ascending and high-priority defaults. allReset
    // returns to these three.
    ConfigSortPrince state(SortType::GotDate, true, false);
    EXPECT_EQ(state.getSortType(), SortType::GotDate);
    EXPECT_TRUE(state.isSelectFilterTab());
    state.setSortType(SortType::Cost);
    state.setPrinceSortRareType({5});
    state.princeBaseCardId = 10001;
    state.setSelectCountryName("north");
    state.setSelectAsc(false);
    state.setSelectHighPriorityMembar(true);
    state.setSelectGrowLimit(true);
    state.setSelectFilterTab(false);
    state.setWarehouseId(3);
    // Each value above was moved away from its default first, so a field that the reset forgets
    // shows up. The filter tab and the box are the exceptions: they keep false and 3.
    state.allReset();
    EXPECT_EQ(state.getSortType(), SortType::GotDate);
    EXPECT_TRUE(state.getPrinceSortRareType().empty());
    EXPECT_EQ(state.princeBaseCardId, 0);
    EXPECT_TRUE(state.getSelectCountryName().empty());
    EXPECT_TRUE(state.isSelectAsc());
    EXPECT_FALSE(state.isSelectHighPriorityMembar());
    EXPECT_FALSE(state.isSelectGrowLimit());
    EXPECT_FALSE(state.isSelectFilterTab());
    EXPECT_EQ(state.getWarehouseId(), 3);

    // Selecting all fills rarity, attribute and card type but leaves the leader-skill list empty.
    // Card types 3, 4, 6 and 9 are not among the selected ones, though 9 can be saved and loaded,
    // as a later test shows.
    state.allSelect();
    EXPECT_EQ(state.getPrinceSortRareType(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ints(state.getPrinceSortAttrType()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ints(state.getPrinceSortCardType()), (std::vector<int>{0, 1, 2, 5, 7, 8}));
    EXPECT_TRUE(state.getPrinceSortLeaderSkillType().empty());
    // Getters hand out copies.
    state.getPrinceSortRareType().clear();
    EXPECT_EQ(state.getPrinceSortRareType().size(), 7u);
}

TEST_F(ConfigSortPrinceTest, OverwriteKeepsItsBoxAndTakesTheOthersDefaults) {
    // The two states differ in all three defaults and in the box, so each check below can tell
    // whose value was kept.
    ConfigSortPrince mine(SortType::Attr, true, false);
    ConfigSortPrince other(SortType::Rarity, false, true);
    other.setWarehouseId(5);
    other.setSelectFilterTab(false);
    other.setPrinceSortAttrType(typed<CardAttr>({2}));
    mine.overwriteAndSave(other);
    // The box is part of the key a state is saved under. Had it taken over 5 from the other state,
    // the save would have gone to another box's record.
    EXPECT_EQ(mine.getWarehouseId(), 0);
    EXPECT_EQ(ints(mine.getPrinceSortAttrType()), std::vector<int>{2});
    EXPECT_FALSE(mine.isSelectFilterTab());
    // The reset reveals the hidden part of the takeover: it gives Rarity, descending and high
    // priority on, not the Attr, ascending and off that this state was built with.
    mine.allReset();
    EXPECT_EQ(mine.getSortType(), SortType::Rarity);
    EXPECT_FALSE(mine.isSelectAsc());
    EXPECT_TRUE(mine.isSelectHighPriorityMembar());
    // The overwrite saved under this state's own box.
    ConfigSortPrince loaded(SortType::Level, false, false);
    // This state never set a box and so reads box 0. A save under the other's box 5 would leave
    // the list empty here.
    loaded.loadSaveData();
    EXPECT_EQ(ints(loaded.getPrinceSortAttrType()), std::vector<int>{2});
}

TEST_F(ConfigSortPrinceTest, SavedValuesComeBackInTheirRanges) {
    ConfigSortPrince state(SortType::Level, false, false);
    // The key is made of the screen, the box, the name of the value and an index, here 25, 0,
    // "Rare" and 3. Changing this form would cut players off from what they have already saved.
    EXPECT_EQ(state.createDataNameKey(25, 0, "Rare", 3), "PrinceSort:25_0_Rare_3");
    state.setSortType(static_cast<SortType>(40));
    // Rarities are stored as one flag a number, not as a list, so the order of choice is lost: 5,
    // 2 comes back as 2, 5.
    state.setPrinceSortRareType({5, 2});
    // Some numbers do not survive the round trip: attribute 0, card type 3 and leader-skill kind
    // 18 are gone after loading, while evolution type 0 and card type 9 come back. Each list thus
    // has its own range, and a new kind must lie within it to be kept.
    state.setPrinceSortAttrType(typed<CardAttr>({0, 3}));
    state.setPrinceSortCardType(typed<ConfigSortPrince::CardTypeN>({9, 3, 0}));
    state.setPrinceSortSkillType(typed<CardEnhanceClassificationType>({4}));
    state.setPrinceEvolutionType(typed<CharacterType>({0}));
    state.setPrinceSortLeaderSkillType(typed<ConfigSortPrince::LeaderSkillFilterType>({17, 18}));
    state.princeBaseCardId = 12345678;
    state.setSelectEventId(77);
    state.setSelectCountryName("north");
    state.setInputBattleSkillText("heal");
    state.setInputLeaderSkillText("atk");
    state.setSelectAsc(true);
    state.setSelectFilterTab(false);
    state.setSelectHighPriorityMembar(true);
    state.setSelectGrowLimit(true);
    // 56 values, each written with a flush: one replacement of the file holds them all.
    EXPECT_EQ(storeFileReplacements([&] { state.saveNowData(); }), 1u);
    // Reading the file again makes the checks below depend on what was really written, not on
    // values still in memory.
    reloadStoreFromFile();

    // Built with another sort type than the saved one, so that 40 can only come from the store,
    // while the default stays GotDate to the end.
    ConfigSortPrince loaded(SortType::GotDate, false, false);
    loaded.loadSaveData();
    EXPECT_EQ(static_cast<int>(loaded.getSortType()), 40);
    EXPECT_EQ(loaded.getPrinceSortRareType(), (std::vector<int>{2, 5}));
    EXPECT_EQ(ints(loaded.getPrinceSortAttrType()), std::vector<int>{3});
    EXPECT_EQ(ints(loaded.getPrinceSortCardType()), (std::vector<int>{0, 9}));
    EXPECT_EQ(ints(loaded.getPrinceSortSkillType()), std::vector<int>{4});
    EXPECT_EQ(ints(loaded.getPrinceSortEvolutionType()), std::vector<int>{0});
    EXPECT_EQ(ints(loaded.getPrinceSortLeaderSkillType()), std::vector<int>{17});
    EXPECT_EQ(loaded.princeBaseCardId, 12345678);
    EXPECT_EQ(loaded.getSelectEventId(), 77);
    EXPECT_EQ(loaded.getSelectCountryName(), "north");
    EXPECT_EQ(loaded.getInputBattleSkillText(), "heal");
    EXPECT_EQ(loaded.getInputLeaderSkillText(), "atk");
    EXPECT_TRUE(loaded.isSelectAsc());
    EXPECT_FALSE(loaded.isSelectFilterTab());
    EXPECT_TRUE(loaded.isSelectHighPriorityMembar());
    EXPECT_TRUE(loaded.isSelectGrowLimit());
    // The defaults are not stored.
    EXPECT_EQ(loaded.getDefaultSortType(), SortType::GotDate);
}

TEST_F(ConfigSortPrinceTest, EachScreenAndBoxKeepsItsOwnState) {
    ConfigSortPrince box0(SortType::Level, false, false);
    box0.setPrinceSortRareType({1});
    box0.saveNowData();
    ConfigSortPrince box3(SortType::Level, false, false);
    box3.setWarehouseId(3);
    box3.setPrinceSortRareType({3});
    box3.saveNowData();
    // The same object now saves under another screen. The screen is taken at the time of saving,
    // not when the state was built, so the first record with rarity 1 must stay untouched.
    onScene(SCENE_PRINCE_LIST_ALL);
    box0.setPrinceSortRareType({2});
    box0.saveNowData();

    // The first three rows are the three saves; the fourth pairs a known screen with a known box
    // that were never saved together and must come back empty, not borrow from either.
    struct Case {
        int scene;
        long box;
        std::vector<int> rarities;
    } cases[] = {{SCENE_PRINCE_TOP, 0, {1}},
                 {SCENE_PRINCE_TOP, 3, {3}},
                 {SCENE_PRINCE_LIST_ALL, 0, {2}},
                 {SCENE_PRINCE_LIST_ALL, 3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << "/" << c.box);
        // Screen and box both go into the key, so both must be set before loadSaveData.
        onScene(c.scene);
        ConfigSortPrince loaded(SortType::Level, false, false);
        loaded.setWarehouseId(c.box);
        loaded.loadSaveData();
        EXPECT_EQ(loaded.getPrinceSortRareType(), c.rarities);
        // Loading leaves the box as it was set, also where nothing was found.
        EXPECT_EQ(loaded.getWarehouseId(), c.box);
    }
}

TEST_F(ConfigSortPrinceTest, MissingOrDamagedValuesReadAsDefaults) {
    // A screen that never saved: its defaults.
    ConfigSortPrince fresh(SortType::Attr, true, true);
    // Switched off before the load and expected on after it: a load without saved values writes
    // the defaults over the current ones instead of leaving them alone.
    fresh.setSelectFilterTab(false);
    fresh.loadSaveData();
    EXPECT_EQ(fresh.getSortType(), SortType::Attr);
    EXPECT_TRUE(fresh.isSelectAsc());
    EXPECT_TRUE(fresh.isSelectHighPriorityMembar());
    EXPECT_TRUE(fresh.isSelectFilterTab());
    EXPECT_TRUE(fresh.getPrinceSortRareType().empty());
    EXPECT_EQ(fresh.princeBaseCardId, 0);

    // A state saved before the leader-skill kinds existed, and ids that no longer read as numbers.
    auto* store = engine::UserDefault::getInstance();
    // The keys are written by hand in the form createDataNameKey gives, for the screen shown by
    // SetUp and box 0. Stored sort type 8 reads back as Rarity.
    store->setIntegerForKey("PrinceSort:70_0_SortType_0", 8);
    store->setBoolForKey("PrinceSort:70_0_Rare_4", true);
    // The ids are kept as texts. "1e300" is a number but far too large for an id, and "garbage" is
    // none at all; both load as 0, which also stands for no choice.
    store->setStringForKey("PrinceSort:70_0_BaseCard_0", "1e300");
    store->setStringForKey("PrinceSort:70_0_EventId_0", "garbage");
    ConfigSortPrince old(SortType::Level, false, false);
    old.loadSaveData();
    EXPECT_EQ(old.getSortType(), SortType::Rarity);
    // Just the flag for 4 exists; the missing flags of the other rarities read as not chosen.
    EXPECT_EQ(old.getPrinceSortRareType(), std::vector<int>{4});
    EXPECT_TRUE(old.getPrinceSortLeaderSkillType().empty());
    EXPECT_EQ(old.princeBaseCardId, 0);
    EXPECT_EQ(old.getSelectEventId(), 0);
    EXPECT_TRUE(old.isSelectFilterTab());
}

TEST_F(ConfigSortPrinceTest, BattleAndLeaderSkillPredicates) {
    // One skill of classification 5 is given to all four cards, so where their answers differ for
    // the same type, the card id makes the difference: 70017 is refused as Erase, while 70012 is
    // accepted.
    MCardSkill skill;
    skill.skillId = 500;
    skill.classificationId = 5;
    MCardSkillDao::updateEntity(skill);
    for (std::int64_t cardId : {70012, 70016, 70017, 10001}) {
        MCardHaveSkill have;
        have.cardId = cardId;
        have.seqNo = 1;
        have.skillId = 500;
        have.skillDivision = 1;
        MCardHaveSkillDao::updateEntity(have);
    }
    using Cls = CardEnhanceClassificationType;
    // Card 99999 has no skill row and fails for the very type that 70017 passes, so owning a skill
    // matters too.
    struct BattleCase {
        std::int64_t cardId;
        Cls type;
        bool expected;
    } battle[] = {
        {70012, Cls::Erase, true},  {70016, Cls::Change, true},
        {70017, Cls::Erase, false}, {70017, Cls::EducationSkillUp, true},
        {10001, Cls::Aid, false},   {99999, Cls::EducationSkillUp, false},
    };
    for (const BattleCase& c : battle)
        EXPECT_EQ(ConfigSortPrince::checkBattleSkillType(c.cardId, c.type), c.expected) << c.cardId;

    // Two skill types are set up, one sorted under kind 0 and one under kind 2, because the
    // predicate treats these kinds differently. Skill type 9, used below, has no row.
    MSkillType attackUp;
    attackUp.skillType = 1;
    attackUp.gachaSortSkillType = 0;
    MSkillTypeDao::updateEntity(attackUp);
    MSkillType other;
    other.skillType = 2;
    other.gachaSortSkillType = 2;
    MSkillTypeDao::updateEntity(other);
    // The parameter is text, as in the effect row, so an empty one is possible and has to be
    // handled.
    const auto effect = [](int skillType, const char* param) {
        MCardSkillEffect e;
        e.skillType = skillType;
        e.skillEffectParam = param;
        return e;
    };
    // For kind 0 the parameter must be above zero: "15" passes, while "0", "-10" and an empty text
    // do not. One fitting effect is enough, so "0" followed by "15" passes. For kind 2 the
    // matching type suffices, even with "-10". Without effects both kinds fail.
    struct LeaderCase {
        std::vector<MCardSkillEffect> effects;
        int kind;
        bool expected;
    } leader[] = {
        {{effect(1, "15")}, 0, true},
        {{effect(1, "0")}, 0, false},
        {{effect(1, "-10")}, 0, false},
        {{effect(1, "")}, 0, false},
        {{effect(1, "0"), effect(1, "15")}, 0, true},
        {{effect(2, "0")}, 2, true},
        {{effect(2, "-10")}, 2, true},
        {{effect(9, "15")}, 0, false}, // unknown skill type
        {{}, 0, false},
        {{}, 2, false},
    };
    for (std::size_t i = 0; i < std::size(leader); ++i)
        EXPECT_EQ(ConfigSortPrince::checkLeaderSkillType(leader[i].effects,
                                                         static_cast<GachaSortSkillType>(leader[i].kind)),
                  leader[i].expected)
            << i;
}

} // namespace
