// One paid purchase against the fixture game server, the SDK's pay entry and a screen that
// records what it is told: the order, the payment, the receipt and its re-sends, and the
// order kept from the SDK's success until the server confirms it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PelmoraCrypt.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/PaidOrderJournal.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "engine/scene/Director.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/FakeJava.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// What the selling screen is told, one token per callback.
struct RecordingShop : ShopCoinBase {
    std::vector<std::string> events;
    int againPending = 0;
    void sendPurchaseAgain(const char*) override {
        events.push_back("again");
        ++againPending;
    }
    void cancelSendPurchaseAgain(const char*) override { events.push_back("stopAgain"); }
    void showPutting() override { events.push_back("P+"); }
    void hidePutting() override { events.push_back("P-"); }
    void createSinglePopup(const char* t, std::function<void(CommonSingleButtonPopup*)>) override {
        events.push_back(std::string("popup ") + t);
    }
    void finishPurchase(const char* t) override { events.push_back(std::string("finish ") + t); }
    void cancelPurchase(const char* t) override { events.push_back(std::string("cancel ") + t); }
    void failPurchase(const char* t) override { events.push_back(std::string("fail ") + t); }
    void finishCoinPackBuy(const ConfigSalesPurchasePut* put) override {
        events.push_back("pack " + std::to_string(put->packId) + " " + std::to_string(put->boughtCoin));
    }
    void showLoading() override { events.push_back("L+"); }
    void hideLoading() override { events.push_back("L-"); }
    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
    std::string last() const { return events.empty() ? "" : events.back(); }
};

enum class Sdk { Success, Failure };

class PelmoraPurchaseManagerTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        requestfixture::GameRequestTest::SetUp();
        java.on(PACKAGE_CLASS_NAME, "pay",
                "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                [this](const engine::JniCall& call) {
                    pays.push_back(call.args);
                    return engine::JniValue();
                });
        clearStore();
        TCoinDao::destroyInstance();
        manager()->setCalledClass(&shop);
    }
    void TearDown() override {
        PelmoraPurchaseManager::destroyInstance();
        clearStore();
        MAppConfigDao::destroyInstance();
        MSaleDao::destroyInstance();
        TSaleBuyCountDao::destroyInstance();
        TCoinDao::destroyInstance();
        requestfixture::GameRequestTest::TearDown();
    }
    static void clearStore() {
        for (const PaidOrderJournal::Entry& e : PaidOrderJournal::entries())
            PaidOrderJournal::forget(e.outTradeNo);
        CNUserDefault::setIntegerForKey("HANDLERS", 0);
        for (const char* k : {"HANDLER", "TPEICER", "XTPEICER", "EXCEPTIONS"})
            CNUserDefault::setStringForKey(k, "");
    }
    static PelmoraPurchaseManager* manager() { return PelmoraPurchaseManager::getInstance(); }
    static void setting(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    void buy(int saleId = 0) {
        SendPayment payment;
        payment.paymentItemId = 1;
        payment.productId = "coin_60";
        payment.paymentMoney = price;
        payment.platformType = 2;
        payment.itemName = "60";
        payment.itemType = 1;
        if (saleId) manager()->setSaleId(saleId);
        manager()->setSendPayment(payment);
        manager()->setSendItem({60, 5});
        manager()->sendSalesPurchaseStart(0);
        waitIdle();
    }
    void sdk(Sdk result) {
        if (result == Sdk::Success)
            PayManager::GetInstance()->onPaySuccess(R"({"out_trade_no":"O1","korimo_trade_no":"K1"})");
        else
            PayManager::GetInstance()->onPayFail();
        waitIdle();
    }
    // The screen's delayed re-sends, as the shop screens run them.
    void runResends() {
        while (shop.againPending > 0) {
            --shop.againPending;
            manager()->paymentTransactionCheck();
            waitIdle();
        }
    }
    std::vector<fixture::RecordedRequest> puts() {
        std::vector<fixture::RecordedRequest> out;
        for (auto& r : server->requests())
            if (r.apiPath == "sales/purchase/putAndroid") out.push_back(r);
        return out;
    }
    static std::string paymentField(const fixture::RecordedRequest& r, const char* key) {
        const cJSON* payment = cJSON_GetObjectItemCaseSensitive(r.param.get(), "payment");
        const cJSON* v = cJSON_GetObjectItemCaseSensitive(payment, key);
        if (cJSON_IsString(v)) return v->valuestring;
        return cJSON_IsNumber(v) ? std::to_string(v->valueint) : "<none>";
    }
    // Every answer closes its connection: a lost reply is then lost once, not sent again by the
    // transport on a reused connection, so the sends counted are the manager's own.
    static fixture::Reply closing(const std::string& body) {
        fixture::Reply r = fixture::Reply::json(body);
        r.headers.emplace_back("Connection", "close");
        return r;
    }
    void answer(const std::string& path, const std::string& body) {
        server->setHandler(path, [body](const fixture::RecordedRequest&) { return closing(body); });
    }
    void answerStart(const std::string& result = R"({"orderNo":"O1","orderSign":"S1","orderUrl":""})") {
        answer("sales/purchase/start", R"({"status":0,"result":)" + result + "}");
    }
    void answerPut(int status, const std::string& result = R"({"coin":160,"fcoin":300})") {
        answer("sales/purchase/putAndroid", "{\"status\":" + std::to_string(status) +
                                                ",\"result\":" + (status == 0 ? result : "{}") + "}");
    }

    testsupport::FakeJava java;
    std::vector<std::vector<engine::JniValue>> pays;
    RecordingShop shop;
    int price = 6;
};

