// The warehouse requests end to end: their bodies as the fixture server gets them, and
// their replies in the player's tables (a move's reply is authoritative for the princes of
// the moved kinds in the places it concerns).
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigWarehouse.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Fixture for the five warehouse requests, which are singletons working on shared player tables. A
// test seeds rows with card() and box(), sets the reply, sends, waits until idle and then reads
// the tables back. Both the tables and the request objects are reset between tests, because either
// would carry state over.
class ConfigWarehouseTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        clearTables();
        // The coin and box rows are keyed by this account, so it is read before a test seeds
        // anything.
        account = PlatformUtils::getAccountId<long long>();
    }
    void TearDown() override {
        // The requests point at the listener, a member of this fixture, so they let go of it
        // before it is destroyed.
        for (ConfigBase* c : std::vector<ConfigBase*>{
                 ConfigWarehouseExpand::getInstance(), ConfigWarehouseRename::getInstance(),
                 ConfigWarehousePutIn::getInstance(), ConfigWarehouseMove::getInstance(),
                 ConfigWarehouseTakeOut::getInstance()})
            c->setDelegate(nullptr);
        // A request object remembers values between calls, such as the flag behind getAnyMove(),
        // so the next test needs a new one.
        ConfigWarehouseExpand::destroyInstance();
        ConfigWarehouseRename::destroyInstance();
        ConfigWarehousePutIn::destroyInstance();
        ConfigWarehouseMove::destroyInstance();
        ConfigWarehouseTakeOut::destroyInstance();
        clearTables();
        GameRequestTest::TearDown();
    }
    static void clearTables() {
        TCoinDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // A prince in no box has no status row at all, so houseId 0 writes just the card. The cardId
    // is the kind that a reply's rules go by; the userCardId tells two princes of one kind apart.
    static TUserCard card(std::int64_t userCardId, std::int64_t cardId, int houseId = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        TUserCardDao::updateEntity(c);
        if (houseId) {
            TUserCardWarehouseStatus s;
            s.userCardId = userCardId;
            s.houseId = houseId;
            TUserCardWarehouseStatusDao::updateEntity(s);
        }
        return c;
    }
    void box(int houseId, const char* name) {
        TUserCardWarehouse b;
        b.accountId = account;
        b.houseId = houseId;
        b.houseName = name;
        TUserCardWarehouseDao::updateEntity(b);
    }
    // Folds a missing status row into 0, the counterpart of card() with houseId 0, so that "in no
    // box" can be compared as a number.
    static int houseOf(std::int64_t userCardId) {
        return TUserCardWarehouseStatusDao::isById(userCardId)
                   ? static_cast<int>(TUserCardWarehouseStatusDao::selectById(userCardId).houseId)
                   : 0;
    }
    long long account = 0;
    Listener listener;
};

