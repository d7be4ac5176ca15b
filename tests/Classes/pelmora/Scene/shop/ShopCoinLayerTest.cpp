// The coin shop's buy taps against the fixture server, with the spending limit on: a closed
// shop and a row over the month's limit send no order; a passing tap covers the screen, starts
// one order for the row's item and names no earlier sale, however often it is tapped.
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr const char* kStatus = "sales/shop/status";
constexpr const char* kOrder = "sales/purchase/start";
constexpr long long kMe = 100001;

class ShopCoinLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        config("payment_limit_func_enable", "1");
        config("is_open_shop_coin", "1");
        MPaymentAgeLimit band;
        band.paymentLimitId = 1;
        band.limitMinAge = 0;
        band.limitMaxAge = 200;
        band.paymentLimitAmount = 1000;
        MPaymentAgeLimitDao::updateEntity(band);
        // 1,000 and 200 under a limit of 1,000 with 800 spent this month: the first is greyed.
        for (auto [id, amount] : {std::pair{1, 1000}, std::pair{3, 200}}) {
            MPaymentItem item;
            item.paymentItemId = id;
            item.platformType = 2;
            item.sortNo = id;
            item.itemType = 1;
            item.amount = amount;
            item.productId = "coin." + std::to_string(id);
            MPaymentItemDao::updateEntity(item);
        }
        server->setReply(kStatus, R"({"status":0,"result":{"thisMonthPaymentAmount":800}})");
        TAccount me;
        me.accountId = kMe;
        me.birthYearMonth = "200001";
        TAccountDao::updateEntity(me);
    }
    void TearDown() override {
        if (shop) shop->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
        MAppConfigDao::destroyInstance();
        MPaymentAgeLimitDao::destroyInstance();
        MPaymentItemDao::destroyInstance();
        TAccountDao::destroyInstance();
        PelmoraPurchaseManager::destroyInstance();
    }
    void open() {
        shop = openScreen<ShopCoinLayer>(ShopCoinLayer::kLayout);
        ASSERT_NE(shop, nullptr);
        waitIdle();
        frames(30);
    }
    long sentTo(const char* path) const {
        const auto paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), std::string(path));
    }
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        for (engine::Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* hit = find(child, name)) return hit;
        }
        return nullptr;
    }
    // The grey cover of a running purchase.
    bool covered() const { return shop->getChildByTag(ShopCoinLayer::kGrayCoverTag) != nullptr; }
    // The table's rows of a kind (by the tag of their part), counting only the rows on screen:
    // only those have a cell, so a row of the kind scrolled out is not counted.
    std::size_t rowsTagged(int tag) const {
        auto* table = testsupport::findOfClass<PelmoraTableView>(shop);
        if (!table) return 0;
        std::size_t n = 0;
        for (ssize_t i = 0; i < shop->numberOfCellsInTableView(table); ++i) {
            engine::TableViewCell* cell = table->cellAtIndex(i);
            n += cell && cell->getChildByTag(tag) ? 1 : 0;
        }
        return n;
    }
    bool says(const char* key) const {
        PelmoraPopupBase* popup = shop->getCurrentPopup();
        if (!popup || !popup->isVisible()) return false;
        const std::vector<std::string> texts = popup->getTexts();
        const std::string text = CCINIParserManager::getInstance()->getCNLang(key);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    ShopCoinLayer* shop = nullptr;
};

