// After a paying request's reply was lost and its error popup closed, the screens that show
// what it spent read the stones, the stamina and the item counts again, and never send the
// paying request again: the reload on its own, the item shop's own "01406" popup and the shop
// top's stamina recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/shop/ShopGateSteps.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// These paths are compared as plain strings: the server keys its replies and faults on them,
// posts() lists them, and the closed event carries one as its apiPath.
constexpr const char* kStamina = "sales/shop/recover/stamina";
constexpr const char* kBuyItem = "sales/shop/buy/item";
constexpr const char* kAccount = "load/data/user/account";
constexpr const char* kItems = "load/data/removeItemInfo";

// The server's balances: 7 paid and 3 free stones, stamina 40, 9 of item 2001.
constexpr const char* kAccountReply =
    R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"stamina\",\"staminaLimit\"],)"
    R"(\"records\":[[\"100001\",40,50]]},\"TCoin\":{\"meta\":[\"accountId\",\"coin\",\"fCoin\"],)"
    R"(\"records\":[[\"100001\",7,3]]}}}"})";
// The result here is a nested object, while the account reply packs its result as JSON text inside
// a string, so the two reads cover both shapes.
constexpr const char* kItemsReply =
    R"({"status":0,"result":{"removeItemList":[{"tUserItem":{"accountId":100001,"itemId":2001,"num":9}}]}})";

// Each test starts with 100 coins on the device against 7 on the server, so a finished account
// read shows as the change from 100 to 7, and an untouched 100 shows that nothing was read.
class PaidBalanceReloadTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // The player tables a reply names are found through the registrar.
        PelmoraGameDataRegistrar::getInstance()->registAll();
        server->setReply(kAccount, kAccountReply);
        server->setReply(kItems, kItemsReply);
        // The outdated balance on the device. It differs from both numbers in the account reply,
        // so it can't be mistaken for a fresh one.
        TCoin coin;
        coin.accountId = 100001;
        coin.coin = 100;
        TCoinDao::updateEntity(coin);
    }
    // The tables are singletons that outlive a test, so rows left here would turn up in the next
    // one.
    void TearDown() override {
        ScreenRequestTest::TearDown();
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
        TUserItemDao::destroyInstance();
        MShopItemUnitDao::destroyInstance();
    }
    // Plays the closing of an error popup without showing one. The info lives on this stack frame,
    // so a listener may use the pointer only during the dispatch and must copy what it needs
    // later.
    static void closed(PelmoraCoreLayer* screen, const std::string& apiPath) {
        PayingRequests::ErrorClosed info{screen, apiPath};
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            PayingRequests::kErrorClosedEvent, &info);
    }
    std::vector<std::string> posts() { return server->apiPaths(); }
    static TCoin coins() { return TCoinDao::selectById(100001); }
};

// The event counts only when both its screen and its path match what was listened for; the last
// two cases each break one of the two conditions.
TEST_F(PaidBalanceReloadTest, TheScreensOwnLostPaymentReadsWhatItSpentAgain) {
    const struct {
        const char* what;
        bool ownScreen;
        const char* path;
        bool withItems;
        // The requests expected after the event. An empty list means the event must be ignored,
        // which also sets the expected callbacks to 0 and the coins to 100.
        std::vector<std::string> reads;
    } cases[] = {
        {"the stamina recovery's reply lost", true, kStamina, false, {kAccount}},
        {"with items", true, kStamina, true, {kItems, kAccount}},
        {"another screen's popup", false, kStamina, false, {}},
        {"a paying path the screen does not show", true, "gacha/play/playGacha", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison below covers the whole request log, so nothing from the case before may
        // remain in it. The replies are registered anew after the reset.
        server->reset();
        server->setReply(kAccount, kAccountReply);
        server->setReply(kItems, kItemsReply);
        // The cases before may have stored the server's 7 coins. Without putting 100 back, the
        // ignored events would find 7 and fail.
        TCoin stale;
        stale.accountId = 100001;
        stale.coin = 100;
        TCoinDao::updateEntity(stale);
        auto* screen = engine::createAutoreleased<PelmoraCoreLayer>();
        auto* other = engine::createAutoreleased<PelmoraCoreLayer>();
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        engine::Director::getInstance()->getRunningScene()->addChild(other);
        frames(1);
        int reloaded = 0;
        {
            // The reload lives in this inner block, so it is gone before the next case dispatches
            // its event. The counter its callback writes to is declared outside and outlives it.
            PaidBalanceReload reload;
            reload.listen(screen, {kStamina}, c.withItems, [&reloaded] { ++reloaded; });
            // Listening again for the same screen must not add a second reaction: one event would
            // then run the callback twice and reloaded would end at 2.
            reload.listen(screen, {kStamina}, c.withItems, [&reloaded] { ++reloaded; }); // entered again
            closed(c.ownScreen ? screen : other, c.path);
            // Only a matching event has a callback to wait for. For the ignored ones waitIdle
            // alone gives a wrongly sent request the time to appear in the log.
            if (!c.reads.empty()) {
                EXPECT_TRUE(pumpUntil([&reloaded] { return reloaded > 0; }, 10s));
            }
            waitIdle();
            // The order in which the two reads are sent is not part of the rule, so both lists are
            // sorted before they are compared.
            std::vector<std::string> sent = posts();
            std::sort(sent.begin(), sent.end());
            std::vector<std::string> expected = c.reads;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sent, expected);
            // One callback for the whole reload: with items there are two reads, yet the count is
            // still 1.
            EXPECT_EQ(reloaded, c.reads.empty() ? 0 : 1);
            EXPECT_EQ(coins().coin, c.reads.empty() ? 100 : 7);
            if (!c.reads.empty()) {
                EXPECT_EQ(coins().fCoin, 3);
                EXPECT_EQ(TAccountDao::selectById(100001).stamina, 40);
            }
            // Without the item read no row is stored, and the lookup then gives a count of 0.
            EXPECT_EQ(TUserItemDao::selectById(100001, 2001).num, c.withItems ? 9 : 0);
            screen->removeFromParent();
            other->removeFromParent();
        }
        // Drops the 9 items stored by the case with items; otherwise the cases after it would find
        // 9 where 0 is expected.
        TUserItemDao::destroyInstance();
        frames(1);
    }
}