TEST_F(PelmoraPurchaseManagerTest, ThePurchaseRoadsEndOnceWithTheRightCallback) {
    const struct {
        const char* name;
        const char* putSwitch; // "qoro_pay_put_op_switch"
        Sdk sdk;
        int refusals;   // receipts answered with status 10 before the last answer
        int lastStatus; // -1: the put's reply is lost every time
        int puts;
        const char* ending;
        int loadingShows;
        int kept; // orders still kept at the end
    } cases[] = {
        {"confirmed at once", "1", Sdk::Success, 0, 0, 1, "finish 10280", 2, 0},
        {"three refusals then confirmed", "1", Sdk::Success, 3, 0, 4, "finish 10280", 2, 0},
        {"without the put switch every re-send shows the cover", "0", Sdk::Success, 3, 0, 4, "finish 10280",
         5, 0},
        {"the 14th refusal still asks, the 15th gives up", "1", Sdk::Success, 15, 10, 15, "finish 10283", 2,
         1},
        {"a lost reply ends at once, the order kept", "1", Sdk::Success, 0, -1, 1, "cancel 10279", 2, 1},
        {"the session is gone", "1", Sdk::Success, 0, 27, 1, "popup 10282", 2, 1},
        {"the SDK failed and the server agrees", "1", Sdk::Failure, 0, 10, 1, "cancel 10279", 2, 0},
        {"the SDK failed but the server has the payment", "1", Sdk::Failure, 0, 0, 1, "finish 10280", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        shop = RecordingShop{};
        clearStore();
        setting("qoro_pay_put_op_switch", c.putSwitch);
        answerStart();
        if (c.lastStatus < 0) {
            fixture::Fault drop;
            drop.kind = fixture::FaultKind::Drop;
            server->setFault("sales/purchase/putAndroid", drop);
        } else if (c.refusals > 0) {
            // The first `refusals` answers are refusals, then the last answer.
            auto sent = std::make_shared<int>(0);
            const int refusals = c.refusals, last = c.lastStatus;
            server->setHandler("sales/purchase/putAndroid", [sent, refusals,
                                                             last](const fixture::RecordedRequest&) {
                const int status = (*sent)++ < refusals ? 10 : last;
                return closing("{\"status\":" + std::to_string(status) +
                               (status == 0 ? R"(,"result":{"coin":160,"fcoin":300}})" : R"(,"result":{}})"));
            });
        } else {
            answerPut(c.lastStatus);
        }
        buy();
        sdk(c.sdk);
        runResends();
        server->setHandler("sales/purchase/putAndroid", nullptr);

        EXPECT_EQ(static_cast<int>(puts().size()), c.puts);
        EXPECT_EQ(shop.last(), c.ending);
        EXPECT_EQ(shop.count("L+"), c.loadingShows);
        EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), c.kept);
        EXPECT_FALSE(manager()->isBusy());
        // Every re-send carries the same order and the SDK's number (none after a failure).
        for (const auto& p : puts()) {
            EXPECT_EQ(paymentField(p, "outTradeNo"), "O1");
            EXPECT_EQ(paymentField(p, "orderNo"), c.sdk == Sdk::Success ? "K1" : "");
        }
        const int agains = c.puts - 1;
        EXPECT_EQ(shop.count("again"), agains);
        EXPECT_EQ(shop.count("P+"), agains > 0 ? 1 : 0);
        EXPECT_EQ(shop.count("stopAgain"), std::string(c.ending) == "finish 10283" ? 1 : 0);
        // Exactly one ending.
        int endings = 0;
        for (const auto& e : shop.events)
            endings += e.rfind("finish", 0) == 0 || e.rfind("cancel", 0) == 0 || e.rfind("fail", 0) == 0 ||
                       e.rfind("popup", 0) == 0;
        EXPECT_EQ(endings, 1);
    }
}

