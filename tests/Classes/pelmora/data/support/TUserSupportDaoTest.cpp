// The support deck rows: both readers (JSON tree and reply map), the written form, and the
// slot look-ups that find a prince by its card's attribute.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// The returned pointer owns the tree and frees it with cJSON_Delete; setup() is merely lent it
// through get(). Text that does not parse gives an empty pointer, because cJSON_Parse answers
// null.
Json parse(const char* text) {
    return Json(cJSON_Parse(text), &cJSON_Delete);
}

// Feeds the second reader: the same JSON text, but turned into a ValueMap first, so setup() takes
// its map overload instead of the tree one.
engine::ValueMap mapOf(const char* text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text);
}

// Flattens the list to its ids in list order, so one EXPECT_EQ checks length, order and the full
// 64-bit values together.
std::vector<std::int64_t> cards(const TUserSupport& s) {
    std::vector<std::int64_t> out;
    for (const auto& c : s.cardList)
        out.push_back(c.userCardId);
    return out;
}

// Same idea for the pieces. Order matters here because a piece is later picked by the position of
// its card.
std::vector<std::int64_t> pieces(const TUserSupport& s) {
    std::vector<std::int64_t> out;
    for (const auto& m : s.memoryPieceList)
        out.push_back(m.userMemoryPieceId);
    return out;
}

// One reply text and what must come out of it. An empty "pieces" demands an empty list, not a list
// of zero ids.
struct RowCase {
    const char* name;
    const char* row;
    std::int64_t accountId;
    std::vector<std::int64_t> cards;
    std::vector<std::int64_t> pieces;
};

