// The card a player's card shows, the id ranges of styles and the cards of one prince.
#include <gtest/gtest.h>

#include <set>

#include "Classes/pelmora/data/card/MAlternativeCard.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"

namespace {

// The three DAOs are singletons, so TearDown resets each one a test here writes to; otherwise a
// leftover evolution or alternative row would widen the families the next test expects.
class CardStyleLogicTest : public ::testing::Test {
protected:
    void TearDown() override {
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MAlternativeCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void evolves(std::int64_t from, std::int64_t to, int characterType) {
        MCardEvolution e;
        e.cardId = from;
        e.evoAfterCardId = to;
        e.characterType = static_cast<CharacterType>(characterType);
        MCardEvolutionDao::updateEntity(e);
    }
};

TEST_F(CardStyleLogicTest, DisplayedCardAndStyleRanges) {
    TUserCard own;
    own.userCardId = 5;
    own.cardId = 100;
    TUserCardDao::updateEntity(own);
    // The copy keeps card 100 and differs by its own id and a style, so the answer 10042 shows
    // that a style, when set, goes before the card itself.
    TUserCard dressed = own;
    dressed.userCardId = 6;
    dressed.princeStyleId = 10042;
    TUserCardDao::updateEntity(dressed);
    EXPECT_EQ(CardStyleLogic::getDispCardId(5), 100);
    EXPECT_EQ(CardStyleLogic::getDispCardId(6), 10042);
    // No user card 7 was written: the answer is 0, not a failure.
    EXPECT_EQ(CardStyleLogic::getDispCardId(7), 0);
    // Ids on both sides of each border: 9999 still gives 0 and 10000 gives 1. For these rows the
    // type equals the id divided by 10000 without remainder, so 29999 gives 2, and the negative id
    // gives 0.
    struct Case {
        std::int64_t id;
        int type;
    } cases[] = {{-5, 0}, {0, 0}, {9999, 0}, {10000, 1}, {19999, 1}, {20000, 2}, {29999, 2}, {30000, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(CardStyleLogic::getStyleType(c.id), c.type) << c.id;
}

TEST_F(CardStyleLogicTest, RelatedCardsOfAnEvolvedCardAndItsBaseAgree) {
    // Two lines are built, 100 with 101 and 102, and 300 with 301. The alternative row joins them
    // at their base cards, so 301 belongs to the family of 100 only by way of 300.
    evolves(100, 101, 1);
    evolves(100, 102, 2);
    evolves(300, 301, 1);
    MAlternativeCard alt;
    alt.cardId = 300;
    alt.mainCardId = 100;
    MAlternativeCardDao::updateEntity(alt);
    const std::set<long> family{100, 101, 102, 300, 301};
    EXPECT_EQ(CardStyleLogic::getRelatedCardIdSet(100), family);
    // An evolved card must first be led back to its base 100; from there the set is the same as
    // for the base, including the sister card 102's line does not lead to, 101.
    EXPECT_EQ(CardStyleLogic::getRelatedCardIdSet(102), family);
    // From the alternative side: its own line, the main card and the main's alternatives
    // (the main card's evolutions are not walked).
    EXPECT_EQ(CardStyleLogic::getRelatedCardIdSet(301), (std::set<long>{100, 300, 301}));
    // A card with no evolution or alternative row is still related to itself, so the set is never
    // empty here.
    EXPECT_EQ(CardStyleLogic::getRelatedCardIdSet(7), std::set<long>{7});
}

} // namespace