TEST_F(PelmoraPurchaseManagerTest, AStartWhileAPurchaseRunsLeavesThatPurchaseAlone) {
    setting("qoro_pay_put_op_switch", "1");
    answerStart();
    answerPut(0);
    buy();
    ASSERT_TRUE(manager()->isBusy()) << "the SDK has not answered yet";
    MPaymentItem other;
    other.paymentItemId = 2;
    other.productId = "coin_600";
    other.amount = 60;
    other.num = 600;
    ShopCoinRows::startPurchase(other, true);
    waitIdle();
    EXPECT_EQ(manager()->getSendPayment().productId, "coin_60");
    EXPECT_EQ(manager()->getSendItem().addCoin, 60);
    sdk(Sdk::Success);
    int starts = 0;
    for (const auto& r : server->requests())
        starts += r.apiPath == "sales/purchase/start";
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(puts().size(), 1u);
    EXPECT_EQ(shop.last(), "finish 10280");
}

TEST_F(PelmoraPurchaseManagerTest, AnOrderThatCannotBePaidNeverReachesTheSdk) {
    const struct {
        const char* name;
        const char* cnPay;
        std::string startReply; // empty: the start's reply is lost
        const char* ending;
        int starts;
    } cases[] = {
        {"no order number", "1", R"({"status":0,"result":{"orderSign":"S1"}})", "fail 00213", 1},
        {"refused", "1", R"({"status":10,"result":{}})", "fail 00213", 1},
        {"lost: sent once, never again", "1", "", "fail 00213", 1},
        {"payments switched off", "0", R"({"status":0,"result":{"orderNo":"O1"}})", "fail 10274", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        shop = RecordingShop{};
        pays.clear();
        setting("cn_pay", c.cnPay);
        if (c.startReply.empty()) {
            fixture::Fault drop;
            drop.kind = fixture::FaultKind::Drop;
            server->setFault("sales/purchase/start", drop);
        } else {
            answer("sales/purchase/start", c.startReply);
        }
        buy();
        EXPECT_EQ(static_cast<int>(server->apiPaths().size()), c.starts);
        EXPECT_TRUE(pays.empty());
        EXPECT_EQ(shop.last(), c.ending);
        EXPECT_FALSE(manager()->isBusy());
    }
}

// A price no payment can carry, or an order number cut short by a NUL, ends on the failure
// road: no payment is asked of the SDK and no receipt is sent.
TEST_F(PelmoraPurchaseManagerTest, ARefusedPriceOrOrderNumberNeverReachesTheSdk) {
    const struct {
        const char* name;
        int price;
        std::string startReply;
        int starts, paid; // the fen asked of the SDK, 0 for none
    } cases[] = {
        {"a negative price", -6, R"({"orderNo":"O1","orderSign":"S1"})", 0, 0},
        {"a price of nothing", 0, R"({"orderNo":"O1","orderSign":"S1"})", 0, 0},
        {"fen past 32 bits", 21474837, R"({"orderNo":"O1","orderSign":"S1"})", 0, 0},
        {"the largest price", 2147483647, R"({"orderNo":"O1","orderSign":"S1"})", 0, 0},
        {"the largest payable price", 21474836, R"({"orderNo":"O1","orderSign":"S1"})", 1, 2147483600},
        {"an order number with a NUL", 6, R"({"orderNo":"O1\u0000X","orderSign":"S1"})", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        shop = RecordingShop{};
        pays.clear();
        price = c.price;
        answerStart(c.startReply);
        buy();
        EXPECT_EQ(static_cast<int>(server->apiPaths().size()), c.starts);
        if (c.paid == 0) {
            EXPECT_TRUE(pays.empty());
            EXPECT_EQ(shop.last(), "fail 00213");
            EXPECT_FALSE(manager()->isBusy());
        } else {
            ASSERT_EQ(pays.size(), 1u);
            EXPECT_EQ(pays[0][0].asInt(), c.paid);
            sdk(Sdk::Failure);
        }
        EXPECT_TRUE(puts().empty() || c.paid != 0);
    }
    // Asked directly, the payment refuses the price and reports a failure.
    pays.clear();
    int failures = 0;
    PayManager::GetInstance()->setPayFailCallBack([&failures] { ++failures; });
    PayManager::GetInstance()->Pay(-6, 60, "O2", "coin_60", "60", "1_1", 1, "", "");
    EXPECT_TRUE(pays.empty());
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(PayManager::GetInstance()->isPaying());
}

TEST_F(PelmoraPurchaseManagerTest, ThePayCallAndTheReceiptBody) {
    answerStart();
    answerPut(0);
    LoginManager::GetInstance()->m_sdkType = 0;
    buy();
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0][0].asInt(), 600); // hundredths
    EXPECT_EQ(pays[0][2].asInt(), 65);  // paid and bonus coins
    EXPECT_EQ(pays[0][3].asString(), "O1");
    EXPECT_EQ(pays[0][5].asString(), "1_1"); // access type 0, no channel
    for (const auto& r : server->requests()) {
        if (r.apiPath != "sales/purchase/start") continue;
        EXPECT_EQ(requestfixture::ownFields(r),
                  R"({"item":{"addCoin":60,"addFCoin":5},"payment":{"accessType":1,"ageGroup":0,)"
                  R"("paymentMoney":6,"platformType":2,"productId":"coin_60","userId":""}})");
    }
    sdk(Sdk::Success);
    ASSERT_EQ(puts().size(), 1u);
    EXPECT_EQ(
        requestfixture::ownFields(puts()[0]),
        R"({"item":{"addCoin":60,"addFCoin":5},"payment":{"accessType":1,"ageGroup":0,"orderNo":"K1",)"
        R"("outTradeNo":"O1","paymentMoney":6,"platformType":2,"productId":"coin_60","purchaseInfo":"",)"
        R"("signature":"","userId":""}})");
    EXPECT_EQ(TCoinDao::selectById(100001).coin, 160);

    // With a channel the extension carries it.
    server->reset();
    pays.clear();
    java.channel(14);
    LoginManager::GetInstance()->m_sdkType = 1;
    answerStart();
    buy();
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0][5].asString(), "2_1_14");
}