TEST_F(ShopCoinLayerTest, ARefusedTapSendsNoOrder) {
    const struct {
        const char* name;
        const char* shopOpen;
        std::int64_t position;
        bool greyed;
        const char* message; // null: the refusal of the limit
    } cases[] = {
        {"the coin shop closed", "0", 1, false, "01383"},
        {"over the month's limit", "1", 0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config("is_open_shop_coin", c.shopOpen);
        open();
        ASSERT_EQ(rowsTagged(ShopCoinRows::kTagNormal), 2u);
        shop->buyItem(shopcoinrow::kRowNormalItem, c.position, c.greyed);
        frames(30);
        if (c.message) {
            EXPECT_TRUE(says(c.message));
        } else {
            EXPECT_NE(find(engine::Director::getInstance()->getRunningScene(), shopgate::kUnablePaymentName),
                      nullptr);
        }
        EXPECT_FALSE(covered());
        EXPECT_FALSE(PelmoraPurchaseManager::getInstance()->isBusy());
        waitIdle();
        EXPECT_EQ(sentTo(kOrder), 0);
        shop->removeFromParent();
        shop = nullptr;
        frames(2);
    }
}

TEST_F(ShopCoinLayerTest, APassingTapCoversTheScreenAndStartsOneOrder) {
    open();
    ASSERT_EQ(rowsTagged(ShopCoinRows::kTagNormal), 2u);
    PelmoraPurchaseManager::getInstance()->setSaleId(9); // left by an earlier purchase
    shop->buyItem(shopcoinrow::kRowNormalItem, 1, false);
    shop->buyItem(shopcoinrow::kRowNormalItem, 1, false); // a second tap under the cover
    EXPECT_TRUE(covered());
    const SendPayment payment = PelmoraPurchaseManager::getInstance()->getSendPayment();
    EXPECT_EQ(payment.productId, "coin.3");
    EXPECT_EQ(payment.paymentMoney, 200);
    EXPECT_EQ(testsupport::TestAccess::saleIdOf(*PelmoraPurchaseManager::getInstance()), 0)
        << "the item names no sale";
    waitIdle();
    EXPECT_EQ(sentTo(kOrder), 1);
}

// A bought pack's popup, then the pack's next screen: the exchange of the pack's group or the
// gacha top after a question whose other answer stays in the shop; any other pack rebuilds the
// shop at once.
TEST_F(ShopCoinLayerTest, ABoughtPackLeadsToItsNextScreenOrBackToTheShop) {
    const struct {
        const char* name;
        const char* next;
        std::size_t answer; // the question's button; ignored without a question
        int scene;
        long group;
    } cases[] = {
        {"to the exchange", "SCENE_TICKET_EXCHANGE", 1, SCENE_TICKET_EXCHANGE, 12},
        {"to the gacha", "SCENE_GACHA_TOP", 1, SCENE_GACHA_TOP, 0},
        {"the question declined", "SCENE_GACHA_TOP", 0, SCENE_SHOP_COIN, 0},
        {"no next screen", "", 0, SCENE_SHOP_COIN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigTicketExchange::getInstance()->setExchangeGroupId(0);
        MPack pack;
        pack.packId = 5;
        pack.nextSceneId = c.next;
        pack.nextSceneParam = "12";
        MPackDao::updateEntity(pack);
        open();
        manager->types.clear();
        engine::RefPtr<ConfigSalesPurchasePut> put(ConfigSalesPurchasePut::create());
        put->packId = 5;
        shop->finishCoinPackBuy(put.get());
        ShopCoinPackBuyPopup* popup = nullptr;
        for (engine::Node* child : shop->getChildren())
            if (auto* p = dynamic_cast<ShopCoinPackBuyPopup*>(child)) popup = p;
        ASSERT_NE(popup, nullptr);
        frames(30);
        popup->invokeClickOkButton();
        frames(30);
        if (std::string(c.next).size()) {
            ASSERT_NE(shop->getCurrentPopup(), nullptr) << "the question";
            EXPECT_TRUE(manager->types.empty());
            shop->getCurrentPopup()->pressButton(c.answer);
            frames(30);
        }
        ASSERT_FALSE(manager->types.empty());
        EXPECT_EQ(manager->types.front(), c.scene);
        EXPECT_EQ(ConfigTicketExchange::getInstance()->exchangeGroupId, c.group);
        shop->removeFromParent();
        shop = nullptr;
        frames(2);
        MPackDao::destroyInstance();
    }
    ConfigTicketExchange::destroyInstance();
}

// After a purchase the message, or the pack popup, stays open until the screen is rebuilt (or
// the pack's next step runs) when no alert is due; with one it closes before the alert opens.
TEST_F(ShopCoinLayerTest, AFinishedPurchaseClosesItsMessageAroundTheAlert) {
    struct OrderedScenes : screenfixture::RecordingSceneManager {
        std::function<void()> onChange;
        engine::Scene* changeScene(int type, SceneParameter* parameter) override {
            if (onChange) onChange();
            return RecordingSceneManager::changeScene(type, parameter);
        }
    };
    const struct {
        const char* name;
        bool pack;
        const char* threshold; // 800 spent: a price of 200 reaches 1,000
    } cases[] = {
        {"coins, no alert", false, "0"},
        {"coins, an alert", false, "500"},
        {"a pack, no alert", true, "0"},
        {"a pack, an alert", true, "500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool alertDue = std::string(c.threshold) != "0";
        config("payment_limit_alert_threshold", c.threshold);
        PaymentLimitLogic::changeAlertPopupSetting(true, false);
        MPack pack;
        pack.packId = 5; // no next screen: its next step rebuilds the shop
        MPackDao::updateEntity(pack);
        open();
        SendPayment paid;
        paid.paymentMoney = 200;
        PelmoraPurchaseManager::getInstance()->setSendPayment(paid);
        auto* scenes = new OrderedScenes();
        ApplicationManager::getInstance()->setSceneManager(scenes);
        engine::RefPtr<PelmoraPopupBase> message; // held: a closed popup removes itself
        std::vector<bool> openAtChange;
        scenes->onChange = [&] { openAtChange.push_back(message && message->isOpen()); };
        engine::Node* root = engine::Director::getInstance()->getRunningScene();
        engine::RefPtr<ConfigSalesPurchasePut> put(ConfigSalesPurchasePut::create());
        put->packId = 5;
        if (c.pack) {
            shop->finishCoinPackBuy(put.get());
            for (engine::Node* child : shop->getChildren())
                if (auto* p = dynamic_cast<ShopCoinPackBuyPopup*>(child)) message = p;
        } else {
            shop->finishPurchase("bought");
            message = dynamic_cast<PelmoraPopupBase*>(find(root, CommonSingleButtonPopup::kNodeName));
        }
        ASSERT_NE(message.get(), nullptr);
        frames(30);
        if (c.pack)
            static_cast<ShopCoinPackBuyPopup*>(message.get())->invokeClickOkButton();
        else
            static_cast<CommonSingleButtonPopup*>(message.get())->invokeClickOkButton();
        auto* alert = dynamic_cast<ShopPaymentAlertPopup*>(find(root, shopgate::kPaymentAlertName));
        EXPECT_EQ(alert != nullptr, alertDue);
        if (alert) {
            EXPECT_TRUE(openAtChange.empty()) << "the alert's OK rebuilds";
            EXPECT_FALSE(message->isOpen()) << "closed before the alert";
            frames(30);
            alert->invokeOkButton();
            EXPECT_EQ(openAtChange, std::vector<bool>{false});
        } else {
            EXPECT_EQ(openAtChange, std::vector<bool>{true}) << "rebuilt, then closed";
            EXPECT_FALSE(message->isOpen());
        }
        EXPECT_EQ(scenes->types, std::vector<int>{SCENE_SHOP_COIN});
        ApplicationManager::getInstance()->setSceneManager(manager);
        scenes->release();
        shop->removeFromParent();
        shop = nullptr;
        frames(30);
        MPackDao::destroyInstance();
    }
}

// A screen taken off the scene (its scene fading out) is no longer the one the purchase manager
// reports to, though it is still alive.
TEST_F(ShopCoinLayerTest, AScreenOffTheSceneHearsNoMoreOfThePurchase) {
    open();
    ASSERT_EQ(testsupport::TestAccess::calledClassOf(*PelmoraPurchaseManager::getInstance()),
              static_cast<ShopCoinBase*>(shop));
    engine::RefPtr<ShopCoinLayer> alive(shop);
    shop->removeFromParent();
    EXPECT_EQ(testsupport::TestAccess::calledClassOf(*PelmoraPurchaseManager::getInstance()), nullptr);
    shop = nullptr;
}

// The back key: under a running purchase's cover it does nothing; over a failure's message it
// is the message's OK (a fresh shop).
TEST_F(ShopCoinLayerTest, TheBackKeyFollowsWhatIsOnTheShop) {
    server->setReply(kOrder, R"({"status":0,"result":{"orderNo":"O1"}})");
    open();
    shop->buyItem(shopcoinrow::kRowNormalItem, 1, false);
    ASSERT_TRUE(covered());
    waitIdle();
    manager->types.clear();
    shop->keyBackClicked(nullptr);
    frames(60);
    EXPECT_TRUE(manager->types.empty()) << "a purchase runs";
    EXPECT_TRUE(covered());

    shop->failPurchase("refused");
    frames(30);
    shop->keyBackClicked(nullptr);
    frames(30);
    ASSERT_EQ(manager->types.size(), 1u) << "the message's OK";
    EXPECT_EQ(manager->types[0], SCENE_SHOP_COIN);
}

// A returning player's pack is listed only when the spending status says the player returns:
// the status is read before the pack list is made.
TEST_F(ShopCoinLayerTest, AReturningPlayersPackFollowsTheStatus) {
    MPack pack;
    pack.packId = 9;
    pack.packType = 999;
    MPackDao::updateEntity(pack);
    MSale sale;
    sale.saleId = 40;
    sale.maxBuyCount = 1;
    MSaleDao::updateEntity(sale);
    MPaymentItem item;
    item.paymentItemId = 50;
    item.platformType = 2;
    item.packId = 9;
    item.saleId = 40;
    item.amount = 10;
    MPaymentItemDao::updateEntity(item);
    for (const int returning : {0, 1}) {
        SCOPED_TRACE(returning);
        server->setReply(kStatus, R"({"status":0,"result":{"thisMonthPaymentAmount":800,"isReturnAccount":)" +
                                      std::to_string(returning) + "}}");
        open();
        EXPECT_EQ(shop->getThisIsReturnAccount(), returning);
        EXPECT_EQ(rowsTagged(ShopCoinRows::kTagPack), static_cast<std::size_t>(returning));
        shop->removeFromParent();
        shop = nullptr;
        frames(2);
    }
    MPackDao::destroyInstance();
    MSaleDao::destroyInstance();
}

} // namespace