// Here the event is not dispatched by hand: it has to come from the shop's own popup after a real
// purchase request failed.
TEST_F(PaidBalanceReloadTest, TheItemShopsOwnErrorPopupSendsTheEventAndTheCountsAreReadAgain) {
    MShopItemUnit unit;
    unit.shopItemUnitId = 11;
    unit.shopId = 1;
    unit.sortNo = 1;
    unit.itemUnitName = "Stamina drink";
    unit.coin = 5;
    MShopItemUnitDao::updateEntity(unit);
    // The fault is meant for one purchase request only. A repeated purchase would show as a second
    // entry in the request log.
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    drop.count = 1;
    server->setFault(kBuyItem, drop);
    auto* shop = openScreen<ShopItemLayer>(ShopItemLayer::kLayout);
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> heard;
    // A second listener beside the shop's own, to record which path the popup reports. It copies
    // the path at once, as the info is only lent for the dispatch.
    auto* listener = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [&heard](engine::EventCustom* e) {
            auto* info = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            heard.push_back(info->apiPath);
        });
    // A listener with a fixed priority is tied to no node, so removing the shop would not remove
    // it; the test does that itself at the end.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    testsupport::TestAccess::sendPurchaseOf(*shop, 0);
    waitIdle();
    ASSERT_NE(shop->getCurrentPopup(), nullptr) << "the 01406 message";
    frames(30); // opening animation
    shop->getCurrentPopup()->pressButton(0);
    frames(1);
    // Both reads answered: the coins are the server's and the counts were read.
    EXPECT_TRUE(pumpUntil([this] { return coins().coin == 7 && posts().size() >= 3; }, 10s));
    waitIdle();
    // Comparing the whole list also catches a popup that reports its closing twice.
    EXPECT_EQ(heard, std::vector<std::string>{kBuyItem});
    std::vector<std::string> sent = posts();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(kBuyItem)), 1) << "never sent again";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(kAccount)), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(kItems)), 1);
    EXPECT_EQ(coins().coin, 7);
    EXPECT_FALSE(testsupport::TestAccess::purchaseBusyOf(*shop));
    // The lambda holds a reference to the local heard, so the listener must go before the test
    // returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    shop->removeFromParent();
}

TEST_F(PaidBalanceReloadTest, TheShopTopReadsTheStonesAndStaminaAgainAfterALostRecovery) {
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    // Opening the screen may send requests of its own. They are cleared here, so that the exact
    // comparison below sees only what the event caused.
    server->reset();
    server->setReply(kAccount, kAccountReply);
    closed(top, kStamina);
    EXPECT_TRUE(pumpUntil([] { return coins().coin == 7; }, 10s));
    waitIdle();
    // One account read and nothing else: the recovery is not repeated, and this screen does not
    // ask for the item counts.
    EXPECT_EQ(posts(), std::vector<std::string>{kAccount});
    // The stamina shown is counted on from the read one by the status bar; the stones stay.
    EXPECT_EQ(coins().coin, 7);
    EXPECT_EQ(coins().fCoin, 3);
    top->removeFromParent();
}

