// The analytics object registered with the fan-out, against the analytics stand-in:
// what reaches the service for each milestone, the once-only ids from the device UUID,
// and nothing while debug mode is on. Also the Java tracking bridge.
#include "Classes/pelmora/analytics/PelmoraAdjustAdware.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/SupportPartyUtil.h"
#include "engine/platform/jni/JniRegistry.h"
#include "middleware/analytics/Analytics.h"
#include "tests/support/FakeJava.h"

namespace analytics = middleware::analytics;

namespace {

// Each test runs against shared singletons, so they are reset both before and after it. The adware
// under test is a plain member that the manager is given by address, which lets a test drive it
// through the fan-out and also call it directly.
class PelmoraAdjustAdwareTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics::reset();
        PlatformUtils::resetForTests();
        LoginManager::destroyInstance();
        java.channel(0);
        LoginManager::GetInstance()->m_Uid = "1001";
        LoginManager::GetInstance()->m_sdkName = "unio_5";
        // Read after the reset, so this is the same UUID the code under test builds its once-only
        // ids from.
        uuid = PlatformUtils::getUUID();
        ASSERT_FALSE(uuid.empty());
        AdwareManager::getInstance()->addAdware(&adware);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the manager goes while the
        // adware it points to is still alive.
        AdwareManager::destroyInstance();
        LoginManager::destroyInstance();
        PlatformUtils::resetForTests();
        analytics::reset();
    }
    // Flattens the record into one word per entry: an event gives its token, anything else its
    // kind. A start followed by a login reads as "start", "lg7q2x".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const analytics::Told& t : analytics::told())
            out.push_back(t.what == "event" ? t.event.token : t.what);
        return out;
    }
    testsupport::FakeJava java;
    PelmoraAdjustAdware adware;
    std::string uuid;
};

// Ten calls must give ten entries in the same order, so a missing, doubled or swapped report fails
// the comparison.
TEST_F(PelmoraAdjustAdwareTest, EveryMilestoneReachesTheServiceAsItsToken) {
    AdwareManager* m = AdwareManager::getInstance();
    m->appDidFinishLaunching();
    m->appDidEnterBackground();
    m->appWillEnterForeground();
    m->completeLogin();
    m->completeTutorial();
    m->completeRankUp();
    m->completeFirstCoinPaidGacha();
    m->playGacha("12");
    m->playBeginnerGacha();
    m->completePurchase("pelmora.stone.1", "order-1", "receipt", 120.0, 1, "sig");
    const std::vector<std::string> expected = {"start",  "pause",  "resume", "lg7q2x", "tu4m8c",
                                               "rk5w1e", "fg3n6h", "ga8v4j", "bg6t3p", "pu2k9d"};
    EXPECT_EQ(events(), expected);
    const std::vector<analytics::Told> told = analytics::told();
    // The first entry is the start, the one that carries the app token and the environment.
    EXPECT_EQ(told.front().appToken, "pelmora1app9");
    EXPECT_EQ(told.front().environment, "production");
    // The reference points into the local copy of the record, so that vector has to stay in scope
    // for the checks below.
    const analytics::Event& purchase = told.back().event;
    EXPECT_TRUE(purchase.hasRevenue);
    EXPECT_DOUBLE_EQ(purchase.revenue, 120.0);
    EXPECT_EQ(purchase.currency, "JPY");
    // Index 3 is the login, because start, pause and resume take 0 to 2.
    EXPECT_FALSE(told[3].event.hasRevenue); // the login carries no revenue
}

// Four once-only calls follow the start, yet three entries are expected: the start, one gacha and
// one purchase.
TEST_F(PelmoraAdjustAdwareTest, OnceReportsCarryIdsFromTheDeviceAndCountOnce) {
    AdwareManager* m = AdwareManager::getInstance();
    m->appDidFinishLaunching();
    for (int i = 0; i < 2; ++i) {
        m->playBeginnerGachaOnce();
        m->completePurchaseOnce("pelmora.stone.1", "order", "receipt", 480.0, 1, "sig");
    }
    const std::vector<analytics::Told> told = analytics::told();
    // An ASSERT, since the lines below index entries 1 and 2.
    ASSERT_EQ(told.size(), 3u); // the second of each is the same transaction
    EXPECT_EQ(told[1].event.token, "bo9r2s");
    EXPECT_EQ(told[1].event.transactionId, uuid + "_PLAY_BEGINNER_GACHA_ONCE");
    EXPECT_EQ(told[2].event.token, "po1y7u");
    // The id is the device UUID plus a fixed suffix. The product and the order id play no part in
    // it, so a purchase under another order would carry the same id.
    EXPECT_EQ(told[2].event.transactionId, uuid + "_PURCHASE_EVENT_NAME_ONCE");
    EXPECT_DOUBLE_EQ(told[2].event.revenue, 480.0);
    EXPECT_EQ(told[2].event.currency, "JPY");
}

