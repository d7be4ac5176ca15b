// The deck save end to end: the two body forms as the fixture server gets them, and the
// one-shot callback.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigDeckUpdate.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// The name is built from the number, so deck 2 is called "deck2", which the expected bodies rely
// on. The account id is not set here; a test that needs the deck to be the player's sets it
// itself.
TUserDeck deck(int no, int mainFlag, std::vector<TUserDeckCard> cards,
               std::vector<TUserDeckMemoryPiece> pieces) {
    TUserDeck d;
    d.deckNo = no;
    d.deckName = "deck" + std::to_string(no);
    d.mainDeckFlg = mainFlag;
    d.deckCardList = std::move(cards);
    d.deckMemoryPieceList = std::move(pieces);
    return d;
}

// The slot number is what ties a prince to the memory piece made by piece() with the same number.
TUserDeckCard slot(int no, std::int64_t userCardId) {
    TUserDeckCard c;
    c.slotNo = no;
    c.userCardId = userCardId;
    return c;
}

TUserDeckMemoryPiece piece(int no, std::int64_t id) {
    TUserDeckMemoryPiece p;
    p.slotNo = no;
    p.userMemoryPieceId = id;
    return p;
}

class ConfigDeckUpdateTest : public GameRequestTest {
protected:
    // The deck table is shared by all tests, so it is emptied both before and after each one; a
    // main deck left behind would change the "mainDeckId" of the next save. The reply set here is
    // the default that a test may replace.
    void SetUp() override {
        GameRequestTest::SetUp();
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    }
    // Gives back the reference from new for every object that make() handed out.
    void TearDown() override {
        for (ConfigDeckUpdate* c : made)
            c->release();
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        GameRequestTest::TearDown();
    }
    // Builds a save that is ready to go but sends nothing; the request leaves when the caller sets
    // the edit type. The fixture keeps ownership, so callers must not release the result.
    ConfigDeckUpdate* make(std::vector<TUserDeck> decks, int editDeckNo) {
        auto* c = new ConfigDeckUpdate();
        made.push_back(c);
        c->setDelegate(&listener);
        c->setUserDeckList(decks);
        c->editDeckNo = editDeckNo;
        return c;
    }
    std::vector<ConfigDeckUpdate*> made;
    Listener listener;
};

// 64-bit ids go as decimal strings; a prince without a memory piece of its slot number gets
// "0"; a memory piece whose slot has no prince is not sent.
const char* const kDeck2 =
    R"({"deckId":2,"deckName":"deck2","memberList":[{"userCardId":"5000000001","userMemoryPieceId":"7000000001"},)"
    R"({"userCardId":"5000000002","userMemoryPieceId":"0"}]})";

