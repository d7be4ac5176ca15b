// Login, logout, payment and reports through the publisher SDK stand-in: results come
// back on the Java thread and reach the managers on the main thread, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "tests/host/java/JavaSideTestSupport.h"

namespace {

// The order the purchase manager is paying for.
void payingOrder(const std::string& orderNo) {
    PelmoraPurchaseManager* manager = PelmoraPurchaseManager::getInstance();
    // This is a copy, so the change counts only once it is set back. The other fields of the
    // payment keep their values.
    SendPayment payment = manager->getSendPayment();
    payment.orderNo = orderNo;
    manager->setSendPayment(payment);
}

class SdkTest : public hosttest::JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        // This has to follow the base SetUp, which resets the native entries and would drop the
        // callback again.
        host::setSdkCallbackEntry(&Java_com_korimosdk_android_CKorimoSdkCallBack_callback);
        // The managers are singletons, so each test starts with new ones and sees no flags or
        // callbacks of the test before.
        LoginManager::destroyInstance();
        PayManager::destroyInstance();
        CKorimoSdk::setListener(nullptr);
        PlatformUtils::resetForTests();
        mainThread = std::this_thread::get_id();
    }
    void TearDown() override {
        // The Java thread must be idle before the listener and managers go away, or a late result
        // could arrive while they are being destroyed.
        engine::JavaThread::waitUntilIdle();
        CKorimoSdk::setListener(nullptr);
        LoginManager::destroyInstance();
        PayManager::destroyInstance();
        PlatformUtils::resetForTests();
        JavaSideTest::TearDown();
    }
    // The base SetUp reads this while s still has its defaults. A test that changes s has to call
    // reRegister(s) for the change to reach the Java side.
    host::HostSettings settings() const override { return s; }
    host::CommonSdk* sdk() { return host::CommonSdk::getInstance(); }
    LoginManager* login() { return LoginManager::GetInstance(); }
    // The condition never holds, so this always runs 4 frames. It is for checks that something did
    // not happen, where there is no event to wait for.
    void settle() {
        pumpUntil([] { return false; }, 4);
    }

    host::HostSettings s;
    std::thread::id mainThread;
};

TEST_F(SdkTest, LoginOnTheTitleScreen) {
    // Capturing starts before the login, so the search for secrets at the end covers the whole
    // exchange.
    hosttest::LogCapture log;
    s.channelId = 5;
    s.uid = "1001";
    reRegister(s);
    int successes = 0;
    login()->setLoginSuccessCallBack([&] {
        // The callback runs inside a frame, so it must see the test's own thread and not the Java
        // thread.
        EXPECT_EQ(mainThread, std::this_thread::get_id());
        ++successes;
    });
    EXPECT_TRUE(login()->sdklogin());
    EXPECT_EQ("unio_5", login()->m_sdkName);
    EXPECT_TRUE(login()->_bLoginPending);
    ASSERT_EQ(1u, sdk()->calls("login").size());
    EXPECT_EQ(0, sdk()->calls("login")[0].args[0].asInt());
    // The Java thread has finished by now, yet the login must not show until the main loop has
    // run.
    engine::JavaThread::waitUntilIdle();
    EXPECT_FALSE(login()->_bLoggedIn); // not before a frame
    ASSERT_TRUE(pumpUntil([&] { return login()->_bLoggedIn; }));
    EXPECT_EQ(1, successes);
    EXPECT_EQ("1001", login()->m_Uid);
    EXPECT_EQ("desktop_player", login()->m_UserName);
    EXPECT_EQ("desktop-access-token", login()->m_AccessToken);
    EXPECT_EQ("desktop-session-id", login()->m_SessionId);
    EXPECT_FALSE(login()->_bLogoutPending);
    // 1001 + unio_5 + 5
    EXPECT_EQ("76b4022ca7185c8f5167b141fd6b4bbf", PlatformUtils::getUUIDForOtherThread());
    std::string all = log.all();
    // The tokens and the derived UUID were all in use during this login, but none may appear in a
    // log line.
    for (const char* secret :
         {"desktop-access-token", "desktop-session-id", "76b4022ca7185c8f5167b141fd6b4bbf"})
        EXPECT_EQ(std::string::npos, all.find(secret)) << secret;
}

