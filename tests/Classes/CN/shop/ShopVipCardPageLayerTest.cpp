// A VIP card's page from the app's layout: the texts of each card kind and the message a
// finished purchase shows; a buy covers the page and starts one purchase however often it is
// tapped; a failed purchase's message gives the page back; after the fresh cards the page
// rebuilds, gives way to the list, or stays.
#include "Classes/CN/shop/ShopVipCardPageLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigSaleVipCardStatus.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/navigation/ShopVipCardPageLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "tests/Classes/CN/shop/VipCardFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/TestAccess.h"

namespace {

class ShopVipCardPageLayerTest : public VipCardFixture {
protected:
    void SetUp() override {
        VipCardFixture::SetUp();
        // Without the edition's payment the manager refuses at once: the failure road, no server.
        MAppConfig row;
        row.name = "cn_pay";
        row.val = "0";
        MAppConfigDao::updateEntity(row);
    }
    // The text of the page's one-button message, "<none>" without one.
    static std::string message(ShopVipCardPageLayer* layer) {
        engine::Node* parent = layer->getParent() ? layer->getParent() : layer;
        auto* popup =
            dynamic_cast<CommonSingleButtonPopup*>(parent->getChildByName("CommonSingleButtonPopup"));
        if (!popup || !popup->isOpen() || !popup->getTitleLabel()) return "<none>";
        return popup->getTitleLabel()->getString();
    }
    ShopVipCardPageLayer* open(const engine::Value* offer) {
        ShopVipCardPageLayer* layer = ShopVipCardPageLayer::createWithSpriteBuilderFile(nullptr);
        if (!layer) return nullptr;
        if (offer) {
            ShopVipCardPageLayerParameter parameter(ConfigSaleVipCardStatus::cardEntry(offer->asValueMap()));
            layer->setSceneParameter(&parameter);
        }
        scene->addChild(layer);
        frames(2);
        return layer;
    }
    // The page's status requests fail here (no server) on the network's own thread, and the
    // failure's popup takes the back key before any message. Each request ends and its popup is
    // closed before the next step, so the back key meets the same popups on every run.
    void settle(ShopVipCardPageLayer* layer) {
        HttpRequestCommon* http = HttpRequestCommon::getInstance();
        ASSERT_TRUE(testsupport::runFramesUntil(
            [http] { return http->queueSize() == 0 && http->getInFlightCount() == 0; },
            testsupport::framesIn(5)));
        if (layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) {
            layer->hidePopup(false);
            seconds(0.5f);
        }
    }
    static std::string label(ShopVipCardPageLayer* layer, const char* member) {
        auto* l = dynamic_cast<engine::Label*>(layer->getObject(member));
        return l ? l->getString() : "<none>";
    }
};

TEST_F(ShopVipCardPageLayerTest, EachCardKindShowsItsTextsAndItsPurchaseMessage) {
    const struct {
        int type;
        const char* lottery;
        const char* remainDay;
        const char* number;
        const char* trend;
        std::string message;
    } cases[] = {
        {5, "", "vip 12 days", "vip coins", "vip trend", "Gold gives 300 coins"},
        {3, "", "card 12 days", "card number", "card trend", "Gold bought"},
        {5, "A lottery ticket too", "vip 12 days", "vip coins", "vip trend", "A lottery ticket too"},
        // Kind 0 keeps the layout's texts and has nothing to say.
        {0, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::Value offer = card(7, c.type, true, 3, c.lottery);
        ShopVipCardPageLayer* layer = open(&offer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(label(layer, "_remainDayLabel"), c.remainDay);
        EXPECT_EQ(label(layer, "_itemNumberLabel"), c.number);
        EXPECT_EQ(label(layer, "_itemTrendLabel"), c.trend);
        EXPECT_EQ(label(layer, "_itemNameLabel"), "Card 7");
        EXPECT_EQ(label(layer, "_buyButtonLabel"), "buy");
        EXPECT_EQ(testsupport::TestAccess::purchaseMessageOf(*layer), c.message);
        layer->removeFromParent();
    }
    // Without a card: no days, and every buy says there is nothing to buy (the refusal leaves
    // the buy button as it was, so the second tap is answered too).
    ShopVipCardPageLayer* none = open(nullptr);
    ASSERT_NE(none, nullptr);
    settle(none);
    EXPECT_EQ(label(none, "_remainDayLabel"), "vip 0 days");
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(none->getBtnEnable("_buyButton"));
        none->onClickedBtnBuy(nullptr, 32);
        ASSERT_NE(message(none), "<none>");
        EXPECT_NE(message(none).find("no card"), std::string::npos);
        seconds(0.5f);
        none->keyBackClicked(nullptr);
        seconds(0.5f);
        EXPECT_FALSE(testsupport::TestAccess::grayedOutOf(*none));
        EXPECT_TRUE(none->getBtnEnable("_buyButton"));
    }
}

TEST_F(ShopVipCardPageLayerTest, ABuyCoversThePageOnceAndAFailureGivesItBack) {
    const engine::Value offer = card(7, 5);
    ShopVipCardPageLayer* layer = open(&offer);
    ASSERT_NE(layer, nullptr);
    settle(layer);
    layer->onClickedBtnBuy(nullptr, 32);
    EXPECT_EQ(PelmoraPurchaseManager::getInstance()->getSendPayment().productId, "vip_7");
    EXPECT_EQ(PelmoraPurchaseManager::getInstance()->getSendPayment().paymentItemId, 0);
    // The manager refused: its message is up over the covered page.
    EXPECT_TRUE(testsupport::TestAccess::grayedOutOf(*layer));
    EXPECT_NE(layer->getChildByTag(ShopVipCardPageLayer::kGrayCoverTag), nullptr);
    EXPECT_FALSE(layer->getBtnEnable("_buyButton")) << "off until the purchase has ended";
    ASSERT_NE(message(layer), "<none>");
    EXPECT_EQ(message(layer), lang("10274"));
    // A second tap meanwhile buys nothing.
    PelmoraPurchaseManager::getInstance()->setSendPayment(SendPayment{});
    layer->onClickedBtnBuy(nullptr, 32);
    EXPECT_TRUE(PelmoraPurchaseManager::getInstance()->getSendPayment().productId.empty());
    seconds(0.5f);
    layer->keyBackClicked(nullptr); // the back key presses the message's button
    seconds(0.5f);
    EXPECT_FALSE(testsupport::TestAccess::grayedOutOf(*layer));
    EXPECT_TRUE(layer->getBtnEnable("_buyButton"));
    EXPECT_TRUE(scenes.changes.empty()) << "the page waits for the fresh cards";
    // While covered the back key stays on the page.
    layer->setGrayedOut(true);
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_TRUE(scenes.changes.empty());
}

TEST_F(ShopVipCardPageLayerTest, TheBackKeyClosesThePagesPopupWithoutPressingItAndKeepsOneItMayNotClose) {
    const engine::Value offer = card(7, 5);
    for (const bool backDisabled : {false, true}) {
        SCOPED_TRACE(backDisabled);
        ShopVipCardPageLayer* layer = open(&offer);
        ASSERT_NE(layer, nullptr);
        settle(layer);
        int pressed = 0;
        engine::CallFunc* ok = engine::CallFunc::create([&pressed] { ++pressed; });
        if (backDisabled)
            layer->viewSingleButtonPopup_SysBtnDisable("t", "m", "ok", ok, "Stays", engine::Color3B());
        else
            layer->viewSingleButtonPopup("m", "ok", ok, "Closes");
        seconds(0.5f);
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        layer->keyBackClicked(nullptr);
        seconds(0.5f);
        EXPECT_EQ(pressed, 0) << "the back key is no press of the popup's button";
        EXPECT_EQ(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(), backDisabled);
        layer->removeFromParent();
    }
}

TEST_F(ShopVipCardPageLayerTest, TheBackKeyClosesThePagesPopupBeforeAMessageFoundAnywhereInTheTree) {
    const engine::Value offer = card(7, 5);
    ShopVipCardPageLayer* layer = open(&offer);
    ASSERT_NE(layer, nullptr);
    settle(layer);
    // A message that is no child of the page's parent, but deeper in the scene.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    int messagePressed = 0;
    ASSERT_NE(CommonSingleButtonPopup::showOn(holder, "msg",
                                              [&](CommonSingleButtonPopup* shown) {
                                                  ++messagePressed;
                                                  if (shown) shown->close();
                                              }),
              nullptr);
    layer->viewSingleButtonPopup("m", "ok", engine::CallFunc::create([] {}), "Closes");
    seconds(0.5f);
    layer->keyBackClicked(nullptr);
    seconds(0.5f);
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) << "the page's popup first";
    EXPECT_EQ(messagePressed, 0);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(messagePressed, 1) << "then the message, wherever it is in the tree";
    EXPECT_TRUE(scenes.changes.empty());
    holder->removeFromParent();
    layer->removeFromParent();
}

TEST_F(ShopVipCardPageLayerTest, ABuyHandsTheCardsSaleIdOnAlsoWithoutASaleRow) {
    engine::Value offer = card(7, 5);
    offer.asValueMap()["paymentItemDto"].asValueMap()["saleId"] = engine::Value(4321);
    MAppConfig pay;
    pay.name = "cn_pay";
    pay.val = "1"; // the purchase goes on to the store, holding its sale
    MAppConfigDao::updateEntity(pay);
    ShopVipCardPageLayer* layer = open(&offer);
    ASSERT_NE(layer, nullptr);
    PelmoraPurchaseManager::getInstance()->setSaleId(0);
    layer->onClickedBtnBuy(nullptr, 32);
    EXPECT_EQ(testsupport::TestAccess::saleIdOf(*PelmoraPurchaseManager::getInstance()), 4321);
    layer->removeFromParent();
    PelmoraPurchaseManager::destroyInstance(); // the purchase is left waiting for the store
}

TEST_F(ShopVipCardPageLayerTest, AnUnconfirmedRegistrationIsNeverShownAsBought) {
    const engine::Value offer = card(7, 5);
    ShopVipCardPageLayer* layer = open(&offer);
    ASSERT_NE(layer, nullptr);
    for (const std::string& manager : {std::string("any text"), lang("10283")}) {
        SCOPED_TRACE(manager);
        settle(layer);
        layer->setGrayedOut(true); // a purchase on its way
        layer->finishPurchase(manager.c_str());
        ASSERT_NE(message(layer), "<none>");
        const std::string shown = message(layer);
        EXPECT_EQ(shown, manager == lang("10283") ? manager : "Gold gives 300 coins");
        seconds(0.5f);
        layer->keyBackClicked(nullptr);
        seconds(0.5f);
        EXPECT_FALSE(testsupport::TestAccess::grayedOutOf(*layer));
    }
}

TEST_F(ShopVipCardPageLayerTest, TheFreshCardsRebuildThePageOrGiveWayToTheList) {
    const engine::Value offer = card(7, 5);
    const struct {
        const char* name;
        engine::ValueVector cards;
        std::vector<int> changes;
        int remainLimit; // the rebuilt page's card
    } cases[] = {
        {"no cards", {}, {SCENE_SHOP_VIP_CARD_LAYER}, -2},
        {"this card and another", {card(8, 5), card(7, 5, true, 2)}, {SCENE_SHOP_VIP_CARD_PAGE_LAYER}, 2},
        {"only others", {card(8, 5)}, {SCENE_SHOP_VIP_CARD_LAYER}, -2},
        {"none with an end date", {card(7, 5, false)}, {}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopVipCardPageLayer* layer = open(&offer);
        ASSERT_NE(layer, nullptr);
        scenes.changes.clear();
        int limit = -2;
        scenes.seen = [&](int, SceneParameter* p) {
            if (auto* page = dynamic_cast<ShopVipCardPageLayerParameter*>(p)) limit = page->limitBuy;
        };
        testsupport::TestAccess::changeSceneByCards(*layer, c.cards);
        seconds(2);
        EXPECT_EQ(scenes.changes, c.changes);
        EXPECT_EQ(limit, c.remainLimit);
        scenes.seen = nullptr;
        layer->removeFromParent();
    }
}

} // namespace
