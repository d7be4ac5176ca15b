// The rarity stars from the game's own layout: the first n of seven stars, all of them for
// rarities past the row and none below one, for princes and memory pieces alike.
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

using PrinceRarityStarsTest = PrincePartsFixture;

std::string shown(PrinceRarityStars* stars) {
    std::string s;
    for (int i = 0; i < PrinceRarityStars::kStarCount; ++i)
        s += stars->getStar(i) && stars->getStar(i)->isVisible() ? '1' : '0';
    return s;
}

TEST_F(PrinceRarityStarsTest, ShowsTheFirstStarsOfTheRarityAndAllPastTheRow) {
    auto* stars = dynamic_cast<PrinceRarityStars*>(PartsBase::loadUI(PrinceRarityStars::kLayout));
    ASSERT_NE(stars, nullptr);
    scene->addChild(stars);
    for (int i = 0; i < PrinceRarityStars::kStarCount; ++i)
        ASSERT_NE(stars->getStar(i), nullptr) << i;
    struct Case {
        int rarity;
        const char* stars;
    } cases[] = {
        {3, "1110000"},   {7, "1111111"},  {8, "1111111"},
        {100, "1111111"}, {1, "1000000"}, // lower after higher: the stars above go again
        {0, "0000000"},   {-2, "0000000"},
    };
    for (const Case& c : cases) {
        stars->setRarity(c.rarity);
        EXPECT_EQ(shown(stars), c.stars) << "card " << c.rarity;
        stars->setRarity(7);
        stars->setRarity(static_cast<MemoryPieceRarityType>(c.rarity));
        EXPECT_EQ(shown(stars), c.stars) << "memory piece " << c.rarity;
    }
}

TEST_F(PrinceRarityStarsTest, KeepsOnlyItsOwnStarMembers) {
    PrinceRarityStars* stars = PrinceRarityStars::create();
    ASSERT_NE(stars, nullptr);
    engine::Node* star = engine::Node::create();
    // Another target's member, and a name past the row, are not the part's.
    EXPECT_FALSE(stars->onAssignCCBMemberVariable(nullptr, "_rarityStarImage[0]", star));
    EXPECT_FALSE(stars->onAssignCCBMemberVariable(stars, "_rarityStarImage[7]", star));
    EXPECT_EQ(stars->getStar(0), nullptr);

    EXPECT_TRUE(stars->onAssignCCBMemberVariable(stars, "_rarityStarImage[6]", star));
    EXPECT_EQ(stars->getStar(6), star);
    EXPECT_EQ(star->getReferenceCount(), 2u); // the pool's and the part's
    // A star member without a node is logged and left empty, and the row still sets.
    EXPECT_TRUE(stars->onAssignCCBMemberVariable(stars, "_rarityStarImage[6]", nullptr));
    EXPECT_EQ(stars->getStar(6), nullptr);
    EXPECT_EQ(star->getReferenceCount(), 1u);
    stars->setRarity(3);
}

} // namespace