TEST_F(SdkTest, ChannelsThatReportALoginChannel) {
    // Raw 5 is neither of the two: its login result reports a channel that changes nothing.
    const struct {
        // In each row the expected channel is the login channel after the login if it is not 0,
        // and otherwise the raw one: 16 with login channel 7 gives 7, while 72 with login channel
        // 0 stays 72.
        int raw, loginChannelId;
        const char* sdkName;
        int channel;
        int loginChannelAfter;
        bool uc;
    } cases[] = {{16, 7, "unio_7", 7, 7, true},
                 {72, 0, "unio_0", 72, 0, false},
                 {1, 3, "unio_3", 3, 3, true},
                 {5, 7, "unio_5", 5, 0, false}};
    for (const auto& c : cases) {
        // A new manager per row is needed because a _bLoggedIn left from the previous row would
        // end the wait below at once.
        LoginManager::destroyInstance();
        s.channelId = c.raw;
        s.loginChannelId = c.loginChannelId;
        reRegister(s);
        login()->sdklogin();
        ASSERT_TRUE(pumpUntil([&] { return login()->_bLoggedIn; })) << c.raw;
        EXPECT_EQ(c.sdkName, login()->m_sdkName) << c.raw;
        EXPECT_EQ(c.loginChannelAfter, login()->_loginChannelID);
        // The copy for other threads follows the login result's texts with no UUID asked since.
        const std::string copy = PlatformUtils::getUUIDForOtherThread();
        EXPECT_EQ(copy, PlatformUtils::getUUID()) << c.raw;
        // The capture starts only here, so the isUC line found below comes from this channelId()
        // call and not from the login.
        hosttest::LogCapture log;
        EXPECT_EQ(c.channel, login()->channelId()) << c.raw;
        // The channel tests run through isUC(), which logs its answer.
        EXPECT_NE(log.all().find(c.uc ? "#### isUC=true" : "#### isUC=false"), std::string::npos) << c.raw;
    }
}

TEST_F(SdkTest, Channel36IgnoresALoginWhileLoggedIn) {
    s.channelId = 36;
    reRegister(s);
    login()->sdklogin();
    ASSERT_TRUE(pumpUntil([&] { return login()->_bLoggedIn; }));
    // A marker: a second login result that was accepted would replace it with "other".
    login()->m_UserName = "kept";
    sdk()->callback("Login", 10010, R"({"username":"other","uid":"2"})");
    // Nothing is expected to change, so a fixed number of frames passes before the check.
    settle();
    EXPECT_EQ("kept", login()->m_UserName);
}

TEST_F(SdkTest, UnfinishedGuideTurnsALoginIntoALogout) {
    int successes = 0;
    login()->setLoginSuccessCallBack([&] { ++successes; });
    // With this flag off, a successful login result leaves a pending logout. The success callback
    // must not run and the player must not count as logged in.
    login()->_bGuildFinished = false;
    login()->sdklogin();
    ASSERT_TRUE(pumpUntil([&] { return login()->_bLogoutPending; }));
    EXPECT_EQ(0, successes);
    EXPECT_FALSE(login()->_bLoggedIn);
}