TEST_F(PelmoraPurchaseManagerTest, SaleBuyCountsAndTheSaleIdOfTheNextPurchase) {
    MSale sale;
    sale.saleId = 7;
    sale.maxBuyCount = 5;
    MSaleDao::updateEntity(sale);
    const struct {
        const char* name;
        int existing; // buy count stored before; 0: no row
        const char* remain;
        int saleId;
        int expected; // -1: no row
    } cases[] = {
        {"first buy of a sale", 0, "4", 7, 1},
        {"a later buy counts from the server's remainder", 2, "2", 7, 3},
        {"a remainder above the limit never goes below zero", 2, "9", 7, 0},
        {"a remainder far below zero stops at the int limit", 2, "-2147483648", 7, 2147483647},
        {"no remainder: no limit, nothing counted", 0, "", 7, -1},
        {"no sale", 0, "4", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        TSaleBuyCountDao::destroyInstance();
        if (c.existing) {
            TSaleBuyCount row;
            row.accountId = 100001;
            row.saleId = 7;
            row.buyCount = c.existing;
            TSaleBuyCountDao::updateEntity(row);
        }
        answerStart();
        answerPut(0, std::string(R"({"coin":1,"fcoin":1)") +
                         (*c.remain ? std::string(",\"remainBuyCount\":") + c.remain : "") + "}");
        buy(c.saleId);
        sdk(Sdk::Success);
        const bool has = TSaleBuyCountDao::isById(100001, 7);
        EXPECT_EQ(has ? TSaleBuyCountDao::selectById(100001, 7).buyCount : -1, c.expected);
        // The purchase has ended: the next one names its own sale or none.
        EXPECT_EQ(testsupport::TestAccess::saleIdOf(*manager()), 0);
    }
}

TEST_F(PelmoraPurchaseManagerTest, AKeptOrderOutlivesTheManagerAndIsRegisteredAtTheNextEntry) {
    answerStart();
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    server->setFault("sales/purchase/putAndroid", drop);
    buy();
    sdk(Sdk::Success);
    ASSERT_EQ(puts().size(), 1u);
    ASSERT_EQ(shop.last(), "cancel 10279");
    // The app goes away before the next entry.
    manager()->setCalledClass(nullptr);
    PelmoraPurchaseManager::destroyInstance();
    PayManager::destroyInstance();

    server->reset();
    answerPut(0);
    RecordingShop home;
    manager()->setCalledClass(&home);
    EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 1);
    ASSERT_TRUE(manager()->registerKeptOrder());
    waitIdle();
    ASSERT_EQ(puts().size(), 1u);
    EXPECT_EQ(paymentField(puts()[0], "outTradeNo"), "O1");
    EXPECT_EQ(paymentField(puts()[0], "orderNo"), "K1");
    EXPECT_EQ(paymentField(puts()[0], "productId"), "coin_60");
    EXPECT_EQ(home.last(), "finish 10280");
    EXPECT_EQ(home.count("L+"), 0); // quietly, no cover
    EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
    EXPECT_FALSE(manager()->registerKeptOrder());
}