// The balances and the box are judged apart from each other. The balances are stored when coin and
// fcoin are both there, the box when its houseId is there, and a status other than 0 stores
// neither. So the third reply, with coin 5 but no fcoin, leaves 100 and 50 in place and still adds
// box 2.
TEST_F(ConfigWarehouseTest, BuyingABoxStoresTheBalancesAndTheBoxOnlyFromACompleteReply) {
    const struct {
        const char* reply;
        long long coin, fCoin;
        bool box;
    } cases[] = {
        // A balance past 32 bits is kept at the limit.
        {R"({"status":0,"result":{"user":{"coin":5,"fcoin":3000000000,"houseId":2,"houseName":"B"}}})", 5,
         2147483647LL, true},
        {R"({"status":0,"result":{}})", 100, 50, false},
        // A missing balance must not become zero coins.
        {R"({"status":0,"result":{"user":{"coin":5,"houseId":2,"houseName":"B"}}})", 100, 50, true},
        {R"({"status":0,"result":{"user":{"coin":5,"fcoin":6}}})", 5, 6, false},
        {R"({"status":1,"result":{"user":{"coin":5,"fcoin":6,"houseId":2}}})", 100, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each case starts again from 100 and 50 and without a box, so an untouched balance can be
        // told from a stored one and no box is left from the case before.
        clearTables();
        TCoin before;
        before.accountId = account;
        before.coin = 100;
        before.fCoin = 50;
        TCoinDao::updateEntity(before);
        server->setReply("sales/shop/plus/warehouse", c.reply);
        ConfigWarehouseExpand* expand = ConfigWarehouseExpand::getInstance();
        expand->setDelegate(&listener);
        ASSERT_TRUE(expand->request());
        // request() returning true tells that the call was sent; the tables change when the reply
        // is handled, so they are read after this wait.
        waitIdle();
        EXPECT_EQ(lastApiPath(), "sales/shop/plus/warehouse");
        EXPECT_EQ(lastBody(), "{}");
        const TCoin& coin = TCoinDao::selectById(account);
        EXPECT_EQ(coin.coin, c.coin);
        EXPECT_EQ(coin.fCoin, c.fCoin);
        EXPECT_EQ(TUserCardWarehouseDao::isById(account, 2), c.box);
    }
}

TEST_F(ConfigWarehouseTest, ARenameStoresTheRequestedNameWhateverTheReplySays) {
    box(1, "old");
    // The reply names the box differently from both requests, so a name taken from the reply would
    // show in the row.
    server->setReply("card/warehouse/name", R"({"status":0,"result":{"houseName":"server"}})");
    ConfigWarehouseRename* rename = ConfigWarehouseRename::getInstance();
    rename->setDelegate(&listener);
    ASSERT_TRUE(rename->request(1, "old"));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"houseId":1,"houseName":"old"})"); // an unchanged name is still sent
    // A name outside ASCII has to reach the row unchanged as well.
    ASSERT_TRUE(rename->request(1, "新しい箱"));
    waitIdle();
    EXPECT_EQ(TUserCardWarehouseDao::selectById(account, 1).houseName, "新しい箱");
    EXPECT_EQ(listener.events.back(), "end card/warehouse/name");
    // A box that is not the player's is not created by a rename.
    ASSERT_TRUE(rename->request(9, "x"));
    waitIdle();
    EXPECT_FALSE(TUserCardWarehouseDao::isById(account, 9));
}

// The princes of the moved kinds, here cardId 10, are compared with the reply where they stand
// outside or in box 1. One missing from the card list is deleted; one in the card list without a
// status row ends up in no box, even if it was in the box before. The ids are past 32 bits, so a
// shortened id would match no row.
TEST_F(ConfigWarehouseTest, APutInReplyDecidesThePrincesOfTheMovedKindsOutsideAndInTheBox) {
    box(1, "A");
    const TUserCard a = card(5000000001LL, 10); // moved into box 1
    const TUserCard b = card(5000000002LL, 10); // same kind, listed but without a box row
    card(5000000003LL, 10);                     // same kind, left out of the reply: gone
    card(5000000004LL, 10, 1);                  // same kind in the box, its row left out
    card(5000000005LL, 20);                     // another kind: untouched
    server->setReply("card/warehouse/put/in", R"({"status":0,"result":{"isAnyMove":true,
        "updateTUserCardList":[{"userCardId":"5000000001","cardId":"10"},{"userCardId":"5000000002","cardId":"10"},
                               {"userCardId":"5000000004","cardId":"10"}],
        "updateTUserCardWarehouseStatusList":[{"userCardId":"5000000001","accountId":"1","houseId":1}]}})");
    ConfigWarehousePutIn* putIn = ConfigWarehousePutIn::getInstance();
    putIn->setDelegate(&listener);
    ASSERT_TRUE(putIn->request(TUserCardWarehouseDao::selectById(account, 1), {a, b}));
    waitIdle();
    // The house id travels as a number and the prince ids as text, in the order they were passed.
    EXPECT_EQ(lastBody(), R"({"houseId":1,"userCardIds":["5000000001","5000000002"]})");
    EXPECT_EQ(houseOf(a.userCardId), 1);
    EXPECT_TRUE(TUserCardDao::isById(b.userCardId));
    EXPECT_EQ(houseOf(b.userCardId), 0);
    EXPECT_FALSE(TUserCardDao::isById(5000000003LL));
    EXPECT_TRUE(TUserCardDao::isById(5000000004LL));
    // Prince 5000000004 started in box 1; being listed without a status row takes it out but keeps
    // the card.
    EXPECT_EQ(houseOf(5000000004LL), 0);
    EXPECT_TRUE(TUserCardDao::isById(5000000005LL));
    EXPECT_TRUE(putIn->getAnyMove());

    // A later reply without the flag keeps it; one without the card list changes no row.
    server->setReply("card/warehouse/put/in", R"({"status":0,"result":{}})");
    // An empty selection is still sent, with an empty list in the body.
    ASSERT_TRUE(putIn->request(TUserCardWarehouseDao::selectById(account, 1), {}));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"houseId":1,"userCardIds":[]})");
    EXPECT_TRUE(putIn->getAnyMove());
    EXPECT_EQ(houseOf(a.userCardId), 1);
}

