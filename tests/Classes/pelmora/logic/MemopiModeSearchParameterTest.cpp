// The memory-mode search condition read back from the options: the stored prince or the
// default one, and the stored rarity ticks, unknown values ignored and no tick cleared.
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace {

TEST(MemopiModeSearchParameterTest, StoredTicksAreReadBackAndUnknownValuesIgnored) {
    // Each stored text is split at the commas and judged field by field: in "9,4,x,-3" only the 4
    // names a known rarity, and the bad fields around it do not spoil it.
    const struct {
        const char* stored;
        bool three, four, five;
    } cases[] = {
        {"", false, false, false},
        {"3,5", true, false, true},
        {"9,4,x,-3", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CNUserDefault::setStringForKey("pelmora:memopi_mode_sort_memopi_rarity", c.stored);
        MemopiModeSearchParameter p;
        p.loadMemopiModeSetting(PelmoraOptionManager::getInstance());
        EXPECT_EQ(p.rarityFlags[MEMORY_PIECE_RARITY_3], c.three);
        EXPECT_EQ(p.rarityFlags[MEMORY_PIECE_RARITY_4], c.four);
        EXPECT_EQ(p.rarityFlags[MEMORY_PIECE_RARITY_5], c.five);
        // The lookups above touch only rarities 3, 4 and 5, so a size of three shows that values
        // such as 9 or -3 added no entry of their own.
        EXPECT_EQ(p.rarityFlags.size(), 3u);
    }
    // Loading sets ticks only: one already ticked stays.
    CNUserDefault::setStringForKey("pelmora:memopi_mode_sort_memopi_rarity", "5");
    // Rarity 3 is ticked by hand and the stored text holds only 5, so both are set after loading.
    // A caller that wants just the stored ticks has to start from a fresh object.
    MemopiModeSearchParameter p;
    p.rarityFlags[MEMORY_PIECE_RARITY_3] = true;
    p.loadMemopiModeSetting(PelmoraOptionManager::getInstance());
    EXPECT_TRUE(p.rarityFlags[MEMORY_PIECE_RARITY_3]);
    EXPECT_TRUE(p.rarityFlags[MEMORY_PIECE_RARITY_5]);
}

TEST(MemopiModeSearchParameterTest, SavingStoresThePrinceAndTheTicksInAscendingOrder) {
    MemopiModeSearchParameter p;
    // The ticks are set as 5 and then 3, yet the stored text is "3,5", so the order of ticking
    // does not reach the options. No prince was chosen, and the default caption is stored for him.
    p.rarityFlags[MEMORY_PIECE_RARITY_5] = true;
    p.rarityFlags[MEMORY_PIECE_RARITY_3] = true;
    p.saveMemopiModeSetting(PelmoraOptionManager::getInstance());
    EXPECT_EQ(CNUserDefault::getStringForKey("pelmora:memopi_mode_sort_memopi_rarity"), "3,5");
    EXPECT_EQ(CNUserDefault::getStringForKey("pelmora:memopi_mode_sort_memopi_prince"),
              CardSelectLogic::kPrinceNameCaption);
    // A prince name that no condition has falls back to the default condition.
    CNUserDefault::setStringForKey("pelmora:memopi_mode_sort_memopi_prince", "Nobody");
    // The label is filled beforehand so that the fallback has to overwrite it; a load that merely
    // skipped the unknown name would leave "left over" in place. The rarity text saved above is
    // untouched, so 3 is still ticked and 4 is not.
    MemopiModeSearchParameter back;
    back.condition.label = "left over";
    back.loadMemopiModeSetting(PelmoraOptionManager::getInstance());
    EXPECT_EQ(back.condition.label, CardSelectLogic::kPrinceNameCaption);
    EXPECT_TRUE(back.rarityFlags[MEMORY_PIECE_RARITY_3]);
    EXPECT_FALSE(back.rarityFlags[MEMORY_PIECE_RARITY_4]);
}

TEST(MemopiModeSearchParameterTest, TheSharedConditionLastsUntilDestroyed) {
    // The value differs from the default of 4, so the second call shows that the same object comes
    // back. After destroyInstance the next getInstance starts again from the default, and the
    // instance has to be fetched anew.
    MemopiModeSearchParameter::getInstance().leadRarity = 5;
    EXPECT_EQ(MemopiModeSearchParameter::getInstance().leadRarity, 5);
    MemopiModeSearchParameter::destroyInstance();
    EXPECT_EQ(MemopiModeSearchParameter::getInstance().leadRarity, 4);
}

} // namespace