// A kill while the SDK is asked to pay, or after its success was kept on its own thread but
// before the main thread saw it: the next entry registers the order once, asking the SDK
// first about one still paying, and sends nothing for one never paid.
TEST_F(PelmoraPurchaseManagerTest, AnOrderLeftPayingOrPaidByAKillIsReconciledOnce) {
    bool sdkSaysPaid = false;
    int queries = 0;
    java.on(PACKAGE_CLASS_NAME, "queryOrder", "(Ljava/lang/String;)V", [&](const engine::JniCall& call) {
        ++queries;
        const std::string json =
            sdkSaysPaid ? R"({"out_trade_no":")" + call.arg(0).asString() + R"(","korimo_trade_no":"K9"})"
                        : R"({"out_trade_no":")" + call.arg(0).asString() + R"("})";
        const int code = sdkSaysPaid ? CKorimoSdk::kSuccessCode : 10021;
        engine::Director::getInstance()->performFunctionInMainThread(
            [json, code] { CKorimoSdk::callback(CALLBACKTYPE_QueryOrder, code, json.c_str()); });
        return engine::JniValue();
    });
    const struct {
        const char* name;
        bool paidOnDisk, sdkSaysPaid;
        int queries;
        const char* tradeNo; // of the one registration; null for none
    } cases[] = {
        {"paid on the SDK's thread, then killed", true, false, 0, "K1"},
        {"killed while paying, paid after all", false, true, 1, "K9"},
        {"killed while paying, never paid", false, false, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        answerStart();
        buy();
        ASSERT_EQ(pays.size(), 1u);
        auto kept = PaidOrderJournal::entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].outTradeNo, "O1");
        EXPECT_FALSE(kept[0].paid);
        if (c.paidOnDisk) PaidOrderJournal::notePaySuccess(R"({"out_trade_no":"O1","korimo_trade_no":"K1"})");
        // Killed: the success never reaches the main thread.
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        PayManager::destroyInstance();

        server->reset();
        answerPut(0);
        pays.clear();
        queries = 0;
        sdkSaysPaid = c.sdkSaysPaid;
        RecordingShop home;
        manager()->setCalledClass(&home);
        manager()->registerKeptOrder();
        waitIdle();
        waitIdle();
        // A later entry asks and sends nothing more.
        manager()->registerKeptOrder();
        waitIdle();
        EXPECT_EQ(queries, c.queries);
        EXPECT_TRUE(pays.empty());
        const auto sent = puts();
        ASSERT_EQ(sent.size(), c.tradeNo ? 1u : 0u);
        if (c.tradeNo) {
            EXPECT_EQ(paymentField(sent[0], "outTradeNo"), "O1");
            EXPECT_EQ(paymentField(sent[0], "orderNo"), c.tradeNo);
            EXPECT_EQ(paymentField(sent[0], "productId"), "coin_60");
        }
        EXPECT_TRUE(PaidOrderJournal::entries().empty());
        EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        manager()->setCalledClass(&shop);
    }
}

// A journal that held a paid order, damaged at rest before the next start in every way the
// device can leave it: nothing throws, the SDK is asked for the orders it still holds, and the
// order's receipt goes once with the SDK's trade number; the confirmed order is finished at the
// SDK, so a later ask brings nothing back.
TEST_F(PelmoraPurchaseManagerTest, AJournalDamagedAtRestStillSendsThePaidOrdersReceiptOnce) {
    std::vector<std::string> held;
    int heldQueries = 0;
    std::vector<std::string> finished;
    java.on(PACKAGE_CLASS_NAME, "queryHeldOrders", "()V", [&](const engine::JniCall&) {
        ++heldQueries;
        std::string list;
        for (const std::string& no : held)
            list += std::string(list.empty() ? "" : ",") + R"({"out_trade_no":")" + no +
                    R"(","korimo_trade_no":"K1","amount":600,"coin_count":65,"order_text":"60"})";
        const std::string json = R"({"orders":[)" + list + "]}";
        engine::Director::getInstance()->performFunctionInMainThread([json] {
            CKorimoSdk::callback(CALLBACKTYPE_HeldOrders, CKorimoSdk::kSuccessCode, json.c_str());
        });
        return engine::JniValue();
    });
    java.on(PACKAGE_CLASS_NAME, "finishOrder", "(Ljava/lang/String;)V", [&](const engine::JniCall& call) {
        finished.push_back(call.arg(0).asString());
        std::erase(held, call.arg(0).asString());
        return engine::JniValue();
    });
    for (const auto& c : testsupport::kDamageCases) {
        SCOPED_TRACE(c.name);
        server->reset();
        pays.clear();
        clearStore();
        PaidOrderJournal::takeDamage();
        answerStart();
        buy();
        ASSERT_EQ(pays.size(), 1u);
        // Paid on the SDK's thread, then killed before the main thread saw it.
        PaidOrderJournal::notePaySuccess(R"({"out_trade_no":"O1","korimo_trade_no":"K1"})");
        held = {"O1"};
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        PayManager::destroyInstance();
        for (const std::string& f : PaidOrderJournal::files())
            testsupport::damageFile(f, c.kind);

        server->reset();
        answerPut(0);
        heldQueries = 0;
        finished.clear();
        RecordingShop home;
        manager()->setCalledClass(&home);
        EXPECT_NO_THROW(manager()->registerKeptOrder());
        waitIdle();
        waitIdle();
        // A later entry sends nothing more.
        manager()->registerKeptOrder();
        waitIdle();
        EXPECT_EQ(heldQueries, 1);
        const auto sent = puts();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(paymentField(sent[0], "outTradeNo"), "O1");
        EXPECT_EQ(paymentField(sent[0], "orderNo"), "K1");
        EXPECT_EQ(finished, std::vector<std::string>{"O1"});
        EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
        EXPECT_TRUE(PaidOrderJournal::entries().empty());
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        manager()->setCalledClass(&shop);
    }
}

