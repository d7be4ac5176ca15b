// The hand-written queries: evolution searches and the warehouse joins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace {

using cardtest::load;

// Joins the ids with single spaces in the vector's own order and does not sort, so a comparison
// with a literal checks the order as well as the set. An empty vector gives "".
std::string ids(const std::vector<TUserCard>& cards) {
    std::string out;
    for (const auto& c : cards)
        out += (out.empty() ? "" : " ") + std::to_string(c.userCardId);
    return out;
}

// Starts each test with five owned cards and one warehouse but no status rows; a test adds those
// with store().
class WarehouseQueries : public ::testing::Test {
protected:
    // The card rows are loaded as 5, 1, 2, 3, 4, so an ascending result cannot come from load
    // order. Only card 1 has a skillJson entry, which the copy test looks for.
    void SetUp() override {
        // Cards 1..5: 1 and 2 copies of card 100, 3 of 200, 4 of 300, 5 of 100.
        load<TUserCardDao>(R"({"meta": ["userCardId", "cardId", "skillJson"], "records": [
            ["5", "100", null], ["1", "100", {"l": [{"i": "1"}]}], ["2", "100", null], ["3", "200", null],
            ["4", "300", null]]})");
        load<TUserCardWarehouseDao>(
            R"({"meta": ["accountId", "houseId", "houseName"], "records": [["7", 1, "box"]]})");
    }
    // Covers the status table as well, which SetUp leaves alone but tests fill through store() and
    // updateEntity.
    void TearDown() override {
        cardtest::clear<TUserCardDao>();
        cardtest::clear<TUserCardWarehouseDao>();
        cardtest::clear<TUserCardWarehouseStatusDao>();
    }
    // Takes the JSON rows without the enclosing brackets, each as userCardId, accountId, houseId.
    static void store(const char* rows) {
        load<TUserCardWarehouseStatusDao>(
            std::string(R"({"meta": ["userCardId", "accountId", "houseId"], "records": [)") + rows + "]}");
    }
};

// Being in a warehouse depends on status rows alone: warehouse 1 exists here, yet it holds nothing
// and all five cards count as outside.
TEST_F(WarehouseQueries, WithoutStatusRowsEveryCardIsInTheCardBox) {
    EXPECT_EQ("1 2 3 4 5", ids(TUserCardCustomDao::selectOutOfWarehouse()));
    EXPECT_EQ("", ids(TUserCardCustomDao::selectByWarehouseId(1)));
    EXPECT_EQ("", ids(TUserCardCustomDao::selectWarehouseByCardIds(1, {100})));
}