// The same rule as for putting in, but the places compared are boxes 1 and 2. Princes 8 and 9 are
// both of kind 30 and both missing from the reply: 8 is in no box and stays, while 9 is in box 2
// and is deleted.
TEST_F(ConfigWarehouseTest, AMoveConcernsOnlyTheTwoBoxes) {
    box(1, "A");
    box(2, "B");
    const TUserCard moved = card(7, 30, 1);
    card(8, 30);    // same kind in no box: not the move's business
    card(9, 30, 2); // same kind in the target box, left out: gone
    server->setReply("card/warehouse/move", R"({"status":0,"result":{"isAnyMove":false,
        "updateTUserCardList":[{"userCardId":"7","cardId":"30"}],
        "updateTUserCardWarehouseStatusList":[{"userCardId":"7","accountId":"1","houseId":2}]}})");
    ConfigWarehouseMove* move = ConfigWarehouseMove::getInstance();
    move->setDelegate(&listener);
    ASSERT_TRUE(move->request(1, {moved}, 2));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"fromHouseId":1,"toHouseId":2,"userCardIds":["7"]})");
    EXPECT_EQ(houseOf(7), 2);
    EXPECT_TRUE(TUserCardDao::isById(8));
    EXPECT_FALSE(TUserCardDao::isById(9));
    // The status row goes together with the card, so no box keeps an entry for a prince that no
    // longer exists.
    EXPECT_FALSE(TUserCardWarehouseStatusDao::isById(9));
    // The flag is what the reply says and is not worked out from the rows: it is false here
    // although prince 7 changed boxes.
    EXPECT_FALSE(move->getAnyMove());

    // A failed reply changes nothing.
    server->setReply("card/warehouse/take/out", R"({"status":1,"result":{"updateTUserCardList":[]}})");
    ConfigWarehouseTakeOut* takeOut = ConfigWarehouseTakeOut::getInstance();
    takeOut->setDelegate(&listener);
    // The refused reply carries an empty card list. Read by the rule for putting in, it would
    // delete prince 7, so the status has to be looked at before the lists.
    ASSERT_TRUE(takeOut->request(TUserCardWarehouseDao::selectById(account, 2), {moved}));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"houseId":2,"userCardIds":["7"]})");
    EXPECT_EQ(houseOf(7), 2);
    EXPECT_TRUE(TUserCardDao::isById(8));
}

// A list of the wrong type must not be read as an empty one, since princes missing from the list
// are deleted. In the third reply the card list is good and names just prince 11, but the status
// list is text; using the card list alone would delete 12 and 13, so neither list is applied.
TEST_F(ConfigWarehouseTest, AListOfTheWrongTypeDeletesNoPrince) {
    box(1, "A");
    const char* replies[] = {
        R"({"status":0,"result":{"isAnyMove":true,"updateTUserCardList":null}})",
        R"({"status":0,"result":{"isAnyMove":true,"updateTUserCardList":{"userCardId":"11"}}})",
        R"({"status":0,"result":{"isAnyMove":true,"updateTUserCardList":[{"userCardId":"11","cardId":"40"}],
            "updateTUserCardWarehouseStatusList":"none"}})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        // The rows are built anew for each reply, so a prince lost to one reply cannot hide what
        // the next one does.
        clearTables();
        box(1, "A");
        const TUserCard moved = card(11, 40);
        card(12, 40);    // same kind in no box
        card(13, 40, 1); // same kind in the box
        server->setReply("card/warehouse/put/in", reply);
        ConfigWarehousePutIn* putIn = ConfigWarehousePutIn::getInstance();
        putIn->setDelegate(&listener);
        ASSERT_TRUE(putIn->request(TUserCardWarehouseDao::selectById(account, 1), {moved}));
        waitIdle();
        for (std::int64_t id : {11, 12, 13})
            EXPECT_TRUE(TUserCardDao::isById(id)) << id;
        EXPECT_EQ(houseOf(13), 1);
        // The flag is taken from the reply even though its lists are refused.
        EXPECT_TRUE(putIn->getAnyMove());
    }
}

} // namespace
