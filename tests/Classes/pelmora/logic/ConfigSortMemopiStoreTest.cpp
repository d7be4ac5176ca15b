// The memory-piece list's sort state: every value saved under a screen comes back, in its
// own type, and a screen with nothing saved reads the constructor's defaults.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "tests/Classes/pelmora/Scene/ScreenOnDisplay.h"
#include "tests/support/CoreTestSupport.h"

namespace {

using SortType = ConfigSortMemopi::SortType;
using Category = ConfigSortMemopi::CategoryType;
using Skill = ConfigSortMemopi::MemopiSkillFilterType;

class ConfigSortMemopiStoreTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PelmoraOptionManager::destroyInstance();
        old = ApplicationManager::getInstance()->getSceneManager();
        ApplicationManager::getInstance()->setSceneManager(&scenes);
        onScene(SCENE_MEMOPI_DETAIL);
    }
    void TearDown() override {
        ApplicationManager::getInstance()->setSceneManager(old);
        PelmoraOptionManager::destroyInstance();
        CoreTest::TearDown();
    }
    void onScene(int type) { scenetest::showScreenType(scenes, type); }

    PelmoraSceneManager scenes;
    ISceneManager* old = nullptr;
};

TEST_F(ConfigSortMemopiStoreTest, EverySavedValueComesBackUnderItsScreenOnly) {
    ConfigSortMemopi state(SortType::Cost, true, true);
    state.setSortRarityType({static_cast<MemoryPieceRarityType>(4), static_cast<MemoryPieceRarityType>(5)});
    state.setSortCategoryType({Category::MemopiMaterial});
    state.setSkillFilterType({Skill::DamageCut, Skill::ProbGuardReduce, Skill::ChangeGuardReduce});
    state.setSkillStatusAttr({2, 5});
    state.setSkillChangeGuardReduce({1});
    state.setSkillProbGuardReduce({0, 2});
    state.setSkillDamageCutAttr({3});
    state.setEventId(77);
    state.relationShipCardId = 10001;
    state.setInputSkillText("guard");
    state.setSelectAsc(false);
    state.setSelectFilterTab(false);
    state.setSelectHighPriorityMembar(false);
    state.setSelectGrowLimit(true);
    // Every value is written with a flush: one replacement of the file holds them all.
    EXPECT_EQ(storeFileReplacements([&] { state.saveNowData(); }), 1u);
    reloadStoreFromFile();

    ConfigSortMemopi back(SortType::Level, true, true);
    back.loadSaveData();
    EXPECT_EQ(back.getSortType(), SortType::Cost);
    EXPECT_EQ(back.getSortRarityType(), state.getSortRarityType());
    EXPECT_EQ(back.getSortCategoryType(), state.getSortCategoryType());
    // Read back in the stored order, ascending.
    EXPECT_EQ(back.getSkillFilterType(),
              (std::vector<Skill>{Skill::DamageCut, Skill::ProbGuardReduce, Skill::ChangeGuardReduce}));
    EXPECT_EQ(back.getSkillStatusAttr(), (std::vector<int>{2, 5}));
    EXPECT_EQ(back.getSkillChangeGuardReduce(), (std::vector<int>{1}));
    EXPECT_EQ(back.getSkillProbGuardReduce(), (std::vector<int>{0, 2}));
    EXPECT_EQ(back.getSkillDamageCutAttr(), (std::vector<int>{3}));
    EXPECT_EQ(back.getEventId(), 77);
    EXPECT_EQ(back.relationShipCardId, 10001);
    EXPECT_EQ(back.getInputSkillText(), "guard");
    EXPECT_FALSE(back.isSelectAsc());
    EXPECT_FALSE(back.isSelectFilterTab());
    EXPECT_FALSE(back.isSelectHighPriorityMembar());
    EXPECT_TRUE(back.isSelectGrowLimit());

    // Another screen has nothing saved: the constructor's defaults, every list empty.
    onScene(SCENE_PRINCE_TOP);
    ConfigSortMemopi other(SortType::Rarity, false, true);
    other.loadSaveData();
    EXPECT_EQ(other.getSortType(), SortType::Rarity);
    EXPECT_FALSE(other.isSelectAsc());
    EXPECT_TRUE(other.isSelectHighPriorityMembar());
    EXPECT_TRUE(other.isSelectFilterTab());
    EXPECT_FALSE(other.isSelectGrowLimit());
    EXPECT_TRUE(other.getSortRarityType().empty());
    EXPECT_TRUE(other.getSortCategoryType().empty());
    EXPECT_TRUE(other.getSkillFilterType().empty());
    EXPECT_EQ(other.getEventId(), 0);
}

// A state taken over from the sort popup brings the popup's defaults (level, descending, high
// priority off): a later reset restores those, not the screen's own; the takeover is saved.
TEST_F(ConfigSortMemopiStoreTest, ATakenOverStateResetsToThePopupsDefaults) {
    ConfigSortMemopi screen(SortType::Cost, true, true);
    ConfigSortMemopi chosen = ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(nullptr);
    chosen.setSortType(SortType::Rarity);
    chosen.setSelectAsc(true);
    screen.overwriteAndSave(chosen);
    ConfigSortMemopi back(SortType::Level, false, false);
    back.loadSaveData();
    EXPECT_EQ(back.getSortType(), SortType::Rarity);
    EXPECT_TRUE(back.isSelectAsc());
    screen.allReset();
    EXPECT_EQ(screen.getSortType(), SortType::Level);
    EXPECT_FALSE(screen.isSelectAsc());
    EXPECT_FALSE(screen.isSelectHighPriorityMembar());
}

} // namespace
