// Which princes may live in the hideout (own card, alternative card, one evolution step),
// the hideout prince list order and the prince search settings' defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// The rows give "c001" the own card 10 and the alternative card 11. The evolution steps are 10 to
// 12, 11 to 13 and 12 to 14, so 14 is two steps from the own card. "c002" has a character row
// without a hideout row, and "c003" the reverse.
class HideoutPrinceChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        // "c003" is stored before "c001" so that the list test can tell sorting by character id
        // from the order of insertion.
        for (const char* id : {"c003", "c001"}) {
            MHideoutPrince prince;
            prince.characterId = id;
            MHideoutPrinceDao::updateEntity(prince);
        }
        MCharacter character;
        character.characterId = "c001";
        character.cardId = 10;
        MCharacterDao::updateEntity(character);
        character.characterId = "c002"; // no hideout row
        character.cardId = 20;
        MCharacterDao::updateEntity(character);
        MAlternativeCard alternative;
        alternative.cardId = 11;
        alternative.mainCardId = 10;
        MAlternativeCardDao::updateEntity(alternative);
        evolution(10, 12);
        evolution(11, 13);
        evolution(12, 14); // a second step from the own card
    }
    void TearDown() override { PlatformUtils::resetForTests(); }
    static void evolution(std::int64_t from, std::int64_t to) {
        MCardEvolution row;
        row.cardId = from;
        row.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(row);
    }
    // The account id must be the one set in SetUp, since the choice is made for the current
    // player's cards.
    static void own(std::int64_t cardId) {
        TUserCardBook book;
        book.accountId = 100001;
        book.cardId = cardId;
        TUserCardBookDao::updateEntity(book);
    }
};

// Each case owns one card at most, so a true result can come from that card alone. Card 12 counts
// through 10 and card 13 through the alternative 11, but 14 is reached through 12, and the search
// does not go on from an evolved card. Owning the right card is not enough without the prince's
// rows: "c002" owns his card 20 and is still refused.
TEST_F(HideoutPrinceChoiceTest, APrinceIsChosenByHisCardsOneEvolutionStepAway) {
    const struct {
        const char* name;
        const char* characterId;
        std::int64_t owned; // 0: nothing owned
        bool selectable;
    } cases[] = {
        {"own card", "c001", 10, true},         {"alternative card", "c001", 11, true},
        {"own card evolved", "c001", 12, true}, {"alternative evolved", "c001", 13, true},
        {"two steps away", "c001", 14, false},  {"nothing owned", "c001", 0, false},
        {"no hideout row", "c002", 20, false},  {"no character row", "c009", 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The card book is emptied before each case; otherwise card 10 from the first case would
        // make the later "c001" cases true.
        TUserCardBookDao::destroyInstance();
        if (c.owned) own(c.owned);
        EXPECT_EQ(HideoutWork::isSelectableHideoutPrince(c.characterId), c.selectable);
    }
}

TEST_F(HideoutPrinceChoiceTest, TheListIsByCharacterIdAndSearchSettingsStartAtTheirDefaults) {
    std::vector<std::string> ids;
    for (const MHideoutPrince& row : HideoutWork::getHideoutPrinceList())
        ids.push_back(row.characterId);
    EXPECT_EQ(ids, (std::vector<std::string>{"c001", "c003"}));
    // The defaults have to be read before the save calls below. Each saved value differs from its
    // default, so a getter that ignored the stored value would fail.
    EXPECT_EQ(HideoutWork::getPrinceSearchName(), "");
    EXPECT_EQ(HideoutWork::getPrinceSearchSortTypeValue(), 0);
    EXPECT_TRUE(HideoutWork::getPrinceSearchOrderStateAsc());
    HideoutWork::savePrinceSearchName("Ai");
    HideoutWork::savePrinceSearchSortTypeValue(3);
    HideoutWork::savePrinceSearchOrderStateAsc(false);
    EXPECT_EQ(HideoutWork::getPrinceSearchName(), "Ai");
    EXPECT_EQ(HideoutWork::getPrinceSearchSortTypeValue(), 3);
    EXPECT_FALSE(HideoutWork::getPrinceSearchOrderStateAsc());
}

} // namespace
