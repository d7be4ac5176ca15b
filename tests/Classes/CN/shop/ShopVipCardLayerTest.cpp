// The VIP card list from the app's layout: the listed cards in the reply's order, then the
// month card, with the empty rows the count asks for; a card's cell opens its page, the month
// card's its own screen; the back key waits while the list is covered.
#include "Classes/CN/shop/ShopVipCardLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigSaleVipCardStatus.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/navigation/ShopVipCardPageLayerParameter.h"
#include "tests/Classes/CN/shop/VipCardFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class ShopVipCardLayerTest : public VipCardFixture {
protected:
    static void monthCardItem(const std::string& name) {
        MPaymentItem item;
        item.paymentItemId = 50;
        item.itemName = name;
        item.platformType = 2;
        item.itemType = 2;
        item.productId = "month_card";
        item.amount = 25;
        MPaymentItemDao::updateEntity(item);
    }
    // Off the scene: the list asks the server nothing, so it is fed the cards directly.
    ShopVipCardLayer* open() {
        held = ShopVipCardLayer::createWithSpriteBuilderFile(nullptr);
        return held.get();
    }
    void TearDown() override {
        held = nullptr;
        VipCardFixture::TearDown();
    }
    engine::RefPtr<ShopVipCardLayer> held;
    static void reply(ShopVipCardLayer* layer, const engine::ValueVector& cards) { layer->buildList(cards); }
};

TEST_F(ShopVipCardLayerTest, ListedCardsComeInOrderThenTheMonthCardWithTheEmptyRowsCounted) {
    monthCardItem("Month card");
    ShopVipCardLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    reply(layer, {card(7, 5), card(9, 1, false), card(8, 3)});
    std::vector<int> ids;
    for (const MPaymentItem& entry : testsupport::TestAccess::cardEntriesOf(*layer))
        ids.push_back(entry.paymentItemId);
    EXPECT_EQ(ids, (std::vector<int>{7, 8, 50}));
    EXPECT_EQ(testsupport::TestAccess::cardEntriesOf(*layer).back().imageId, "ban_monthcard_01.png");
    EXPECT_EQ(testsupport::TestAccess::cardEntriesOf(*layer).back().limitBuy, -1);
    EXPECT_EQ(testsupport::TestAccess::bannerNamesOf(*layer),
              (std::vector<std::string>{"ban_vip_7.png", "ban_vip_8.png", "ban_monthcard_01.png"}));
    // Three entries and one month card item off sale: 3 + 1, then 1 + 2 empty rows.
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 7);
    // No cards with an end date: the month card's row alone, then its empty rows.
    reply(layer, {card(9, 1, false)});
    EXPECT_EQ(testsupport::TestAccess::cardEntriesOf(*layer).size(), 1u);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 5);
}

TEST_F(ShopVipCardLayerTest, ACardOpensItsPageAndTheMonthCardItsScreen) {
    monthCardItem(lang("10420"));
    ShopVipCardLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    reply(layer, {card(7, 5)});
    ASSERT_EQ(testsupport::TestAccess::cardEntriesOf(*layer).size(), 2u);
    std::string product;
    scenes.seen = [&](int, SceneParameter* p) {
        if (auto* page = dynamic_cast<ShopVipCardPageLayerParameter*>(p)) product = page->productId;
    };
    testsupport::TestAccess::openCard(*layer, 0);
    testsupport::TestAccess::openCard(*layer, 1);
    testsupport::TestAccess::openCard(*layer, 2); // past the list: nothing
    seconds(2);
    EXPECT_EQ(scenes.changes, (std::vector<int>{SCENE_SHOP_VIP_CARD_PAGE_LAYER, SCENE_MONTH_CARD}));
    EXPECT_EQ(product, "vip_7");
    scenes.seen = nullptr;
}

TEST_F(ShopVipCardLayerTest, TheBackKeyWaitsWhileTheListIsCovered) {
    ShopVipCardLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    layer->setGrayedOut(true);
    EXPECT_NE(layer->getChildByTag(ShopVipCardLayer::kGrayCoverTag), nullptr);
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_TRUE(scenes.changes.empty());
    layer->setGrayedOut(false);
    EXPECT_EQ(layer->getChildByTag(ShopVipCardLayer::kGrayCoverTag), nullptr);
}

} // namespace
