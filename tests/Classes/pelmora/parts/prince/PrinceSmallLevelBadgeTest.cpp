// The small level badge from its layout: the level in white below the maximum, green at it, the
// card's attribute picture, and a member of another kind reported and left empty.
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

using PrinceSmallLevelBadgeTest = PrincePartsFixture;

// The two levels stand on both sides of the limit: 19 of 20 is still white, 20 of 20 is green. The
// colour follows the card's own maxCardLevel, not a fixed number.
TEST_F(PrinceSmallLevelBadgeTest, TheLevelTurnsGreenAtItsMaximum) {
    iconstest::card(10021, 3, 2);
    struct Case {
        int level;
        engine::Color3B colour;
    };
    for (const Case& c : {Case{19, PartsBaseObj::_color3BWhite}, Case{20, PartsBaseObj::_color3BGreen}}) {
        PrinceSmallLevelBadge* badge = PrinceSmallLevelBadge::createNode();
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(levelLabelOf(badge), nullptr);
        TUserCard card;
        card.cardId = 10021;
        card.cardLevel = c.level;
        card.maxCardLevel = 20;
        badge->setUserCard(card);
        EXPECT_EQ(levelLabelOf(badge)->getString(), std::to_string(c.level));
        // The label gives its colour with an alpha value, while the constants have none, so red,
        // green and blue alone are compared.
        const engine::Color4B shown = levelLabelOf(badge)->getTextColor();
        EXPECT_EQ(engine::Color3B(shown.r, shown.g, shown.b), c.colour) << c.level;
    }
}

TEST_F(PrinceSmallLevelBadgeTest, TheAttributePictureIsTheCardsAndAWrongMemberStaysEmpty) {
    iconstest::card(10021, 3, 4);
    TUserCard card;
    card.cardId = 10021;
    card.cardLevel = 5;
    card.maxCardLevel = 20;
    PrinceSmallLevelBadge* badge = PrinceSmallLevelBadge::createNode();
    ASSERT_NE(badge, nullptr);
    badge->setUserCard(card);
    auto* attr = dynamic_cast<engine::Sprite*>(testsupport::findNamed(badge, "_attrSprite"));
    ASSERT_NE(attr, nullptr);
    // Textures are compared by pointer. This relies on the cache handing out one texture per path,
    // so the badge must have loaded the picture for attribute 4, the value given to the card
    // above.
    engine::Texture2D* expected =
        engine::TextureCache::getInstance()->addImage(PelmoraResourceUtil::getCardAttrImagePath(4, 0));
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(attr->getTexture(), expected);

    // In turn each member is replaced by a plain Node in the layout text. The badge must still be
    // created, report the wrong member once and go on working with the other.
    for (const char* member : {"_attrSprite", "_levelLabel"}) {
        SCOPED_TRACE(member);
        const std::string doc = layoutWithMemberAs(PrinceSmallLevelBadge::kLayout, member, "Node");
        ASSERT_FALSE(doc.empty());
        // Set up before the layout is read, because the members are bound, and the wrong one
        // reported, during that reading.
        LogLines asserts(std::string(PrinceSmallLevelBadge::kSourcePath) +
                         " function:onAssignCCBMemberVariable line:");
        auto* wrong = dynamic_cast<PrinceSmallLevelBadge*>(readLayoutText(doc));
        ASSERT_NE(wrong, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        // Must cope with the empty member: with the picture missing the label still reads "5", and
        // with the label missing the call has to return without touching it.
        wrong->setUserCard(card); // the other member still answers
        if (std::string(member) == "_levelLabel") {
            EXPECT_EQ(levelLabelOf(wrong), nullptr);
        } else {
            ASSERT_NE(levelLabelOf(wrong), nullptr);
            EXPECT_EQ(levelLabelOf(wrong)->getString(), "5");
        }
    }
}

} // namespace