TEST_F(SdkTest, InGameResults) {
    int logouts = 0, fails = 0;
    login()->setLoginOutCallBack([&] { ++logouts; });
    login()->setLoginFailCallBack([&] { ++fails; });
    // A chosen server is what marks the player as in the game, and it decides how the results
    // below are read.
    login()->_bChosenServer = true;
    // The code is the one for success, but "islogout":1 makes this login result count as a logout.
    sdk()->callback("Login", 10010, R"({"uid":"9","islogout":1})");
    ASSERT_TRUE(pumpUntil([&] { return logouts == 1; }));
    EXPECT_TRUE(login()->_bLogoutPending);
    EXPECT_FALSE(login()->_bChosenServer);

    // The first result changed both flags, so they are set back by hand to test the failure from
    // the same starting point.
    login()->_bLogoutPending = false;
    login()->_bChosenServer = true;
    sdk()->callback("Login", 10011, "{}");
    ASSERT_TRUE(pumpUntil([&] { return logouts == 2; }));
    EXPECT_EQ(0, fails); // a failure in the game is a logout
    EXPECT_TRUE(login()->_bLogoutPending);

    // With no server chosen, the same failure code runs the failure callback and leaves no logout
    // pending.
    login()->_bChosenServer = false;
    sdk()->callback("Login", 10011, "{}");
    ASSERT_TRUE(pumpUntil([&] { return fails == 1; }));
    EXPECT_FALSE(login()->_bLogoutPending);
}

TEST_F(SdkTest, LoginLogoutAndPayResultsArriveInOrder) {
    std::vector<std::string> order;
    login()->setLoginSuccessCallBack([&] { order.push_back("login"); });
    login()->setLoginOutCallBack([&] { order.push_back("logout"); });
    // The order number has to match the one given to Pay, because a result for a different order
    // is dropped.
    payingOrder("ORD-1");
    PayManager::GetInstance()->setPaySuccessCallBack(
        [&](SDKPayment p) { order.push_back("paid " + p.tradeNo); });
    PayManager::GetInstance()->setPayFailCallBack([&] { order.push_back("pay failed"); });

    // The login, the payment and the logout are all issued before any frame runs, so their results
    // wait together and the recorded order shows how they are handed over.
    login()->sdklogin();
    PayManager::GetInstance()->Pay(6, 60, "ORD-1", "prod", "60 coins", "3_1", 1, "sign", "url");
    sdk()->callback("Logout", 10010, "{}");
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ((std::vector<std::string>{"login", "paid KT000000000001", "logout"}), order);
    EXPECT_FALSE(PayManager::GetInstance()->isPaying());
    EXPECT_TRUE(login()->_bLogoutPending);
    EXPECT_FALSE(login()->_bLoggedIn);
}

TEST_F(SdkTest, PayPassesTheOrderAndComparesTheResult) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The item names asserted below come from the text resources, so their folder must be on the
    // search path before Pay is called.
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                    "/resources/"); // the texts
    auto* pay = PayManager::GetInstance();
    // The purchase manager is waiting for a different order than the one paid below, so the
    // successful result does not match.
    payingOrder("OTHER");
    int paid = 0, failed = 0;
    pay->setPaySuccessCallBack([&](SDKPayment) { ++paid; });
    pay->setPayFailCallBack([&] { ++failed; });
    pay->Pay(6, 60, "ORD-2", "prod", "item", "3_1_16", 1, "sign", "url");
    auto calls = sdk()->calls("pay");
    ASSERT_EQ(1u, calls.size());
    // The price goes out multiplied by 100, so 6 becomes 600, while the 60 further down is passed
    // on unchanged.
    EXPECT_EQ(600, calls[0].args[0].asInt());
    EXPECT_EQ("Stone pack", calls[0].args[1].asString()); // the text "10248"
    EXPECT_EQ(60, calls[0].args[2].asInt());
    EXPECT_EQ("ORD-2", calls[0].args[3].asString());
    EXPECT_EQ("item", calls[0].args[4].asString());
    EXPECT_EQ("3_1_16", calls[0].args[5].asString());
    EXPECT_TRUE(pay->isPaying());
    settle();
    EXPECT_EQ(0, paid); // another order's result is dropped
    EXPECT_TRUE(pay->isPaying());

    // The payment is still open because its result was dropped. The two returns to the foreground
    // together must report exactly one failure and end it.
    pay->onEnterForeground();
    pay->onEnterForeground();
    EXPECT_EQ(1, failed);
    EXPECT_FALSE(pay->isPaying());

    // A late success for the current order still reaches the purchase flow.
    payingOrder("ORD-3");
    pay->Pay(1, 10, "ORD-3", "p", "i", "e", 2, "s", "u");
    EXPECT_EQ("Stones", sdk()->calls("pay").back().args[1].asString()); // the text "10247"
    // The count is still 0 from the dropped order, so 1 can only come from ORD-3.
    ASSERT_TRUE(pumpUntil([&] { return paid == 1; }));
}

