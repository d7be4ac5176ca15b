// The shop's stone requests: the buy body the server reads, which replies change the balance,
// the prince limit and the age-check answer, and the catalogue's sale windows.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigShop.h"
#include "Classes/pelmora/Config/ConfigShopAgeCheckRegist.h"
#include "Classes/pelmora/Config/ConfigShopBuyItem.h"
#include "Classes/pelmora/Config/ConfigShopPlusCardMax.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/TestAccess.h"

namespace {

// Checks the shop's requests without a server: putBack gives the body to inspect, fromJSON takes a
// reply as text, and the coin and account rows are read back afterwards. The fixture makes 42 the
// current account and seeds both rows under that id, which is where the replies land. The last
// test works on the ConfigShop singleton instead and asks for the open sale at times it passes in,
// so its results do not hang on the clock.
constexpr long long kMe = 42;

class ConfigShopRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        TCoin coin;
        coin.accountId = kMe;
        // The start balance of 10 and 20 appears in no reply below, so a write that should not
        // happen shows at once.
        coin.coin = 10;
        coin.fCoin = 20;
        TCoinDao::updateEntity(coin);
        TAccount account;
        account.accountId = kMe;
        account.cardLimit = 100;
        // No reply here names gold. Reading 7 back after a reply shows that the stored row was
        // changed in place and not replaced by a fresh one.
        account.gold = 7;
        TAccountDao::updateEntity(account);
    }
    // The stores and the catalogue are singletons that outlive a test, so rows left here would be
    // the next test's starting state.
    void TearDown() override {
        TCoinDao::destroyInstance();
        TAccountDao::destroyInstance();
        ConfigShop::destroyInstance();
        PlatformUtils::resetForTests();
    }
};

TEST_F(ConfigShopRequestsTest, TheBuyBodyNestsTheUnitUnderItem) {
    engine::RefPtr<ConfigShopBuyItem> buy = ConfigShopBuyItem::create();
    buy->shopItemUnitId = 301;
    buy->itemCount = 1;
    buy->price = 60;
    const engine::ValueMap body = buy->putBack();
    // A size of one shows that the three values are not repeated beside "item" at the top level.
    ASSERT_EQ(body.size(), 1u);
    const engine::ValueMap& item = body.at("item").asValueMap();
    EXPECT_EQ(item.at("shopItemUnitId").asInt(), 301);
    EXPECT_EQ(item.at("itemCount").asInt(), 1);
    EXPECT_EQ(item.at("price").asInt(), 60);
}

TEST_F(ConfigShopRequestsTest, ABuyReplyWritesTheBalanceOnlyWhenItCarriesTheUser) {
    // The cases share the balance seeded once in SetUp, so the reply that does write must come
    // last; the two before it have to leave 10 and 20 untouched.
    const struct {
        const char* reply;
        long long coin, fCoin;
    } cases[] = {
        {R"({"status":0,"result":{}})", 10, 20},
        {R"({"status":0,"result":{"user":{}}})", 10, 20},
        {R"({"status":0,"result":{"user":{"coin":4,"fcoin":5}}})", 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        engine::RefPtr<ConfigShopBuyItem> buy = ConfigShopBuyItem::create();
        buy->fromJSON(c.reply);
        EXPECT_EQ(TCoinDao::selectById(kMe).coin, c.coin);
        EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, c.fCoin);
        EXPECT_EQ(TAccountDao::selectById(kMe).gold, 7);
    }
}

TEST_F(ConfigShopRequestsTest, ALimitReplyRaisesThePrinceLimitAndKeepsTheRestOfTheAccount) {
    engine::RefPtr<ConfigShopPlusCardMax> plus = ConfigShopPlusCardMax::create();
    plus->coinNum = 30;
    EXPECT_EQ(plus->putBack().at("coinNum").asInt(), 30);
    plus->fromJSON(R"({"status":0,"result":{"user":{"coin":1,"fcoin":2,"cardMaxCount":110}}})");
    EXPECT_EQ(TCoinDao::selectById(kMe).coin, 1);
    EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, 2);
    EXPECT_EQ(TAccountDao::selectById(kMe).cardLimit, 110);
    EXPECT_EQ(TAccountDao::selectById(kMe).gold, 7);
}

