// Orb sales: the gold of the reply set only when the reply gives it, the sold orbs taken out
// of the box copy, and status 56 as not sold.
#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"

namespace {

using namespace presentfixture;

class ConfigPresentSaleOrbTest : public PresentRequestTest {
protected:
    void SetUp() override {
        PresentRequestTest::SetUp();
        setAccount(500, 0);
        box(R"([{"presentId":1,"objectType":7},{"presentId":2,"objectType":7},{"presentId":3,"objectType":7},
                {"presentId":4,"objectType":7},{"presentId":5,"objectType":7}])");
    }
};

TEST_F(ConfigPresentSaleOrbTest, SellingAllSetsTheGoldAndTakesTheOrbs) {
    send(ConfigPresentSaleOrbAll::getInstance(), reqpath::ConfigPresentSaleOrb::saleAllOrb,
         R"({"status":0,"result":{"afterGold":12000,"presentIdList":[1,2,"3",4]}})");
    EXPECT_EQ(lastBody(), "{}");
    EXPECT_EQ(account().gold, 12000);
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 1);
    // A result without "afterGold" leaves the gold as it was.
    send(ConfigPresentSaleOrbAll::getInstance(), reqpath::ConfigPresentSaleOrb::saleAllOrb,
         R"({"status":0,"result":{"presentIdList":[5]}})");
    EXPECT_EQ(account().gold, 12000);
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 0);
}

TEST_F(ConfigPresentSaleOrbTest, SellingOneKeepsTheGoldItIsNotGiven) {
    ConfigPresentSaleOrbOne* sale = ConfigPresentSaleOrbOne::getInstance();
    sale->setPresentData(1);
    send(sale, reqpath::ConfigPresentSaleOrb::saleOneOrb, R"({"status":0,"result":{"presentIdList":[1]}})");
    EXPECT_TRUE(sale->isSold);
    EXPECT_EQ(account().gold, 500);
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 4);
    // An id the box no longer holds: the gold changes, the lists stay.
    send(sale, reqpath::ConfigPresentSaleOrb::saleOneOrb,
         R"({"status":0,"result":{"afterGold":700,"presentIdList":[1]}})");
    EXPECT_EQ(account().gold, 700);
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 4);
    // Status 56: not sold; no result: not sold and nothing changed.
    send(sale, reqpath::ConfigPresentSaleOrb::saleOneOrb, R"({"status":56,"result":{"presentIdList":[]}})");
    EXPECT_FALSE(sale->isSold);
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 4);
    sale->isSold = true;
    send(sale, reqpath::ConfigPresentSaleOrb::saleOneOrb, R"({"status":0})");
    EXPECT_FALSE(sale->isSold);
    EXPECT_EQ(account().gold, 700);
}

// Status 56 is the sale's own answer: not sold, the reply still applied. Any other refusal
// takes the error road and changes nothing.
TEST_F(ConfigPresentSaleOrbTest, OnlyTheNotSoldRefusalIsTheSalesAnswer) {
    const struct {
        const char* what;
        const char* reply;
        const char* event;
        int gold;
        int orbs;
    } cases[] = {
        {"not sold", R"({"status":56,"result":{"afterGold":800,"presentIdList":[2]}})",
         "end account/present/saleOneOrb", 800, 4},
        {"another refusal", R"({"status":99,"errorMsg":"no","result":{"afterGold":900,"presentIdList":[3]}})",
         "error account/present/saleOneOrb", 800, 4},
    };
    ConfigPresentSaleOrbOne* sale = ConfigPresentSaleOrbOne::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sale->setPresentData(2);
        sale->isSold = true;
        const std::vector<std::string> events =
            send(sale, reqpath::ConfigPresentSaleOrb::saleOneOrb, c.reply);
        EXPECT_EQ(events, (std::vector<std::string>{c.event}));
        EXPECT_FALSE(sale->isSold);
        EXPECT_EQ(account().gold, c.gold);
        EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), c.orbs);
    }
}

} // namespace