// A paid order reported after a failure report of the same payment is still handed on: the
// player paid, and the purchase flow delivers it.
TEST_F(SdkTest, ASuccessAfterAFailureReportOfTheSameOrderStillReachesThePurchase) {
    s.payOutcome = host::HostSettings::Outcome::Fail;
    reRegister(s);
    std::vector<std::string> order;
    payingOrder("ORD-5");
    PayManager::GetInstance()->setPaySuccessCallBack(
        [&](SDKPayment p) { order.push_back("paid " + p.tradeNo); });
    PayManager::GetInstance()->setPayFailCallBack([&] { order.push_back("pay failed"); });
    PayManager::GetInstance()->Pay(6, 60, "ORD-5", "p", "i", "e", 1, "s", "u");
    // The failure must have been handled before the success is sent, otherwise the test would not
    // cover a late success.
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 1; }));
    // out_trade_no ties the result to the current order, and korimo_trade_no is what the callback
    // receives as tradeNo.
    sdk()->callback("Pay", CKorimoSdk::kSuccessCode, R"({"out_trade_no":"ORD-5","korimo_trade_no":"KT77"})");
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"pay failed", "paid KT77"}), order);
    EXPECT_FALSE(PayManager::GetInstance()->isPaying());
}

TEST_F(SdkTest, PayFailureRunsTheFailureCallback) {
    s.payOutcome = host::HostSettings::Outcome::Cancel;
    reRegister(s);
    int paid = 0, failed = 0;
    PayManager::GetInstance()->setPaySuccessCallBack([&](SDKPayment) { ++paid; });
    PayManager::GetInstance()->setPayFailCallBack([&] { ++failed; });
    // No order is set in the purchase manager here: unlike a success, a failure is reported
    // without one that matches.
    PayManager::GetInstance()->Pay(6, 60, "ORD-4", "p", "i", "e", 1, "s", "u");
    ASSERT_TRUE(pumpUntil([&] { return failed == 1; }));
    // A cancelled payment is told apart by error type 2.
    EXPECT_EQ(2, PayManager::GetInstance()->getPayErrorType());
    EXPECT_FALSE(PayManager::GetInstance()->isPaying());
    EXPECT_EQ(0, paid);
}