// A purchase the server refuses bought nothing: the item shop shows its failure message, not
// the bought popup, and the purchase may be tried again.
TEST_F(PaidBalanceReloadTest, ARefusedPurchaseIsNeverToldAsBought) {
    MShopItemUnit unit;
    unit.shopItemUnitId = 11;
    unit.shopId = 1;
    unit.sortNo = 1;
    unit.itemUnitName = "Stamina drink";
    unit.coin = 5;
    MShopItemUnitDao::updateEntity(unit);
    // Unlike a dropped reply, this one arrives, with a status other than 0. The shop has to look
    // at that status and not take any answer as a success.
    server->setReply(kBuyItem, R"({"status":40,"result":{"errorCode":40}})");
    auto* shop = openScreen<ShopItemLayer>(ShopItemLayer::kLayout);
    ASSERT_NE(shop, nullptr);
    testsupport::TestAccess::sendPurchaseOf(*shop, 0);
    waitIdle();
    frames(5);
    EXPECT_EQ(shop->getChildByName(ShopItemLayer::kAfterPurchaseName), nullptr) << "nothing was bought";
    ASSERT_NE(shop->getCurrentPopup(), nullptr) << "the 01406 message";
    EXPECT_FALSE(testsupport::TestAccess::purchaseBusyOf(*shop));
    // The popup is closed and given some frames to go before its shop is taken off the scene.
    shop->hidePopup(false);
    frames(10);
    shop->removeFromParent();
}

// A birth year and month the server refuses is never kept on the device as registered.
TEST_F(PaidBalanceReloadTest, ARefusedBirthRegistrationKeepsNoBirth) {
    // The id is set by hand, so the row has its key even if the lookup found no account.
    TAccount me = TAccountDao::selectById(100001);
    me.accountId = 100001;
    me.birthYearMonth = "";
    TAccountDao::updateEntity(me);
    // Both replies are registered before the screen opens, so a request made during opening
    // already finds its answer.
    server->setReply("sales/shop/status", R"({"status":0,"result":{"thisMonthPaymentAmount":0}})");
    server->setReply("account/change-birth/updateYearMonth", R"({"status":40,"result":{"errorCode":40}})");
    auto* shop = openScreen<ShopCoinLayer>(ShopCoinLayer::kLayout);
    ASSERT_NE(shop, nullptr);
    waitIdle();
    shop->showBirthRegisterPopup();
    shopgatesteps::registerBirth(shop, "2000", "4");
    waitIdle();
    frames(5);
    const std::vector<std::string> sent = posts();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("account/change-birth/updateYearMonth")), 1);
    EXPECT_EQ(TAccountDao::selectById(100001).birthYearMonth, "") << "the server did not take it";
    // The check goes by the text on the popup and not by its kind, because a refusal also opens a
    // popup and only the wording tells them apart.
    const std::string registered = CCINIParserManager::getInstance()->getCNLang("01392");
    PelmoraPopupBase* told = shop->getCurrentPopup();
    ASSERT_NE(told, nullptr) << "the refusal is told";
    const std::vector<std::string> texts = told->getTexts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), registered), texts.end()) << "never as registered";
    if (shop->getCurrentPopup()) shop->hidePopup(false);
    frames(10);
    shop->removeFromParent();
}

// A recovery the server answers with a refusal recovered nothing: the shop top never tells the
// player it did, and the balances stay as the server left them.
TEST_F(PaidBalanceReloadTest, ARefusedRecoveryIsNeverToldAsRecovered) {
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    const std::string recovered = CCINIParserManager::getInstance()->getCNLang("01421");
    // Looks up the current popup afresh on each call, so it serves both halves of the test. No
    // popup, or a hidden one, counts as not told.
    auto toldRecovered = [&] {
        PelmoraPopupBase* popup = top->getCurrentPopup();
        if (!popup || !popup->isVisible()) return false;
        const std::vector<std::string> texts = popup->getTexts();
        return std::find(texts.begin(), texts.end(), recovered) != texts.end();
    };
    server->reset();
    server->setReply(kStamina, R"({"status":40,"result":{"errorCode":40}})");
    top->cureStaminaCallback();
    waitIdle();
    frames(10);
    // A refusal is an answer, not a lost reply: no balance read follows it, and the recovery is
    // not sent again.
    EXPECT_EQ(posts(), std::vector<std::string>{kStamina});
    EXPECT_FALSE(toldRecovered());
    EXPECT_EQ(coins().coin, 100);

    if (top->getCurrentPopup()) top->hidePopup(false);
    frames(10);
    // The counter-check: the same lambda must find the text after an accepted recovery, which
    // shows that its false above did not come from looking for a wrong text.
    server->reset();
    server->setReply(kStamina, R"({"status":0,"result":{}})");
    top->cureStaminaCallback();
    waitIdle();
    frames(10);
    EXPECT_TRUE(toldRecovered()) << "an accepted recovery is told";
    top->removeFromParent();
}

} // namespace
