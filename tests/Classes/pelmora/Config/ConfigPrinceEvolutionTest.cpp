// The evolution state object: a fresh instance starts empty, the setters replace their
// fields, and the material list is kept as a copy of what the screen handed over.
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class ConfigPrinceEvolutionTest : public EngineFixture {
protected:
    void TearDown() override {
        ConfigPrinceEvolution::destroyInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(ConfigPrinceEvolutionTest, AFreshInstanceHoldsNothingAndKeepsWhatIsSet) {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    EXPECT_EQ(evolution, ConfigPrinceEvolution::getInstance());
    EXPECT_EQ(evolution->getSortType(), CardListViewSortType::Level);
    EXPECT_TRUE(evolution->getTransmigrationCardResult().empty());
    EXPECT_FALSE(evolution->getIsOpenStory());
    EXPECT_EQ(evolution->getBaseCardId(), 0);
    EXPECT_EQ(evolution->getTransCardId(), 0);
    EXPECT_TRUE(evolution->getMatCardList().empty());
    EXPECT_FALSE(evolution->getMeetPrinceCompFlg());
    EXPECT_TRUE(evolution->gethideoutVoiceList().empty());

    evolution->setSortType(CardListViewSortType::Rarity);
    evolution->setBaseCardId(9000000001LL);
    evolution->setTransCardId(20031);
    evolution->setMeetPrinceCompFlg(true);
    EXPECT_EQ(evolution->getSortType(), CardListViewSortType::Rarity);
    EXPECT_EQ(evolution->getBaseCardId(), 9000000001LL);
    EXPECT_EQ(evolution->getTransCardId(), 20031);
    EXPECT_TRUE(evolution->getMeetPrinceCompFlg());

    // The next run of the evolution screens starts clean once the instance is dropped.
    ConfigPrinceEvolution::destroyInstance();
    EXPECT_EQ(ConfigPrinceEvolution::getInstance()->getBaseCardId(), 0);
}

TEST_F(ConfigPrinceEvolutionTest, TheMaterialListIsACopyBothWays) {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    engine::ValueMap material;
    material["userCardId"] = engine::Value("7001");
    material["count"] = engine::Value(2);
    engine::ValueVector list{engine::Value(material)};
    evolution->setMatCardList(list);
    list.clear();
    ASSERT_EQ(evolution->getMatCardList().size(), 1u);

    engine::ValueVector read = evolution->getMatCardList();
    read.push_back(engine::Value(material));
    EXPECT_EQ(evolution->getMatCardList().size(), 1u);
    EXPECT_EQ(evolution->getMatCardList()[0].asValueMap().at("count").asInt(), 2);
}

} // namespace