TEST_F(SdkTest, RoleAndBiReports) {
    s.channelId = 16;
    s.appName = "A";
    reRegister(s);
    // There is no login in this test, so the name that goes into the reports is set by hand.
    login()->m_sdkName = "unio_16";
    login()->exit(); // no server chosen yet: no sync report
    EXPECT_TRUE(sdk()->calls("sdkSyncInfo").empty());
    login()->sdkChooseServer();
    EXPECT_TRUE(login()->_bChosenServer);
    auto role = sdk()->calls("sdkChooseServer");
    ASSERT_EQ(1u, role.size());
    EXPECT_EQ("1", role[0].args[3].asString());
    // The zone text is server id, SDK name and app name joined by underscores: "1", "unio_16" and
    // "A".
    EXPECT_EQ("1_unio_16_A", role[0].args[4].asString());
    EXPECT_EQ("", role[0].args[5].asString());
    // The same call as before now sends a report, since a server has been chosen.
    login()->exit();
    EXPECT_EQ(1u, sdk()->calls("sdkSyncInfo").size());
    EXPECT_EQ("0", sdk()->calls("sdkSyncInfo")[0].args[7].asString());

    // The time is held in seconds and reported in milliseconds, so 1700000000 becomes
    // "1700000000000" in the report.
    login()->_loginServerTime = 1700000000;
    login()->m_Uid = "u1";
    login()->sendUserInfoToBI();
    auto bi = sdk()->calls("UpdateGameBIInfo");
    ASSERT_EQ(1u, bi.size());
    EXPECT_EQ("u1", bi[0].args[0].asString());
    EXPECT_EQ("16", bi[0].args[1].asString());
    EXPECT_EQ("3", bi[0].args[4].asString());
    EXPECT_EQ("1700000000000", bi[0].args[6].asString());

    EXPECT_EQ("0", bi[0].args[3].asString()); // no account row yet: the empty record
    EXPECT_EQ("0", bi[0].args[7].asString());

    std::string logged;
    // The sink holds a reference to the local string, so it is removed before the test ends. Only
    // EXPECT checks stand in between, so a failed one does not skip the removal.
    const int sink =
        engine::addLogSink([&](engine::LogLevel, const std::string& line) { logged += line + "\n"; });
    login()->sendBIAction("a", "b");
    EXPECT_TRUE(sdk()->calls("SendBIAction").empty());
    EXPECT_EQ(logged, "") << "nothing sent, nothing said";
    // Actions are sent only with this flag on. The log line may name the server, but not the
    // action's parameter.
    login()->_bSendBI = true;
    login()->sendBIAction("a", "secret-parameter");
    EXPECT_EQ(1u, sdk()->calls("SendBIAction").size());
    engine::removeLogSink(sink);
    EXPECT_NE(logged.find("LoginManager::sendBIAction serverId=1"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("secret-parameter"), std::string::npos);
}

TEST_F(SdkTest, ChooseServerIsMarkedEvenWithoutTheJavaMethod) {
    // Only the SDK class is taken away here, so the calls below find no Java method to answer
    // them.
    host::unregisterCommonSdk();
    login()->sdkChooseServer();
    // The flag must not depend on the report getting through, because later login results are
    // judged by it. The channel falls back to 0, which is not a UC channel.
    EXPECT_TRUE(login()->_bChosenServer);
    EXPECT_EQ(0, login()->channelId());
    EXPECT_FALSE(login()->isUC());
}

} // namespace

namespace {

TEST_F(SdkTest, FreeDataLinesReachTheLineList) {
    auto* lines = ConfigAllFileData::getInstance();
    // Line numbers run from 1 to 3 and the arrays from 0, hence selected - 1 below.
    int selected = lines->getSelectedServerListIndex();
    ASSERT_GE(selected, 1);
    ASSERT_LE(selected, 3);
    const char* cdn[] = {"CheckFreeUrlCDN_01", "CheckFreeUrlCDN_02", "CheckFreeUrlCDN_03"};
    const char* server[] = {"CheckFreeUrlServer_01", "CheckFreeUrlServer_02", "CheckFreeUrlServer_03"};
    // These results use 0 for success, unlike the 10010 of the login. Code 1 is a refusal, so its
    // address must not be stored, even though it is for the selected line.
    CKorimoSdk::callback(server[selected - 1], 1, "https://refused.invalid/");
    EXPECT_FALSE(lines->hasFreeUrlSer());
    for (int i = 0; i < 3; ++i) {
        CKorimoSdk::callback(cdn[i], 0, ("https://free-cdn-" + std::to_string(i + 1) + ".invalid/").c_str());
        CKorimoSdk::callback(server[i], 0,
                             ("https://free-ser-" + std::to_string(i + 1) + ".invalid/").c_str());
    }
    EXPECT_EQ("https://free-ser-" + std::to_string(selected) + ".invalid/", lines->getFreeDataServer());
    EXPECT_EQ("https://free-cdn-" + std::to_string(selected) + ".invalid/", lines->getFreeDataCDN());
    // The fixture does not reset this singleton, so the test empties the addresses itself.
    for (int i = 0; i < 3; ++i) {
        lines->addFreeURLServer(i + 1, "");
        lines->addFreeURLCDN(i + 1, "");
    }
}

} // namespace