TEST_F(ConfigShopRequestsTest, TheAgeCheckAnswerIsSentAndItsReplyStoredOnTheAccount) {
    engine::RefPtr<ConfigShopAgeCheckRegist> age = ConfigShopAgeCheckRegist::create();
    age->ageCheckStatusType = AGE_CHECK_STATUS_CONFIRMED;
    EXPECT_EQ(age->putBack().at("ageCheckStatusType").asInt(), 2);
    age->fromJSON(R"({"status":0,"result":{}})");
    // SetUp leaves this field unset, so 0 is the default of a new TAccount and the empty result
    // has stored nothing.
    EXPECT_EQ(TAccountDao::selectById(kMe).ageCheckStatus, 0);
    age->fromJSON(
        R"({"status":0,"result":{"ageCheckStatusType":2,"ageCheckLastDate":"2026-03-01 10:00:00"}})");
    const TAccount account = TAccountDao::selectById(kMe);
    EXPECT_EQ(account.ageCheckStatus, 2);
    EXPECT_EQ(account.ageCheckLastDate, "2026-03-01 10:00:00");
    EXPECT_EQ(account.cardLimit, 100);
}

TEST_F(ConfigShopRequestsTest, TheCatalogueKeepsTheLastReplyAndFindsTheFirstOpenWindow) {
    ConfigShop* shop = ConfigShop::getInstance();
    // With no catalogue read yet, isSaleNow is already true although no sale window is found, so
    // one answer cannot stand in for the other.
    EXPECT_TRUE(shop->isSaleNow());
    EXPECT_FALSE(testsupport::TestAccess::saleAtOf(*shop, 1500).has_value());
    // This catalogue is there to be replaced. If the next reply were appended, the sizes below
    // would be larger and time 50 would find sale 9, whose window runs from 0 to 100.
    shop->fromJSON(R"({"status":0,"m_payment_item":[{"payment_item_id":1,"item_name":"a"}],)"
                   R"("m_sale":[{"sale_id":9,"start_date":"0","end_date":"100"}]})");
    shop->fromJSON(R"({"status":0,"m_payment_item":[{"payment_item_id":2,"disp_amount":"6"}],)"
                   R"("m_sale":[{"sale_id":1,"start_date":"1000","end_date":"2000"},)"
                   R"({"sale_id":2,"start_date":"1500","end_date":"3000"}],)"
                   R"("m_shop_item_unit":[{"shop_item_unit_id":5,"coin":60,"item_unit_name":"n"}]})");
    ASSERT_EQ(shop->paymentItems.size(), 1u);
    EXPECT_EQ(shop->paymentItems[0].paymentItemId, 2);
    EXPECT_EQ(shop->paymentItems[0].dispAmount, "6");
    ASSERT_EQ(shop->sales.size(), 2u);
    ASSERT_EQ(shop->shopItemUnits.size(), 1u);
    EXPECT_EQ(shop->shopItemUnits[0].coin, 60);

    // A window includes its start and excludes its end, and the first matching row wins where two
    // overlap. At 1500 both sales are open and sale 1 is found; at 2000 sale 1 has just closed, so
    // sale 2 is found; at 3000 nothing is open.
    const struct {
        long long now;
        int saleId; // 0: no window open
    } cases[] = {{50, 0}, {999, 0}, {1000, 1}, {1500, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        const auto sale = testsupport::TestAccess::saleAtOf(*shop, c.now);
        EXPECT_EQ(sale ? sale->saleId : 0, c.saleId);
    }
}

} // namespace
