// The older training holder: nothing fills it, so it answers its values at creation, and
// clearing keeps them.
#include "Classes/pelmora/Config/ConfigPrinceEnhance_old.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using ConfigPrinceEnhance_oldTest = EngineFixture;

TEST_F(ConfigPrinceEnhance_oldTest, AnEmptySelectionSortedByRarityBeforeAndAfterClearing) {
    ConfigPrinceEnhance_old* holder = ConfigPrinceEnhance_old::getInstance();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(holder->getSortType(), CardListViewSortType::Rarity);
        EXPECT_TRUE(holder->getTUserCardBase().empty());
        EXPECT_TRUE(holder->getTUserCardList().empty());
        EXPECT_TRUE(holder->getSkillLevelUpCardIdList().empty());
        EXPECT_EQ(holder->getSkillLevelUpCount(), 0);
        holder->clearUnusedData();
    }
    // Clearing drops the lists and the plan, not the flags.
    holder->setSkillLevelUpCount(3);
    holder->setSkillLevelUpCardIdList({1, 2});
    holder->setIsEnhanceExcuted(true);
    holder->clearUnusedData();
    EXPECT_EQ(holder->getSkillLevelUpCount(), 0);
    EXPECT_TRUE(holder->getSkillLevelUpCardIdList().empty());
    EXPECT_TRUE(holder->getIsEnhanceExcuted());
}

} // namespace
