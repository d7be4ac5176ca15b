// The farewell request: its body in ascending user card id with decimal text, and its
// reply in the card, outfit, account and item tables.
#include "Classes/pelmora/Config/ConfigPrinceGoodbye.h"

#include <string>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Sends a farewell request for three chosen princes to a scripted server and compares the body
// sent and the tables left afterwards. SetUp stores the account, cards and outfit, send() queues a
// reply, chooses the princes and waits for the answer, and the tests then read the tables. The
// reply reaches the code through those tables, so the starting rows matter: an expected value
// means something only because it differs from, or equals, what SetUp wrote.
constexpr std::int64_t kAccount = 100001; // the fixture's account

class ConfigPrinceGoodbyeTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        TAccount account;
        account.accountId = kAccount;
        account.gold = 500;
        TAccountDao::updateEntity(account);
        // Stored out of order on purpose, with two copies of each prince. Only prince 3 wears
        // outfit 70001, which matches ownUserCardId 3 in the outfit row below.
        for (std::int64_t id : {3LL, 1LL, 2LL}) {
            TUserCard c;
            c.userCardId = id;
            c.cardId = 10031;
            c.cardCount = 2;
            c.princeStyleId = id == 3 ? 70001 : 0;
            TUserCardDao::updateEntity(c);
        }
        TUserPrinceStyle style;
        style.accountId = kAccount;
        style.princeStyleId = 70001;
        style.status = 3;
        style.ownUserCardId = 3;
        TUserPrinceStyleDao::updateEntity(style);
        request = ConfigPrinceGoodbye::create();
        // Holds a reference for the whole test, since the tests still read the request's selection
        // after the answer; TearDown gives it back.
        request->retain();
        request->setDelegate(&listener);
    }
    void TearDown() override {
        request->release();
        GameRequestTest::TearDown();
    }
    void send(const char* reply) {
        server->setReply("card/sale/exec", reply);
        // Chosen as 3, 1, 2 so that ascending order in the body cannot come from the selection
        // order. Prince 1 gives both copies, princes 2 and 3 give one of their two.
        request->setSelectedCards({{3, 1}, {1, 2}, {2, 1}});
        ASSERT_TRUE(request->sendTo(ConfigPrinceGoodbye::RequestTag, false, false));
        waitIdle();
    }
    ConfigPrinceGoodbye* request = nullptr;
    Listener listener;
};

TEST_F(ConfigPrinceGoodbyeTest, TheBodyListsEachPrinceOnceInAscendingOrder) {
    send(R"({"status":0,"result":{}})");
    EXPECT_EQ(lastBody(), R"({"saleCardList":[{"count":"2","userCardId":"1"},{"count":"1","userCardId":"2"},)"
                          R"({"count":"1","userCardId":"3"}]})");
    // An empty result changes nothing and keeps the selection.
    EXPECT_EQ(TUserCardDao::countAll(), 3);
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 500);
    EXPECT_EQ(testsupport::TestAccess::selectedCardsOf(*request).size(), 3u);
}

TEST_F(ConfigPrinceGoodbyeTest, ListedRowsStayTheOthersGoWithTheirOutfitsLeft) {
    // The list names only prince 1, so its row is rewritten with count 0 and stays. Princes 2 and
    // 3 gave one copy of two, yet their rows go: the reply's list decides, not a subtraction on
    // the client.
    send(R"({"status":0,"result":{"removeList":[{"userCardId":"1","cardId":10031,"cardCount":0}],)"
         R"("afterGold":1700,"tUserItem":{"accountId":100001,"itemId":9,"num":4}}})");
    ASSERT_TRUE(TUserCardDao::isById(1));
    EXPECT_EQ(TUserCardDao::selectById(1).cardCount, 0);
    EXPECT_FALSE(TUserCardDao::isById(2));
    EXPECT_FALSE(TUserCardDao::isById(3));
    const TUserPrinceStyle& style = TUserPrinceStyleDao::selectById(kAccount, 70001);
    // Prince 3 wore the outfit and has left, so the status goes from 3 to 2 and the wearer is
    // cleared.
    EXPECT_EQ(style.status, 2);
    EXPECT_EQ(style.ownUserCardId, 0);
    // The reply carries the new balance, not a gain: 1700 replaces 500 and is not added to it.
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 1700);
    EXPECT_EQ(TUserItemDao::selectById(kAccount, 9).num, 4);
    EXPECT_TRUE(testsupport::TestAccess::selectedCardsOf(*request).empty());
}

// A "removeList" that is there but no list keeps no row: every chosen prince leaves, and the
// outfit it wore is the player's own, whatever account the card row names.
TEST_F(ConfigPrinceGoodbyeTest, ARemoveListOfAnotherKindKeepsNoRow) {
    const struct {
        const char* name;
        const char* removeList;
        std::int64_t cardAccount;
    } cases[] = {
        {"null", "null", 0},
        {"an object", R"({"userCardId":"1"})", 0},
        {"a number", "7", 0},
        {"an empty list, the card row naming another account", "[]", 555},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand so that a case starts from fresh rows. This undoes the SetUp before it, and
        // the framework's own TearDown then pairs with the last SetUp of the loop.
        TearDown();
        SetUp();
        TUserCard worn = TUserCardDao::selectById(3);
        // With 555 here, an outfit looked up by the card row's account would be missed; the
        // expected row is the one under 100001.
        worn.accountId = c.cardAccount;
        TUserCardDao::updateEntity(worn);
        send((std::string(R"({"status":0,"result":{"removeList":)") + c.removeList + R"(,"afterGold":900}})")
                 .c_str());
        EXPECT_EQ(TUserCardDao::countAll(), 0);
        const TUserPrinceStyle& style = TUserPrinceStyleDao::selectById(kAccount, 70001);
        EXPECT_EQ(style.status, 2);
        EXPECT_EQ(style.ownUserCardId, 0);
        EXPECT_EQ(TUserPrinceStyleDao::countAll(), 1) << "no row written from the table's empty row";
        EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 900);
    }
}

TEST_F(ConfigPrinceGoodbyeTest, WithoutRemoveListOrGoldTheCardsAndGoldStay) {
    // The key is absent here, unlike the null of the case above: absent keeps all three cards,
    // while null removes them. The item is still written, so the parts of a reply are applied
    // independently.
    send(R"({"status":0,"result":{"tUserItem":{"accountId":100001,"itemId":9,"num":1}}})");
    EXPECT_EQ(TUserCardDao::countAll(), 3);
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 500) << "no \"afterGold\": the gold is kept";
    EXPECT_EQ(TUserItemDao::selectById(kAccount, 9).num, 1);
}

} // namespace
