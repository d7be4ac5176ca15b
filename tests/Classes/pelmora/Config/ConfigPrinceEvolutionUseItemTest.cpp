// The tending item request against the fixture server: its body, the balance and item
// counts of its reply, and ids the player does not hold.
#include "Classes/pelmora/Config/ConfigPrinceEvolutionUseItem.h"

#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;

// Sends the item request through the fixture server and checks which rows its reply changes. SetUp
// stores card 123, three of item 501 and one of item 502 for this account, then prepares a request
// to use one 501; send() answers it with a canned reply and waits, so the tables can be read
// straight afterwards.
constexpr std::int64_t kAccount = 100001;

class ConfigPrinceEvolutionUseItemTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        TUserCard c;
        c.userCardId = 123;
        c.cardLevel = 20;
        c.characterSun = 1;
        TUserCardDao::updateEntity(c);
        for (auto [id, num] : {std::pair{501LL, 3}, {502LL, 1}}) {
            TUserItem i;
            i.accountId = kAccount;
            i.itemId = id;
            i.num = num;
            TUserItemDao::updateEntity(i);
        }
        request = ConfigPrinceEvolutionUseItem::create();
        request->setBaseCardId(123);
        request->setItemInfo(
            {engine::Value(engine::ValueMap{{"itemId", engine::Value("501")}, {"count", engine::Value(1)}})});
    }
    // The reply is registered before the request goes out, and waitIdle() lets the answer be
    // handled before the caller checks the tables.
    void send(const char* reply) {
        server->setReply("card/evolution/use/character/item", reply);
        ASSERT_TRUE(request->sendTo(ConfigPrinceEvolutionUseItem::RequestTag, false, false));
        waitIdle();
    }
    // Holds a reference, so the request stays alive through several sends in one test.
    engine::RefPtr<ConfigPrinceEvolutionUseItem> request;
};

TEST_F(ConfigPrinceEvolutionUseItemTest, TheBalanceAndTheCountsOfTheReplyAreWritten) {
    send(R"({"status":0,"result":{"card":{"userCardId":"123","charSun":40,"charMoon":5},)"
         R"("itemList":[{"itemId":501,"count":2},{"itemId":502,"count":0}]}})");
    // Compared as exact text, so key order counts; the item id stays text and the count a number.
    EXPECT_EQ(lastBody(), R"({"baseCardId":"123","itemList":[{"count":1,"itemId":"501"}]})");
    const TUserCard& card = TUserCardDao::selectById(123);
    EXPECT_EQ(card.characterSun, 40);
    EXPECT_EQ(card.characterMoon, 5);
    EXPECT_EQ(card.cardLevel, 20) << "only the balance changes";
    // The counts are what is left, not what was used: 501 goes from 3 to 2, where subtracting
    // would give 1. A count of 0 removes the row.
    EXPECT_EQ(TUserItemDao::selectById(kAccount, 501).num, 2);
    EXPECT_FALSE(TUserItemDao::isById(kAccount, 502)) << "used up";
}

// Card 999 and item 777 have no rows, and the reply must not create them, so the totals stay at
// one card and two items.
TEST_F(ConfigPrinceEvolutionUseItemTest, UnknownIdsAndAnEmptyResultWriteNothing) {
    const struct {
        const char* what;
        const char* reply;
    } cases[] = {
        {"empty result", R"({"status":0,"result":{}})"},
        {"ids not held", R"({"status":0,"result":{"card":{"userCardId":"999","charSun":40,"charMoon":5},)"
                         R"("itemList":[{"itemId":777,"count":4}]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.reply);
        EXPECT_EQ(TUserCardDao::countAll(), 1);
        // Still the 1 from SetUp; 40 here would mean the balance went to the wrong card.
        EXPECT_EQ(TUserCardDao::selectById(123).characterSun, 1);
        EXPECT_EQ(TUserItemDao::countAll(), 2);
        EXPECT_EQ(TUserItemDao::selectById(kAccount, 501).num, 3);
    }
}

} // namespace
