// The list columns of the player tables: a card's skills, the favourite-prince
// entries and a deck's prince and memory-piece slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/RecordValues.h"

namespace {

using cardtest::mapOf;
using cardtest::parse;

// The separator goes in only when something is already there: "" and "x" give "x", then "y" gives
// "x;y". An empty first part would leave no trace, but the entries joined here always hold at
// least one separator of their own.
std::string join(std::string a, const std::string& b, const char* sep) {
    return a.empty() ? b : a + sep + b;
}

// The six numbers follow the short keys i, a, u, s, l and d of the cell. A key that the cell lacks
// shows as 0, so {"d": 2} prints as 0,0,0,0,0,2.
std::string dump(const std::vector<TUserCardSkill>& skills) {
    std::string out;
    for (const auto& s : skills)
        out = join(out,
                   std::to_string(s.id) + "," + std::to_string(s.accountId) + "," +
                       std::to_string(s.userCardId) + "," + std::to_string(s.skillId) + "," +
                       std::to_string(s.skillLevel) + "," + std::to_string(s.skillDivision),
                   ";");
    return out;
}

// The parts come from the short keys n, i and c. The style id of an entry is not printed.
std::string dump(const std::vector<TUserFavoritePrinceCard>& entries) {
    std::string out;
    for (const auto& e : entries)
        out = join(out,
                   std::to_string(e.slotNo) + ":" + std::to_string(e.userCardId) + ":" +
                       std::to_string(e.cardId),
                   ";");
    return out;
}

// The bar is always written, so an empty deck prints as "|" and one with a single memory piece in
// slot 4 as "|4:0".
std::string dump(const TUserDeck& deck) {
    std::string cards, pieces;
    for (const auto& c : deck.deckCardList)
        cards = join(cards,
                     std::to_string(c.slotNo) + ":" + std::to_string(c.userCardId) + ":" +
                         std::to_string(c.leaderFlg),
                     ";");
    for (const auto& p : deck.deckMemoryPieceList)
        pieces = join(pieces, std::to_string(p.slotNo) + ":" + std::to_string(p.userMemoryPieceId), ";");
    return cards + "|" + pieces;
}

// The cell goes through the record's row reader, as a table load hands it over.
template <class Dao>
std::string readCell(const char* column, const std::string& cell,
                     std::function<std::string(const typename Dao::RecordType&)> show) {
    // A fresh record for each cell: a cell that cannot be read must leave the list empty, with
    // nothing from an earlier case in it.
    typename Dao::RecordType r;
    // The row reader expects an array of cells, so the single cell is wrapped in one. The parsed
    // JSON is held in a local because the reader gets only a pointer to it.
    cardtest::Json row = parse("[" + cell + "]");
    // The first argument lists the field index for each position of the row. With one index,
    // element 0 of the row goes to the named column.
    r.setupFromFieldArray({Dao::RecordType::schema().indexOf(column)}, row.get());
    return show(r);
}

// Each case turns its cell into text through its reader, so that skills, favourites and decks can
// share one test body and one form of expected result.
struct ListCase {
    const char* what;
    std::function<std::string(const std::string&)> read;
    const char* cell;
    const char* expected;
};

auto skills = [](const std::string& cell) {
    return readCell<TUserCardDao>("skillJson", cell, [](const TUserCard& c) { return dump(c.skillJson); });
};
auto favorites = [](const std::string& cell) {
    return readCell<TUserFavoritePrinceDao>("cardJson", cell,
                                            [](const TUserFavoritePrince& f) { return dump(f.cardJson); });
};
// The deck is printed as a whole, since this one column fills two lists: the prince slots from l
// and the memory pieces from m.
auto deck = [](const std::string& cell) {
    return readCell<TUserDeckDao>("cardJson", cell, [](const TUserDeck& d) { return dump(d); });
};

class ListCells : public ::testing::TestWithParam<ListCase> {};

// The expected text is a C string, but the other side is a std::string, so the contents are
// compared and not the pointers.
TEST_P(ListCells, ReadAsTheirOwnersSay) {
    const ListCase& c = GetParam();
    EXPECT_EQ(c.expected, c.read(c.cell)) << c.what;
}

// The three readers differ, and the cases pin that down. Skills take the first l only, and its
// children even when it is an object. Favourites also stop at the first l but want an array. Decks
// want an array too, yet add up every l, so two of them with slots 1 and 2 give "1:0:0;2:0:0|".
// Unknown keys such as x or q are passed over.
INSTANTIATE_TEST_SUITE_P(
    Cells, ListCells,
    ::testing::Values(
        ListCase{
            "skills in the order received", skills,
            R"({"l": [{"i": "5000000000", "a": "1", "u": "2", "s": "7", "l": 3, "d": 1}, {"d": 2, "x": 9}]})",
            "5000000000,1,2,7,3,1;0,0,0,0,0,2"},
        ListCase{"a null skill cell", skills, "null", ""},
        ListCase{"a text skill cell, even holding JSON", skills, R"("{\"l\": [{\"i\": 1}]}")", ""},
        ListCase{"an object without l", skills, R"({"m": [{"i": 1}]})", ""},
        ListCase{"only the first l is read", skills, R"({"l": [{"i": "1"}], "l": [{"i": "2"}]})",
                 "1,0,0,0,0,0"},
        // The children of the first "l" whatever its kind: an object's members are skills too.
        ListCase{"an l that is an object", skills, R"({"l": {"x": {"i": "1"}, "y": {"s": "7"}}})",
                 "1,0,0,0,0,0;0,0,0,7,0,0"},
        ListCase{"an l that is a number", skills, R"({"l": 5, "l": [{"i": "2"}]})", ""},
        ListCase{"an l that is text", skills, R"({"l": "ab"})", ""},
        ListCase{"an l that is null", skills, R"({"l": null})", ""},
        ListCase{"elements that are no objects give empty skills", skills, R"({"l": [3, "x", null]})",
                 "0,0,0,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0"},
        // A 64-bit id sent as a number keeps its value instead of being cut to 32 bits.
        ListCase{"an id given as a number", skills, R"({"l": [{"i": 5000000000}]})", "5000000000,0,0,0,0,0"},
        ListCase{"favourites keep their order", favorites,
                 R"({"l": [{"n": 2, "i": "1234567890123", "c": "1001"}, {"n": 1, "i": "5", "c": 6}]})",
                 "2:1234567890123:1001;1:5:6"},
        ListCase{"favourites without l", favorites, R"({"x": []})", ""},
        ListCase{"favourites under an l that is no array", favorites, R"({"l": {"x": {"n": 1}}})", ""},
        ListCase{"only the first favourite l", favorites, R"({"l": [{"n": 1}], "l": [{"n": 2}]})", "1:0:0"},
        ListCase{
            "deck slots as received, nothing sorted", deck,
            R"({"l": [{"n": 2, "i": "22", "l": 0}, {"n": 1, "i": "1234567890123", "l": 1}], "m": [{"n": 1, "i": "9"}]})",
            "2:22:0;1:1234567890123:1|1:9"},
        // Deck slot ids sent as numbers keep their 64 bits too.
        ListCase{"deck slot ids given as numbers", deck,
                 R"({"l": [{"n": 1, "i": 5000000000}], "m": [{"n": 1, "i": 6000000000}]})",
                 "1:5000000000:0|1:6000000000"},
        ListCase{"a deck with only memory pieces", deck, R"({"m": [{"n": 1, "i": "9"}, {"n": 3, "i": "8"}]})",
                 "|1:9;3:8"},
        ListCase{"every l of a deck is read", deck, R"({"l": [{"n": 1}], "m": [], "l": [{"n": 2}]})",
                 "1:0:0;2:0:0|"},
        ListCase{"a deck cell that is text", deck, R"("l")", "|"},
        ListCase{"a deck l that is no array", deck, R"({"l": {"n": 1}, "m": [{"n": 4, "q": 1}]})", "|4:0"}));

// Each call must start its lists afresh. For a deck this has to happen per call and not per l,
// because several l lists in one cell add up.
TEST(CardListColumns, ReadingTheSameObjectTwiceDoesNotDoubleTheLists) {
    cardtest::Json cell = parse(R"({"l": [{"n": 1, "i": "1"}], "m": [{"n": 1, "i": "2"}]})");
    TUserDeck d;
    d.setCardJson(cell.get());
    d.setCardJson(cell.get());
    EXPECT_EQ("1:1:0|1:2", dump(d));
    TUserCard c;
    cardtest::Json skillsCell = parse(R"({"l": [{"i": "1"}]})");
    c.setSkillJson(skillsCell.get());
    c.setSkillJson(skillsCell.get());
    EXPECT_EQ(1u, c.skillJson.size());
}

// What counts is whether the map really brings a list. A missing column, an empty map and a text
// all leave the two skills alone, while an empty l is a list and removes them.
TEST(CardListColumns, CardMapKeepsItsSkillsUnlessTheMapListsThem) {
    TUserCard card;
    cardtest::Json cell = parse(R"({"l": [{"i": "1", "s": "7"}, {"i": "2", "s": "8"}]})");
    card.setSkillJson(cell.get());

    for (const char* kept : {R"({"cardLevel": 5})", R"({"skillJson": {}})", R"({"skillJson": "x"})"}) {
        // Each map is applied to its own copy, so a case that lost the skills could not affect the
        // next.
        TUserCard copy = card;
        copy.setup(mapOf(kept));
        EXPECT_EQ(2u, copy.skillJson.size()) << kept;
    }
    TUserCard emptied = card;
    emptied.setup(mapOf(R"({"skillJson": {"l": []}})"));
    EXPECT_TRUE(emptied.skillJson.empty());
    // The id is close to the top of the signed 64-bit range and must come through digit by digit.
    // The 5 in the list is no object, yet it still takes a place, as a skill of zeros.
    TUserCard replaced = card;
    replaced.setup(mapOf(R"({"skillJson": {"l": [{"i": "9000000000000000001", "l": 4, "d": 3}, 5]}})"));
    EXPECT_EQ("9000000000000000001,0,0,0,4,3;0,0,0,0,0,0", dump(replaced.skillJson));
}

// A stored card takes the given row's whole skill list: a later row of the same card with fewer
// skills leaves none of the earlier ones, and the caller's copy stays its own.
TEST(CardListColumns, StoringACardCopiesItsWholeSkillList) {
    TUserCard card;
    card.userCardId = 5000000000001LL;
    cardtest::Json two = parse(R"({"l": [{"i": "1", "s": "7"}, {"i": "2", "s": "8"}]})");
    card.setSkillJson(two.get());
    // The table has no such card yet, so this update adds it; the second one below meets the
    // stored row.
    TUserCardDao::updateEntity(card);
    // If the stored card shared its list with this one, the clear would empty it and the next
    // check would find no skills.
    card.skillJson.clear();
    EXPECT_EQ("1,0,0,7,0,0;2,0,0,8,0,0", dump(TUserCardDao::selectById(5000000000001LL).skillJson));

    cardtest::Json one = parse(R"({"l": [{"i": "3", "s": "9"}]})");
    card.setSkillJson(one.get());
    TUserCardDao::updateEntity(card);
    // The list went from skills 1 and 2 to skill 3 alone. Copying entry by entry over the old list
    // would have left skill 2 at the end.
    EXPECT_EQ("3,0,0,9,0,0", dump(TUserCardDao::selectById(5000000000001LL).skillJson));
    // The table outlives this test, so the card is removed before another test counts or loads
    // cards.
    cardtest::clear<TUserCardDao>();
}

TEST(CardListColumns, MapsWrittenAndReadBackRestoreEveryColumnAndEntry) {
    TUserCard card;
    // This is 2^53 + 1, the first whole number a double cannot hold: a detour through a double
    // would give ...992.
    card.userCardId = 9007199254740993LL;
    card.cardId = 1001;
    card.cardCount = 3;
    card.protectionExists = CARD_PROTECTION_LOCKED;
    cardtest::Json cell =
        parse(R"({"l": [{"i": "5000000000", "a": "1", "u": "2", "s": "7", "l": 3, "d": 1}, {"i": "6"}]})");
    card.setSkillJson(cell.get());
    engine::ValueMap written = card.toValueMap();
    // The count is fixed, so a column added to or dropped from the card's map has to be matched
    // here.
    EXPECT_EQ(21u, written.size());
    EXPECT_EQ(engine::Value("9007199254740993"), written.at("userCardId"));
    // The skills are written in the shape they are read from: a map with the single key l, holding
    // a list of maps with the short keys. This is why setup can take the map back.
    const engine::ValueMap& skillMap = written.at("skillJson").asValueMap();
    ASSERT_EQ(1u, skillMap.size());
    EXPECT_EQ(engine::Value("5000000000"), skillMap.at("l").asValueVector().at(0).asValueMap().at("i"));
    TUserCard back;
    back.setup(written);
    EXPECT_TRUE(recordvalues::same(card, back));

    TUserFavoritePrince fav;
    fav.accountId = 77;
    fav.seqNo = 2;
    fav.themeName = "tea";
    cardtest::Json favCell = parse(R"({"l": [{"n": 1, "i": "1234567890123", "c": "1001"}]})");
    fav.setCardJson(favCell.get());
    fav.cardJson[0].princeStyleId = 55; // not part of the compact form
    engine::ValueMap favMap = fav.toValueMap();
    EXPECT_EQ(engine::Value("1234567890123"),
              favMap.at("cardJson").asValueMap().at("l").asValueVector()[0].asValueMap().at("i"));
    TUserFavoritePrince favBack;
    favBack.setup(favMap);
    // The style id 55 was never written to the map, so the record read back has 0. The original is
    // set to the same before the two are compared.
    fav.cardJson[0].princeStyleId = 0;
    EXPECT_TRUE(recordvalues::same(fav, favBack));
    // A map without l brings no list, so the one entry restored above stays.
    favBack.setup(mapOf(R"({"cardJson": {}})"));
    EXPECT_EQ(1u, favBack.cardJson.size());

    TUserDeck d;
    d.accountId = 9007199254740993LL;
    d.deckNo = 3;
    d.deckName = "main";
    d.mainDeckFlg = 1;
    // The slots stand as 2 and then 1, so the round trip would also show a list that got sorted on
    // the way.
    cardtest::Json deckCell = parse(
        R"({"l": [{"n": 2, "i": "20", "l": 0}, {"n": 1, "i": "10", "l": 1}], "m": [{"n": 1, "i": "30"}]})");
    d.setCardJson(deckCell.get());
    TUserDeck deckBack;
    deckBack.setup(d.toValueMap());
    EXPECT_TRUE(recordvalues::same(d, deckBack));

    // A map with prince slots only replaces those and keeps the memory pieces.
    deckBack.setup(mapOf(R"({"cardJson": {"l": [{"n": 1, "i": "11", "l": 1}]}})"));
    // The slots 2:20:0 and 1:10:1 have given way to the single new one, and piece 30 is still in
    // its slot.
    EXPECT_EQ("1:11:1|1:30", dump(deckBack));
}

TEST(CardListColumns, DeckRowsLoadWholeAndAbsentDecksReadEmpty) {
    // The first two records share the key (77, 1), so the one named "dup" is dropped and two decks
    // remain. The main-deck flag comes both as text and as a plain number.
    const char* table = R"({"meta": ["accountId", "deckNo", "deckName", "mainDeckFlg", "cardJson"],
        "records": [["77", 1, "a", "1", {"l": [{"n": 1, "i": "5", "l": 1}]}],
                    ["77", 1, "dup", "0", null],
                    ["77", 2, "b", 0, {"m": [{"n": 1, "i": "6"}]}]]})";
    cardtest::load<TUserDeckDao>(table, true, false);
    ASSERT_EQ(2, TUserDeckDao::countAll());
    EXPECT_EQ("a", TUserDeckDao::selectById(77, 1).deckName);
    EXPECT_EQ(0, TUserDeckDao::selectById(77, 2).mainDeckFlg);
    const TUserDeck& absent = TUserDeckDao::selectById(77, 3);
    // The address is compared because a missing deck is answered with the shared null object
    // itself, not with an empty copy.
    EXPECT_EQ(&TUserDeckDao::NullObject, &absent);
    EXPECT_EQ("|", dump(absent));

    // Whatever the flags, a new table replaces the decks whole: a deck it lacks is gone.
    const char* later = R"({"meta": ["accountId", "deckNo", "deckName"], "records": [["77", 2, "b2"]]})";
    for (const auto& [update, remove] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(std::to_string(update) + std::to_string(remove));
        // The first load uses the same flags on each turn, so only the second one shows what the
        // flags do. Without it, the later turns would start from a table that already lacks deck
        // 1.
        cardtest::load<TUserDeckDao>(table, true, false);
        cardtest::load<TUserDeckDao>(later, update, remove);
        EXPECT_EQ(1, TUserDeckDao::countAll());
        EXPECT_FALSE(TUserDeckDao::isById(77, 1));
        EXPECT_EQ("b2", TUserDeckDao::selectById(77, 2).deckName);
    }
    cardtest::clear<TUserDeckDao>();
}

} // namespace