// run is a plain function pointer, so the lambdas below must capture nothing. The query runs in
// the test body, after the tables are filled.
struct QueryCase {
    const char* what;
    std::vector<TUserCard> (*run)();
    const char* expected;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class WarehouseQueryCases : public WarehouseQueries, public ::testing::WithParamInterface<QueryCase> {};

// Cards 2, 3 and 5 have a status row, so the box is 1 and 4. Card 3 stays out of the box even
// though warehouse 9 is not in the warehouse table.
TEST_P(WarehouseQueryCases, ListOwnedCardsInAscendingUserCardId) {
    // Card 2 and 5 in warehouse 1, card 3 in warehouse 9 (no such warehouse), a card
    // no longer owned (8) in warehouse 1.
    store(R"([5, 7, 1], [8, 7, 1], [2, 7, 1], [3, 7, 9])");
    const QueryCase& c = GetParam();
    EXPECT_EQ(c.expected, ids(c.run())) << c.what;
}

// The large house id is 2^32 + 1. Cut to 32 bits it would become 1 and wrongly list "2 5".
INSTANTIATE_TEST_SUITE_P(
    Queries, WarehouseQueryCases,
    ::testing::Values(
        QueryCase{"one warehouse, the unowned card skipped",
                  [] { return TUserCardCustomDao::selectByWarehouseId(1); }, "2 5"},
        QueryCase{"a warehouse that only a status row names",
                  [] { return TUserCardCustomDao::selectByWarehouseId(9); }, "3"},
        QueryCase{"a house id no row carries", [] { return TUserCardCustomDao::selectByWarehouseId(2); }, ""},
        QueryCase{"a house id beyond 32 bits",
                  [] { return TUserCardCustomDao::selectByWarehouseId(4294967297LL); }, ""},
        QueryCase{"warehouse cards by card id, an id given twice",
                  [] {
                      // Card 100 is owned as 1, 2 and 5, and 1 has no status row, which leaves 2
                      // and 5. The repeated 100 must not list them twice, and 999 matches nothing.
                      return TUserCardCustomDao::selectWarehouseByCardIds(1, {100, 999, 100});
                  },
                  "2 5"},
        QueryCase{"warehouse cards by no card ids",
                  [] { return TUserCardCustomDao::selectWarehouseByCardIds(1, {}); }, ""},
        QueryCase{"the card box", [] { return TUserCardCustomDao::selectOutOfWarehouse(); }, "1 4"},
        QueryCase{"the card box by card id",
                  [] { return TUserCardCustomDao::selectOutOfWarehouseByCardId(100); }, "1"},
        QueryCase{"the card box by card ids",
                  [] {
                      // Names 300 before 100, yet card 1 (of 100) comes before card 4 (of 300):
                      // the order follows userCardId, not the arguments.
                      return TUserCardCustomDao::selectOutOfWarehouseByCardIds({300, 100, 300});
                  },
                  "1 4"},
        QueryCase{"the card box by no card ids",
                  [] { return TUserCardCustomDao::selectOutOfWarehouseByCardIds({}); }, ""}));

TEST_F(WarehouseQueries, ResultsAreCopiesThatFollowLaterChanges) {
    std::vector<TUserCard> box = TUserCardCustomDao::selectOutOfWarehouse();
    // The front card is 1, the one with a skill entry, so this shows that the list column is
    // copied along with the numbers.
    ASSERT_EQ(1u, box.front().skillJson.size());

    TUserCardWarehouseStatus put;
    put.userCardId = 1;
    put.accountId = 7;
    put.houseId = 1;
    // Gives card 1 a status row, which moves it from the box into warehouse 1.
    TUserCardWarehouseStatusDao::updateEntity(put);
    auto view = TUserCardWarehouseStatusCustomDao::selectByWarehouseId(1);
    EXPECT_EQ(1u, view.count());
    EXPECT_EQ("2 3 4 5", ids(TUserCardCustomDao::selectOutOfWarehouse()));
    EXPECT_EQ(1u, TUserCardCustomDao::selectByWarehouseId(1).front().skillJson.size());

    // The view reads the table when iterated, so it sees rows added after it was made.
    put.userCardId = 0;
    // No owned card has id 0, but the view counts status rows rather than joined cards, so its
    // count still rises to 2.
    TUserCardWarehouseStatusDao::updateEntity(put);
    EXPECT_EQ(2u, view.count());
    // put still carries id 0 here; it must be set back to 1 before the second delete can reach
    // card 1's row.
    TUserCardWarehouseStatusDao::deleteEntity(put);
    put.userCardId = 1;
    TUserCardWarehouseStatusDao::deleteEntity(put);
    EXPECT_EQ(0u, view.count());
    EXPECT_EQ("1 2 3 4 5", ids(TUserCardCustomDao::selectOutOfWarehouse()));
    // The copy taken earlier is untouched by the table.
    EXPECT_EQ(5u, box.size());

    // A reload without the card's row puts it back in the box, whatever the flags.
    store("[2, 7, 1], [3, 7, 1]");
    // Only card 3 has a row in this load. Had the update flag merged it into the stored rows, card
    // 2 would have stayed in its warehouse.
    load<TUserCardWarehouseStatusDao>(R"({"meta": ["userCardId", "houseId"], "records": [[3, 1]]})", true,
                                      false);
    EXPECT_EQ("1 2 4 5", ids(TUserCardCustomDao::selectOutOfWarehouse()));
}

TEST(EvolutionQueries, SearchByCardEvolvedCardAndForm) {
    load<MCardEvolutionDao>(R"({"meta": ["cardId", "characterType", "evoAfterCardId"],
        "records": [[7, "2", 72], [7, "1", 71], [6, "4", 7], [71, "4", 714]]})");
    auto collect = [](const MCardEvolutionCustomDao::View& v) {
        std::string out;
        for (const MCardEvolution& r : v)
            out += (out.empty() ? "" : " ") + std::to_string(r.evoAfterCardId);
        return out;
    };
    // The row for 72 is loaded first, but the view follows the key, where characterType 1 comes
    // before 2.
    EXPECT_EQ("71 72", collect(MCardEvolutionCustomDao::selectByCardId(7)));
    // Searches backwards, by result: the row of card 6 evolves into 7, and no row leads to 8.
    EXPECT_EQ("7", collect(MCardEvolutionCustomDao::selectByEvolutionedCardId(7)));
    EXPECT_EQ("", collect(MCardEvolutionCustomDao::selectByEvolutionedCardId(8)));
    EXPECT_EQ("72", collect(MCardEvolutionCustomDao::selectByCharacterType(7, CharacterType::Moon)));
    EXPECT_EQ(0u, MCardEvolutionCustomDao::selectByCharacterType(7, CharacterType::Star).count());
    // A filter on a view gives another view that can be walked the same way; of the two rows of
    // card 7 it leaves the one for Sun.
    auto narrowed = MCardEvolutionCustomDao::selectByCardId(7).filter(
        [](const MCardEvolution& r) { return r.characterType == CharacterType::Sun; });
    EXPECT_EQ("71", collect(narrowed));

    load<MEvolutionSacrificeDao>(
        R"({"meta": ["cardId", "characterType", "seq", "sacrificeCardId", "sacrificeCount"],
        "records": [[7, "1", 2, 500, 1], [7, "1", 1, 500, 2], [7, "2", 1, 500, 9]]})");
    // Copies the rows into a vector so they can be indexed. They arrive by seq although seq 2 was
    // loaded first, and the counts add up to 2 + 1 = 3; the Moon row would add 9.
    std::vector<MEvolutionSacrifice> materials =
        MEvolutionSacrificeCustomDao::selectEvolutionSacrifice(7, CharacterType::Sun).collectTo();
    ASSERT_EQ(2u, materials.size());
    EXPECT_EQ(1, materials[0].seq);
    EXPECT_EQ(3, materials[0].sacrificeCount + materials[1].sacrificeCount);

    cardtest::clear<MCardEvolutionDao>();
    cardtest::clear<MEvolutionSacrificeDao>();
}

} // namespace