TEST(TUserSupportDaoTest, ReplyRowsReadAsTheirTextWithSixtyFourBits) {
    // The large ids lie above 2^32 on purpose: 5000000001 cut to 32 bits would read as 705032705
    // and fail the comparison. A piece id of 0 still counts as an entry, so "0" gives {0} and not
    // {}.
    const RowCase cases[] = {
        {"number id",
         R"({"accountId":123456789012,"cardJson":{"l":[{"userCardId":5000000001}],"m":[{"userMemoryPieceId":7}]}})",
         123456789012,
         {5000000001},
         {7}},
        {"text id",
         R"({"accountId":"123456789012","cardJson":{"l":[{"userCardId":"5000000001"}],"m":[{"userMemoryPieceId":"0"}]}})",
         123456789012,
         {5000000001},
         {0}},
        {"l without m: no pieces",
         R"({"accountId":1,"cardJson":{"l":[{"userCardId":11},{"userCardId":12}]}})",
         1,
         {11, 12},
         {}},
        {"l with an empty m", R"({"accountId":1,"cardJson":{"l":[{"userCardId":11}],"m":[]}})", 1, {11}, {}},
        {"a shorter m",
         R"({"accountId":1,"cardJson":{"l":[{"userCardId":11},{"userCardId":12}],"m":[{"userMemoryPieceId":3}]}})",
         1,
         {11, 12},
         {3}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for each case, since setup() may leave a list as it was and an earlier case
        // would show through.
        TUserSupport row;
        row.setup(mapOf(c.row));
        EXPECT_EQ(row.accountId, c.accountId);
        EXPECT_EQ(cards(row), c.cards);
        EXPECT_EQ(pieces(row), c.pieces);
    }
    // A "cardJson" without "l" keeps what the row object held.
    TUserSupport kept;
    kept.setup(
        mapOf(R"({"accountId":2,"cardJson":{"l":[{"userCardId":21}],"m":[{"userMemoryPieceId":22}]}})"));
    // Neither list may change here: without "l" the "m" beside it is not read, so 22 stays and 99
    // is ignored.
    kept.setup(mapOf(R"({"cardJson":{"m":[{"userMemoryPieceId":99}]}})"));
    EXPECT_EQ(cards(kept), std::vector<std::int64_t>{21});
    EXPECT_EQ(pieces(kept), std::vector<std::int64_t>{22});
}

TEST(TUserSupportDaoTest, JsonTreeKeepsTextIdsWholeAndReadsMOnlyAfterL) {
    TUserSupport text;
    Json a = parse(
        R"({"accountId":"123456789012","cardJson":{"l":[{"userCardId":"5000000001"}],"m":[{"userMemoryPieceId":"8"}]}})");
    // The tree stays owned by the local; setup() copies what it needs into the row's own fields.
    text.setup(a.get());
    EXPECT_EQ(text.accountId, 123456789012);
    EXPECT_EQ(cards(text), std::vector<std::int64_t>{5000000001});
    EXPECT_EQ(pieces(text), std::vector<std::int64_t>{8});

    // A number is the tree reader's 32-bit value: only the text form keeps more.
    TUserSupport number;
    // cJSON keeps a number's integer form in an int, which twelve digits overflow. The check asks
    // just that the value differs, not what is left of it.
    Json b = parse(R"({"accountId":123456789012})");
    number.setup(b.get());
    EXPECT_NE(number.accountId, 123456789012);

    TUserSupport swapped;
    // Member order in the text counts for this reader: with "m" ahead of "l" the cards load but
    // the pieces stay empty.
    Json c = parse(R"({"accountId":3,"cardJson":{"m":[{"userMemoryPieceId":1}],"l":[{"userCardId":31}]}})");
    swapped.setup(c.get());
    EXPECT_EQ(cards(swapped), std::vector<std::int64_t>{31});
    EXPECT_TRUE(swapped.memoryPieceList.empty());

    TUserSupport untouched;
    untouched.accountId = 9;
    // The cast selects the tree overload. A null tree leaves the row alone, so the 9 set before
    // must survive.
    untouched.setup(static_cast<const cJSON*>(nullptr));
    EXPECT_EQ(untouched.accountId, 9);
}

TEST(TUserSupportDaoTest, WrittenRowReadsBackTheSame) {
    TUserSupport row;
    row.accountId = 123456789012;
    row.cardList.resize(2);
    row.cardList[0].userCardId = 5000000001;
    row.cardList[1].userCardId = 12;
    row.memoryPieceList.resize(1);
    // Two cards against one piece, and that piece with id 0: the written form must keep lists of
    // unequal length and must not drop a zero entry.
    row.memoryPieceList[0].userMemoryPieceId = 0;
    const engine::ValueMap written = row.toValueMap();
    // The account id is written as text because text is the form that both readers take back at
    // full width.
    EXPECT_EQ(written.at("accountId").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(written.at("accountId").asString(), "123456789012");
    TUserSupport back;
    back.setup(written);
    EXPECT_EQ(back.accountId, row.accountId);
    EXPECT_EQ(cards(back), cards(row));
    EXPECT_EQ(pieces(back), pieces(row));
}

TEST(TUserSupportDaoTest, TableKeepsTheFirstRowOfAnAccountAndAnswersCopies) {
    // Account 7 comes twice with different cards, and account 3 has no "cardJson" at all yet still
    // makes a row.
    Json rows = parse(R"([{"accountId":"7","cardJson":{"l":[{"userCardId":"1"}],"m":[]}},
                          {"accountId":"7","cardJson":{"l":[{"userCardId":"2"}],"m":[]}},
                          {"accountId":"3"}])");
    TUserSupportDao::getInstance()->resetEntities(rows.get(), true, true);
    const auto all = TUserSupportDao::selectAll();
    ASSERT_EQ(all.size(), 2u);
    // Rows come out in key order, not load order: 3 precedes 7 although it was read last. Card 1
    // in the row of account 7 shows that its second record was dropped.
    EXPECT_EQ(all[0].accountId, 3);
    EXPECT_EQ(cards(all[1]), std::vector<std::int64_t>{1});
    // An unknown account is answered with a default row, whose id is 0, or with an empty list;
    // neither look-up fails.
    EXPECT_EQ(TUserSupportDao::selectById(99).accountId, 0);
    EXPECT_TRUE(TUserSupportDao::selectDataByAccountId(99).empty());

    // Works on a copy: the stored row grows from one card to three when updateEntity() replaces it
    // under the same account id.
    TUserSupport longer = all[1];
    longer.cardList.resize(3);
    TUserSupportDao::updateEntity(longer);
    EXPECT_EQ(TUserSupportDao::selectById(7).cardList.size(), 3u);
    TUserSupportDao::deleteEntity(longer);
    EXPECT_FALSE(TUserSupportDao::isById(7));
    TUserSupportDao::deleteEntity(longer); // nothing there: nothing happens
    // Account 3 is still stored at this point, so the empty result comes from the reset itself,
    // which accepts a null tree.
    TUserSupportDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_TRUE(TUserSupportDao::selectAll().empty());
}

// Builds the chain that the look-ups follow: a support row lists user card ids, a user card names
// its master card, and the master card holds the attribute.
class SupportSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cards 101 (attribute 3), 102 (attribute 1), 103 (attribute 3 again); 104 is gone.
        const std::pair<std::int64_t, int> masters[] = {{1001, 3}, {1002, 1}, {1003, 3}};
        for (auto [cardId, attr] : masters) {
            MCard m;
            m.cardId = cardId;
            m.attr = attr;
            MCardDao::updateEntity(m);
            TUserCard c;
            // Ties the two id ranges together: master 1001 belongs to user card 101, 1002 to 102
            // and 1003 to 103.
            c.userCardId = cardId - 900;
            c.cardId = cardId;
            TUserCardDao::updateEntity(c);
        }
        TUserSupport row;
        row.accountId = 5;
        // The order is chosen so that position and attribute disagree: 102 with attribute 1 stands
        // first, and 101 comes before 103, which shares its attribute 3. No user card is stored
        // for 104.
        for (std::int64_t id : {102, 101, 103, 104}) {
            TUserSupportCard c;
            c.userCardId = id;
            row.cardList.push_back(c);
        }
        // Two pieces for four cards, so positions 2 and 3 have no piece to find.
        for (std::int64_t id : {201, 202}) {
            TUserSupportMemoryPiece m;
            m.userMemoryPieceId = id;
            row.memoryPieceList.push_back(m);
        }
        TUserSupportDao::updateEntity(row);
    }
};