// The SDK's list arrives after the order was confirmed by another road in the same run (the
// answer about it as paying): it is not sent again.
TEST_F(PelmoraPurchaseManagerTest, AHeldOrderConfirmedInThisRunIsNotSentAgain) {
    java.on(PACKAGE_CLASS_NAME, "queryOrder", "(Ljava/lang/String;)V", [&](const engine::JniCall& call) {
        const std::string json =
            R"({"out_trade_no":")" + call.arg(0).asString() + R"(","korimo_trade_no":"K1"})";
        engine::Director::getInstance()->performFunctionInMainThread([json] {
            CKorimoSdk::callback(CALLBACKTYPE_QueryOrder, CKorimoSdk::kSuccessCode, json.c_str());
        });
        return engine::JniValue();
    });
    std::string heldJson;
    java.on(PACKAGE_CLASS_NAME, "queryHeldOrders", "()V", [&](const engine::JniCall&) {
        // Answered late, after the registration below.
        heldJson = R"({"orders":[{"out_trade_no":"O1","korimo_trade_no":"K1"}]})";
        return engine::JniValue();
    });
    answerStart();
    buy();
    ASSERT_EQ(pays.size(), 1u);
    // The newer copy would have held the paid mark; the older one says paying.
    const std::vector<std::string> files = PaidOrderJournal::files();
    ASSERT_TRUE(std::filesystem::exists(files[1]));
    PaidOrderJournal::notePaySuccess(R"({"out_trade_no":"O1","korimo_trade_no":"K1"})");
    testsupport::damageFile(files[2], testsupport::Damage::Flipped);
    manager()->setCalledClass(nullptr);
    PelmoraPurchaseManager::destroyInstance();
    PayManager::destroyInstance();

    server->reset();
    answerPut(0);
    RecordingShop home;
    manager()->setCalledClass(&home);
    manager()->registerKeptOrder();
    waitIdle();
    waitIdle();
    ASSERT_EQ(puts().size(), 1u);
    ASSERT_FALSE(heldJson.empty());
    CKorimoSdk::callback(CALLBACKTYPE_HeldOrders, CKorimoSdk::kSuccessCode, heldJson.c_str());
    waitIdle();
    EXPECT_EQ(puts().size(), 1u);
    EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
    manager()->setCalledClass(nullptr);
}

// Back in the foreground before the SDK answered: the purchase ends on the failure road, but
// the order stays paying, is not asked about in this run, and the next start asks the SDK once;
// a success the SDK reports later in the run still registers it.
TEST_F(PelmoraPurchaseManagerTest, APaymentGivenUpUnansweredStaysPayingForTheNextStart) {
    int queries = 0;
    java.on(PACKAGE_CLASS_NAME, "queryOrder", "(Ljava/lang/String;)V", [&](const engine::JniCall& call) {
        ++queries;
        const std::string json =
            R"({"out_trade_no":")" + call.arg(0).asString() + R"(","korimo_trade_no":"K9"})";
        engine::Director::getInstance()->performFunctionInMainThread([json] {
            CKorimoSdk::callback(CALLBACKTYPE_QueryOrder, CKorimoSdk::kSuccessCode, json.c_str());
        });
        return engine::JniValue();
    });
    for (bool lateSuccess : {false, true}) {
        SCOPED_TRACE(lateSuccess ? "paid later in the same run" : "no answer before the app ends");
        server->reset();
        shop = RecordingShop{};
        pays.clear();
        queries = 0;
        clearStore();
        answerStart();
        answerPut(10); // the failure's registration is refused: the server has no payment yet
        buy();
        ASSERT_EQ(pays.size(), 1u);
        PayManager::GetInstance()->onEnterForeground();
        waitIdle();
        EXPECT_EQ(shop.last(), "cancel 10279");
        EXPECT_FALSE(PayManager::GetInstance()->isPaying());
        auto kept = PaidOrderJournal::entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].outTradeNo, "O1");
        EXPECT_FALSE(kept[0].paid);
        // Another entry of this run neither asks nor registers it.
        server->reset();
        answerPut(0);
        manager()->registerKeptOrder();
        waitIdle();
        EXPECT_EQ(queries, 0);
        EXPECT_TRUE(puts().empty());
        EXPECT_EQ(PaidOrderJournal::entries().size(), 1u);

        if (lateSuccess) {
            // The SDK's success after all: marked paid on its thread, then the main thread.
            PaidOrderJournal::notePaySuccess(R"({"out_trade_no":"O1","korimo_trade_no":"K1"})");
            sdk(Sdk::Success);
            // Kept, and registered once by the next entry of the home or the coin shop.
            EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 1);
            manager()->registerKeptOrder();
            waitIdle();
            manager()->registerKeptOrder();
            waitIdle();
            ASSERT_EQ(puts().size(), 1u);
            EXPECT_EQ(paymentField(puts()[0], "orderNo"), "K1");
            EXPECT_TRUE(PaidOrderJournal::entries().empty());
            EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
            EXPECT_EQ(queries, 0);
            continue;
        }
        // The next start: asked once, paid, registered once.
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        PayManager::destroyInstance();
        server->reset();
        answerPut(0);
        RecordingShop home;
        manager()->setCalledClass(&home);
        manager()->registerKeptOrder();
        waitIdle();
        waitIdle();
        manager()->registerKeptOrder();
        waitIdle();
        EXPECT_EQ(queries, 1);
        const auto sent = puts();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(paymentField(sent[0], "outTradeNo"), "O1");
        EXPECT_EQ(paymentField(sent[0], "orderNo"), "K9");
        EXPECT_TRUE(PaidOrderJournal::entries().empty());
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        manager()->setCalledClass(&shop);
    }
}

