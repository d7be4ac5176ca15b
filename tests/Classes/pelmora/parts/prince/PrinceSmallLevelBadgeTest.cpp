// The small level badge from its layout: the level in white below the maximum, green at it.
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

using PrinceSmallLevelBadgeTest = PrincePartsFixture;

TEST_F(PrinceSmallLevelBadgeTest, TheLevelTurnsGreenAtItsMaximum) {
    iconstest::card(10021, 3, 2);
    struct Case {
        int level;
        engine::Color3B colour;
    };
    for (const Case& c : {Case{19, PartsBaseObj::_color3BWhite}, Case{20, PartsBaseObj::_color3BGreen}}) {
        PrinceSmallLevelBadge* badge = PrinceSmallLevelBadge::createNode();
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(badge->getLevelLabel(), nullptr);
        TUserCard card;
        card.cardId = 10021;
        card.cardLevel = c.level;
        card.maxCardLevel = 20;
        badge->setUserCard(card);
        EXPECT_EQ(badge->getLevelLabel()->getString(), std::to_string(c.level));
        const engine::Color4B shown = badge->getLevelLabel()->getTextColor();
        EXPECT_EQ(engine::Color3B(shown.r, shown.g, shown.b), c.colour) << c.level;
    }
}

} // namespace