// At namespace scope so that the callback can write it without capturing anything. It starts at -1
// to differ from the status 3 that the test expects.
int g_trackingStatus = -1;

TEST_F(PelmoraAdjustAdwareTest, DebugModeSendsNothingButTheTrackingQuestionIsAnswered) {
    // The fan-out hands false whatever it is given: debug mode comes on only directly.
    AdwareManager::getInstance()->setDebugMode(true);
    AdwareManager::getInstance()->appDidFinishLaunching();
    // The start still arrives, which shows that the true given to the manager did not silence the
    // adware.
    ASSERT_EQ(events(), std::vector<std::string>{"start"});
    // Drops that start from the record, so the emptiness check below covers only what is sent in
    // debug mode.
    analytics::reset();
    adware.setDebugMode(true);
    AdwareManager* m = AdwareManager::getInstance();
    m->appDidFinishLaunching();
    m->appDidEnterBackground();
    m->completeLogin();
    m->playBeginnerGachaOnce();
    m->completePurchase("p", "o", "r", 1.0, 1, "s");
    EXPECT_TRUE(analytics::told().empty());
    analytics::setTrackingAuthorizationStatus(3);
    m->requestTrackingAuthorization([](int status) { g_trackingStatus = status; });
    // Read straight after the request, so the callback has to run before the call returns.
    EXPECT_EQ(g_trackingStatus, 3);
    adware.setDebugMode(false);
    m->appDidFinishLaunching();
    m->completeLogin();
    // The tracking question comes first because it was recorded while debug mode was still on. The
    // start and login follow once it is off, and nothing held back earlier is sent late.
    EXPECT_EQ(events(), (std::vector<std::string>{"tracking", "start", "lg7q2x"}));
}

TEST(SupportPartyUtilTest, CallsGoToTheJavaActivityAndDoNothingWithoutIt) {
    testsupport::FakeJava java;
    // No Java side: nothing happens.
    SupportPartyUtil::trackStart();
    // The null product id also has to be harmless when there is no activity to pass it to.
    SupportPartyUtil::trackPayment(nullptr, 1, 2);

    auto activity = std::make_shared<_jobject>("com/kolvex/zelklib/SupportPartyUtil");
    // The bridge asks for the activity first, and the tracking calls are then made on the object
    // returned here.
    java.on(SupportPartyUtil::kJavaClass, "getJavaActivity", "()Ljava/lang/Object;",
            [&](const engine::JniCall&) { return engine::JniValue(activity); });
    std::vector<std::string> calls;
    // Registers a handler that writes each call as one line of text. The handler runs after this
    // lambda has returned, so it copies the method name and refers only to the list, which lives
    // until the end of the test.
    auto record = [&](const char* method, const char* signature) {
        engine::JniRegistry::getInstance()->registerMethod(
            SupportPartyUtil::kJavaClass, method, signature, [&calls, method](const engine::JniCall& c) {
                std::string line = method;
                // Strings are added as they are, booleans as words and the rest as integers, so
                // the payment becomes "trackPayment pelmora.stone.1 120 1".
                for (const engine::JniValue& v : c.args)
                    line +=
                        " " + (v.kind() == engine::JniValue::Kind::String ? v.asString()
                               : v.kind() == engine::JniValue::Kind::Bool ? (v.asBool() ? "true" : "false")
                                                                          : std::to_string(v.asInt()));
                // A target must be present: the call is made on the activity, not on the class.
                EXPECT_NE(c.target, nullptr);
                calls.push_back(line);
                return engine::JniValue();
            });
    };
    record("trackStart", "()V");
    record("trackTutorialEnd", "()V");
    record("trackNameEntry", "()V");
    // The signature is part of the registration: a string and two ints, returning nothing.
    record("trackPayment", "(Ljava/lang/String;II)V");
    record("setDebugMode", "(Z)V");
    SupportPartyUtil::trackStart();
    SupportPartyUtil::trackTutorialEnd();
    SupportPartyUtil::trackNameEntry();
    SupportPartyUtil::trackPayment("pelmora.stone.1", 120, 1);
    SupportPartyUtil::setDebugMode(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"trackStart", "trackTutorialEnd", "trackNameEntry",
                                               "trackPayment pelmora.stone.1 120 1", "setDebugMode true"}));
}

} // namespace