// The store layer's states, posted to the main thread: a payment error ends the purchase
// with "00210" (state 6 also keeps its error code), a restore asks through a popup, an
// unknown state does nothing.
TEST_F(PelmoraPurchaseManagerTest, StoreStatesEndThePurchaseAsTheyMean) {
    const struct {
        int state;
        std::vector<std::string> events;
        int errorCode;
    } cases[] = {
        {4, {"L-", "fail 00210"}, 0},
        {6, {"L-", "fail 00210"}, 99},
        {8, {"L-", "popup 00209"}, 0},
        {5, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        shop = RecordingShop{};
        manager()->callbackFunc(c.state);
        EXPECT_TRUE(shop.events.empty()) << "only on the main thread's turn";
        pumpUntil([this] { return !shop.events.empty(); }, std::chrono::seconds(1));
        EXPECT_EQ(shop.events, c.events);
        EXPECT_EQ(manager()->getTransactionErrorCode(), c.errorCode);
        EXPECT_FALSE(manager()->isBusy());
        manager()->setCalledClass(nullptr);
        PelmoraPurchaseManager::destroyInstance();
        manager()->setCalledClass(&shop);
    }
}

// After an SDK failure the one registration decides: refused, the loading cover goes first
// only under "qoro_pay_cancel_op_switch"; a screen gone by the answer hears nothing.
TEST_F(PelmoraPurchaseManagerTest, ARefusedCheckAfterAnSdkFailure) {
    const struct {
        const char* name;
        const char* cancelSwitch;
        bool screenLeft;
        std::vector<std::string> tail;
    } cases[] = {
        {"switch on", "1", false, {"L-", "cancel 10279"}},
        {"switch off", "0", false, {"L+", "cancel 10279"}},
        {"the screen left before the answer", "1", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        shop = RecordingShop{};
        clearStore();
        setting("qoro_pay_cancel_op_switch", c.cancelSwitch);
        answerStart();
        answerPut(10);
        buy();
        if (c.screenLeft) manager()->setCalledClass(nullptr);
        const std::size_t before = shop.events.size();
        sdk(Sdk::Failure);
        runResends();
        EXPECT_EQ(puts().size(), 1u) << "no re-send";
        const std::vector<std::string> after(shop.events.begin() + static_cast<std::ptrdiff_t>(before),
                                             shop.events.end());
        if (c.screenLeft) {
            EXPECT_TRUE(after.empty());
        } else {
            ASSERT_GE(after.size(), 2u);
            EXPECT_EQ(std::vector<std::string>(after.end() - 2, after.end()), c.tail);
        }
        EXPECT_FALSE(manager()->isBusy());
        manager()->setCalledClass(&shop);
    }
}

// A receipt whose answer is lost is not sent again: the covers go and the screen is given
// back, with the text of an unfinished payment only under "qoro_pay_op_switch".
TEST_F(PelmoraPurchaseManagerTest, ALostReceiptAnswerGivesTheScreenBackWithoutAResend) {
    const struct {
        const char* opSwitch;
        std::vector<std::string> tail;
    } cases[] = {
        {"1", {"L-", "P-", "cancel 10279"}},
        {"0", {"L-", "P-", "cancel "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opSwitch);
        server->reset();
        shop = RecordingShop{};
        clearStore();
        setting("qoro_pay_op_switch", c.opSwitch);
        answerStart();
        fixture::Fault drop;
        drop.kind = fixture::FaultKind::Drop;
        server->setFault("sales/purchase/putAndroid", drop);
        buy();
        sdk(Sdk::Success);
        runResends();
        EXPECT_EQ(puts().size(), 1u);
        ASSERT_GE(shop.events.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(shop.events.end() - 3, shop.events.end()), c.tail);
        EXPECT_EQ(shop.count("again"), 0);
        EXPECT_FALSE(manager()->isBusy());
        EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 1)
            << "paid: kept for the next entry";
    }
}

// A refusal with no screen left asks no one for a re-send but still counts, and the manager is
// free for the next purchase and for the kept order's registration.
TEST_F(PelmoraPurchaseManagerTest, ARefusalWithNoScreenLeavesTheManagerFree) {
    answerStart();
    answerPut(10);
    buy();
    manager()->setCalledClass(nullptr);
    sdk(Sdk::Success);
    EXPECT_EQ(puts().size(), 1u);
    EXPECT_FALSE(manager()->isBusy());
    EXPECT_TRUE(manager()->isRepeatQuery()) << "the refusal still counts";
    EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 1);
    answerPut(0);
    manager()->setCalledClass(&shop);
    ASSERT_TRUE(manager()->registerKeptOrder());
    waitIdle();
    EXPECT_EQ(puts().size(), 2u);
    EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
}

// The screen waited on for a re-send goes away before it asks (its exit, or another screen
// taking the callbacks): the manager is free again, the paid order stays kept, the next entry
// registers it once and a later buy is taken.
TEST_F(PelmoraPurchaseManagerTest, AScreenThatLeavesBeforeItsResendFreesTheManager) {
    const struct {
        const char* name;
        bool replaced; // by another screen; otherwise forgotten on exit
    } cases[] = {{"the screen exits", false}, {"another screen takes over", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        answerStart();
        answerPut(10);
        manager()->setCalledClass(&shop);
        buy();
        sdk(Sdk::Success);
        ASSERT_EQ(shop.againPending, 1);
        ASSERT_TRUE(manager()->isBusy());
        RecordingShop other;
        if (c.replaced)
            manager()->setCalledClass(&other);
        else
            PelmoraPurchaseManager::forgetCalledClass(&shop);
        shop.againPending = 0;
        EXPECT_FALSE(manager()->isBusy());
        EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 1);
        EXPECT_EQ(puts().size(), 1u) << "nothing re-sent by itself";

        answerPut(0);
        manager()->setCalledClass(&shop);
        ASSERT_TRUE(manager()->registerKeptOrder());
        waitIdle();
        EXPECT_EQ(puts().size(), 2u);
        EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 0);
        EXPECT_FALSE(manager()->isBusy());
        manager()->sendSalesPurchaseStart(0);
        waitIdle();
        EXPECT_TRUE(manager()->isBusy()) << "a later buy is taken";
        sdk(Sdk::Failure);
        manager()->setCalledClass(nullptr);
    }
}

