// The VIP card reply: a card becomes a payment item with its card fields (the banner as the
// item's picture, the coin picture from the item), and a reply without a result keeps the list.
#include "Classes/pelmora/Config/ConfigSaleVipCardStatus.h"

#include <gtest/gtest.h>

#include "tests/Classes/CN/shop/VipCardFixture.h"

namespace {

class ConfigSaleVipCardStatusTest : public VipCardFixture {};

TEST_F(ConfigSaleVipCardStatusTest, ACardBecomesItsPaymentItemAndAnEmptyResultKeepsTheList) {
    engine::ValueMap reply, result;
    result["cardList"] = engine::Value(engine::ValueVector{card(7, 5), card(8, 1, false)});
    reply["result"] = engine::Value(result);
    auto* status = new ConfigSaleVipCardStatus();
    status->setup(reply);
    ASSERT_EQ(status->getCardList().size(), 2u);
    EXPECT_TRUE(ConfigSaleVipCardStatus::isListed(status->getCardList()[0].asValueMap()));
    EXPECT_FALSE(ConfigSaleVipCardStatus::isListed(status->getCardList()[1].asValueMap()));
    const MPaymentItem item = ConfigSaleVipCardStatus::cardEntry(status->getCardList()[0].asValueMap());
    EXPECT_EQ(item.paymentItemId, 7);
    EXPECT_EQ(item.productId, "vip_7");
    EXPECT_EQ(item.amount, 30);
    EXPECT_EQ(item.num, 300);
    EXPECT_EQ(item.bonusNum, 20);
    EXPECT_EQ(item.imageId, "ban_vip_7.png");
    EXPECT_EQ(item.coinImageId, "coin_01.png");
    EXPECT_EQ(item.parentPaymentItemId, 0);
    EXPECT_EQ(item.endDate, "2099-12-31");
    EXPECT_EQ(item.remainDay, 12);
    EXPECT_EQ(item.type, 5);
    EXPECT_TRUE(status->putBack().empty()) << "the request carries only the common fields";
    status->setup(engine::ValueMap{});
    EXPECT_EQ(status->getCardList().size(), 2u);
    status->release();
}

} // namespace