// A normal save sends at most one deck, the first, and only if its number equals editDeckNo. The
// main deck number comes from that first deck if it is flagged as main, otherwise from the stored
// main deck.
TEST_F(ConfigDeckUpdateTest, ANormalSaveSendsTheFirstDeckOnlyWhenItIsTheEditedOne) {
    TUserDeck stored = deck(3, 1, {}, {});
    stored.accountId = PlatformUtils::getAccountId<long long>();
    TUserDeckDao::updateEntity(stored); // the player's main deck on record
    // The pieces are listed out of order on purpose: they are matched by slot number, not by
    // position. Piece 7000000001 goes to the prince in slot 1, slot 2 gets "0", and the piece in
    // slot 5 is dropped.
    const TUserDeck edited = deck(2, 0, {slot(1, 5000000001LL), slot(2, 5000000002LL)},
                                  {piece(5, 7000000009LL), piece(1, 7000000001LL)});
    // The stored main deck is 3. Deck 2 is not a main deck, so the first two cases send 3. In the
    // third, deck 4 is main and wins over the stored 3, and deck 2 behind it is not sent. With no
    // deck at all the number is 0, even though 3 is stored.
    const struct {
        std::vector<TUserDeck> decks;
        int editDeckNo;
        std::string body;
    } cases[] = {
        {{edited}, 2, std::string(R"({"deckList":[)") + kDeck2 + R"(],"mainDeckId":3})"},
        {{edited}, 0, R"({"deckList":[],"mainDeckId":3})"}, // the main deck number alone
        {{deck(4, 1, {}, {}), edited},
         4,
         R"({"deckList":[{"deckId":4,"deckName":"deck4","memberList":[]}],"mainDeckId":4})"},
        {{}, 2, R"({"deckList":[],"mainDeckId":0})"},
    };
    for (const auto& c : cases) {
        // Setting the edit type is what sends the request, so the deck list and editDeckNo must be
        // in place before it.
        ASSERT_TRUE(make(c.decks, c.editDeckNo)->setEditType(ConfigDeckUpdate::Normal));
        waitIdle();
        EXPECT_EQ(lastApiPath(), "card/deck/exec");
        EXPECT_EQ(lastBody(), c.body);
    }
    EXPECT_EQ(listener.events.back(), "end card/deck/exec");

    // No stored deck is the main one: a non-main deck's save names none.
    TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    ASSERT_TRUE(make({deck(2, 0, {}, {})}, 2)->setEditType(ConfigDeckUpdate::Normal));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"deckList":[{"deckId":2,"deckName":"deck2","memberList":[]}],"mainDeckId":0})");
}

// An at-once save sends the whole list whatever editDeckNo is. Decks 1 and 2 are both flagged as
// main here and the later one wins, giving 2. The stored main deck 9 is never used: with no
// flagged deck in the list the number is 0.
TEST_F(ConfigDeckUpdateTest, AnAtOnceSaveSendsEveryDeckAndTheLastMainOneIgnoringStoredDecks) {
    TUserDeck stored = deck(9, 1, {}, {});
    TUserDeckDao::updateEntity(stored);
    const TUserDeck second =
        deck(2, 1, {slot(1, 5000000001LL), slot(2, 5000000002LL)}, {piece(1, 7000000001LL)});
    ASSERT_TRUE(make({deck(1, 1, {}, {}), second}, -1)->setEditType(ConfigDeckUpdate::EditAtOnce));
    waitIdle();
    EXPECT_EQ(lastBody(), std::string(R"({"deckList":[{"deckId":1,"deckName":"deck1","memberList":[]},)") +
                              kDeck2 + R"(],"mainDeckId":2})");
    ASSERT_TRUE(make({deck(1, 0, {}, {})}, -1)->setEditType(ConfigDeckUpdate::EditAtOnce));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"deckList":[{"deckId":1,"deckName":"deck1","memberList":[]}],"mainDeckId":0})");
    ASSERT_TRUE(make({}, -1)->setEditType(ConfigDeckUpdate::EditAtOnce));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"deckList":[],"mainDeckId":0})");
}

// The same object is sent three times: the failed reply leaves the callback in place, the first
// success runs it and uses it up, and the second success finds none.
TEST_F(ConfigDeckUpdateTest, TheCallbackRunsOnceAndOnlyForASuccessfulReply) {
    int calls = 0;
    ConfigDeckUpdate* save = make({deck(1, 1, {}, {})}, 1);
    // The lambda holds a reference to the local counter, which works because each reply is handled
    // inside waitIdle(), while the test is still running.
    save->setCallback([&](const engine::ValueMap& reply) {
        ++calls;
        EXPECT_TRUE(reply.count("result"));
    });
    server->setReply("card/deck/exec", R"({"status":4,"result":{}})");
    ASSERT_TRUE(save->setEditType(ConfigDeckUpdate::Normal));
    waitIdle();
    EXPECT_EQ(calls, 0);
    server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(save->setEditType(ConfigDeckUpdate::Normal));
        waitIdle();
    }
    EXPECT_EQ(calls, 1);
}

} // namespace
