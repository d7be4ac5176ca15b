// The rarity stars from the game's own layout: the first n of seven stars, all of them for
// rarities past the row and none below one.
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

using PrinceRarityStarsTest = PrincePartsFixture;

std::string shown(PrinceRarityStars* stars) {
    std::string s;
    for (int k = 1; k <= PrinceRarityStars::kStarCount; ++k)
        s += stars->getNodeVisible("img_rare" + std::to_string(k)) ? '1' : '0';
    return s;
}

TEST_F(PrinceRarityStarsTest, ShowsTheFirstStarsOfTheRarityAndAllPastTheRow) {
    auto* stars = dynamic_cast<PrinceRarityStars*>(PartsBase::loadUI("ccbi/parts/common/PrinceRarityStars"));
    ASSERT_NE(stars, nullptr);
    scene->addChild(stars);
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
        EXPECT_EQ(shown(stars), c.stars) << c.rarity;
    }
}

} // namespace