namespace {

TEST_F(SdkTest, ReportsCarryTheLoginRepliesServerAndTime) {
    s.appName = "A";
    reRegister(s);
    login()->sdklogin();
    // The access type is set by the call itself, so no frame is needed first.
    EXPECT_EQ(3, ConfigLogin::getInstance()->_accessType);
    // The server id is kept to be put back at the end, since ConfigLogin outlives the test.
    const int before = ConfigLogin::getInstance()->_gameServerId;
    ConfigLogin::getInstance()->_gameServerId = 3;
    login()->m_sdkName = "unio_16";
    // A device clock near the server's: a time far from it would be ignored.
    TimeSyncLogic::setDeviceClockForTesting([] { return int64_t{1700000000000}; });
    // The fake clock is only 123 ms behind this time. The clock is needed just for this call, so
    // the real one returns right after it.
    TimeSyncLogic::getInstance()->setServerTime(int64_t{1700000000123});
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    login()->sdkLevelUp();
    auto up = sdk()->calls("sdkLevelUp");
    ASSERT_EQ(1u, up.size());
    EXPECT_EQ("3", up[0].args[3].asString());
    EXPECT_EQ("3_unio_16_A", up[0].args[4].asString());
    // The report must agree with the time logic, and the literal below shows that this is exactly
    // the time that was set.
    EXPECT_EQ(std::to_string(TimeSyncLogic::getInstance()->getLastServerTime()), up[0].args[7].asString());
    EXPECT_EQ("1700000000123", up[0].args[7].asString());
    // These singletons are not reset by the fixture, so the server id, access type and time are
    // restored here for the tests that follow.
    ConfigLogin::getInstance()->_gameServerId = before;
    ConfigLogin::getInstance()->_accessType = 0;
    TimeSyncLogic::getInstance()->resetForTesting();
}

} // namespace

namespace {

// The reports read the player's own account and coin rows, not another player's.
TEST_F(SdkTest, ReportsCarryTheAccountAndCoinRows) {
    const long me = PlatformUtils::getAccountId<long>();
    TAccount account;
    account.accountId = me;
    account.nickname = "Rin";
    account.lv = 27;
    TAccountDao::updateEntity(account);
    // The neighbour's row has the same nickname but level 99, so a report that read the wrong row
    // would show 99 instead of 27.
    TAccount other = account;
    other.accountId = me + 1;
    other.lv = 99;
    TAccountDao::updateEntity(other);
    TCoin coin;
    coin.accountId = me;
    // The two balances are reported as one sum: 100 + 25 = 125.
    coin.coin = 100;
    coin.fCoin = 25;
    TCoinDao::updateEntity(coin);

    // All four reports are sent first, and each must show up exactly once under its own method
    // name.
    login()->sdkCreateRole();
    login()->sdkLevelUp();
    login()->sendUserInfoToBI();
    login()->buglySync("uuid");
    for (const char* report : {"sdkCreateRole", "sdkLevelUp"}) {
        SCOPED_TRACE(report);
        auto calls = sdk()->calls(report);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ("Rin", calls[0].args[1].asString());
        EXPECT_EQ(27, calls[0].args[2].asInt());
        EXPECT_EQ(125, calls[0].args[6].asInt());
    }
    auto bi = sdk()->calls("UpdateGameBIInfo");
    ASSERT_EQ(1u, bi.size());
    // This report carries the same level and coin sum as the two above, but as text.
    EXPECT_EQ("27", bi[0].args[3].asString());
    EXPECT_EQ("125", bi[0].args[7].asString());
    auto bugly = sdk()->calls("buglySync");
    ASSERT_EQ(1u, bugly.size());
    EXPECT_EQ("Rin", bugly[0].args[1].asString());

    // The rows must not outlive this test, because RoleAndBiReports expects an empty account
    // record.
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
    TCoinDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