TEST_F(SupportSlotTest, SlotIsTheAttributeNotThePosition) {
    // In the expected ids, -1 means that no listed card matched the slot, while 0 means that a
    // listed card matched but has no card data behind it.
    struct Case {
        int slot;
        int attr;
        std::int64_t cardId, userCardId;
        int pos;
        std::int64_t piece;
    };
    // Slot 3 traced: 102 has attribute 1 and is passed over, 101 has attribute 3 and stops the
    // search at position 1, and piece 1 is 202. Slot 6 is turned into attribute 0, so it behaves
    // like slot 0 and ends at 104 in position 3.
    const Case cases[] = {
        {1, 1, 1002, 102, 0, 201}, // first in the list
        {3, 3, 1001, 101, 1, 202}, // the nearer of two of one attribute
        {2, 2, -1, -1, 0, 201},    // empty: position 0, so the piece at the front
        {0, 0, 0, 104, 3, 0},      // attribute 0: only the card that is gone matches; past "m"
        {6, 0, 0, 104, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(TUserSupportDao::getSupportCardAttr(c.slot), c.attr);
        EXPECT_EQ(TUserSupportDao::getSupportCardId(c.slot), c.cardId);
        EXPECT_EQ(TUserSupportDao::getSupportUserCardId(c.slot), c.userCardId);
        EXPECT_EQ(TUserSupportDao::getSupportUserCardIdPos(c.slot), c.pos);
        // The piece is taken at the card's position in "m". Position 3 is past the two pieces and
        // gives 0, whereas an unmatched slot falls back to position 0 and gets 201.
        EXPECT_EQ(TUserSupportDao::getSupportCardIdMemoryPiece(c.slot, 5), c.piece);
    }
    EXPECT_EQ(TUserSupportDao::getSupportCardIdMemoryPiece(1, 6), 0); // no row for that account
}

} // namespace