// Going away clears an empty store whatever its count said, and keeps a paid order.
TEST_F(PelmoraPurchaseManagerTest, GoingAwayClearsOnlyAStoreWithoutPaidOrders) {
    CNUserDefault::setStringForKey("EXCEPTIONS", "stale");
    PelmoraPurchaseManager::destroyInstance();
    char empty[] = "";
    char expected[41] = {};
    PelmoraCrypt().getSHA1(empty, expected);
    EXPECT_EQ(CNUserDefault::getStringForKey("EXCEPTIONS"), expected) << "count 0: cleared all the same";

    manager()->setCalledClass(&shop);
    answerStart();
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    server->setFault("sales/purchase/putAndroid", drop);
    buy();
    sdk(Sdk::Success);
    manager()->setCalledClass(nullptr);
    PelmoraPurchaseManager::destroyInstance();
    EXPECT_EQ(testsupport::TestAccess::keptOrderCountOf(*manager()), 1);
    EXPECT_EQ(CNUserDefault::getStringForKey("HANDLER"), "O1");
}

TEST_F(PelmoraPurchaseManagerTest, ClearingTheStoreLeavesTheDigestOfTheOtherEntries) {
    CNUserDefault::setIntegerForKey("HANDLERS", 3);
    CNUserDefault::setStringForKey("HANDLER", "a,b,c");
    CNUserDefault::setStringForKey("TPEICER", "x,y,z");
    manager()->removeNotification(1);
    char expected[41] = {};
    char input[] = "a,cx,z";
    PelmoraCrypt().getSHA1(input, expected);
    EXPECT_EQ(CNUserDefault::getStringForKey("EXCEPTIONS"), expected);
    EXPECT_EQ(CNUserDefault::getIntegerForKey("HANDLERS", -1), 0);
    EXPECT_EQ(CNUserDefault::getStringForKey("HANDLER"), "");
    EXPECT_EQ(CNUserDefault::getStringForKey("TPEICER"), "");

    // A count beyond the lists reads only what is there.
    CNUserDefault::setIntegerForKey("HANDLERS", 5);
    CNUserDefault::setStringForKey("HANDLER", "a");
    CNUserDefault::setStringForKey("TPEICER", "x");
    manager()->removeNotification(3);
    char one[] = "ax";
    PelmoraCrypt().getSHA1(one, expected);
    EXPECT_EQ(CNUserDefault::getStringForKey("EXCEPTIONS"), expected);
}

} // namespace
