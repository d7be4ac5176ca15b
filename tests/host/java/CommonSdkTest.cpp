#include "host/java/CommonSdk.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include "Classes/pelmora/sdk/RewardAdPlayer.h"
#include "host/java/JavaClasses.h"
#include "tests/host/java/JavaSideTestSupport.h"

namespace {

using engine::JniHelper;
using host::CommonSdk;
using host::HostSettings;

constexpr const char* kSdk = "com/kolvex/pelmora/android/CommonSDK";
constexpr const char* kPaySig =
    "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// What the system's callback entry does: copy the three values on the Java thread
// and hand them to the main thread.
struct Result {
    std::string type;
    int code = 0;
    std::string json;
    std::thread::id entryThread;
    std::thread::id mainThread;
};

class CommonSdkTest : public hosttest::JavaSideTest {
protected:
    HostSettings settings() const override {
        HostSettings s;
        s.uid = "1001";
        s.userName = "player one";
        s.accessToken = "TOKEN-9f8e7d";
        s.sessionId = "SESSION-1a2b3c";
        s.channelId = 16;
        s.loginChannelId = 7;
        return s;
    }
    void SetUp() override {
        JavaSideTest::SetUp();
        host::setSdkCallbackEntry([this](JNIEnv* env, jclass cls, jstring type, jint code, jstring json) {
            EXPECT_EQ(cls->name, host::java::kCKorimoSdkCallBack);
            Result r;
            r.type = env->GetStringUTFChars(type, nullptr);
            r.code = code;
            r.json = json ? env->GetStringUTFChars(json, nullptr) : "";
            r.entryThread = std::this_thread::get_id();
            engine::Director::getInstance()->performFunctionInMainThread([this, r]() mutable {
                r.mainThread = std::this_thread::get_id();
                results.push_back(r); // main thread only
            });
        });
    }
    const Result& waitForResult(size_t n = 1) {
        EXPECT_TRUE(pumpUntil([&] { return results.size() >= n; }));
        static const Result none;
        return results.size() >= n ? results[n - 1] : none;
    }
    void pay(int fen, const char* order) {
        JniHelper::callStaticVoidMethod(kSdk, "pay", kPaySig, fen, "product", 60, order, "item", "3_1_16");
    }
    std::vector<Result> results;
};

std::string jsonText(const std::string& json, const char* key) {
    cJSON* root = cJSON_Parse(json.c_str());
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(root, key);
    std::string out = cJSON_IsString(v)   ? v->valuestring
                      : cJSON_IsNumber(v) ? std::to_string(v->valueint)
                                          : "";
    cJSON_Delete(root);
    return out;
}

TEST_F(CommonSdkTest, LoginSucceedsWithTheSettingsAccountOnTheMainThread) {
    hosttest::LogCapture capture;
    JniHelper::callStaticVoidMethod(kSdk, "login", "(I)V", 0);
    EXPECT_TRUE(results.empty()); // nothing arrives inside the call
    const Result& r = waitForResult();
    EXPECT_EQ(r.type, "Login");
    EXPECT_EQ(r.code, 10010);
    EXPECT_EQ(jsonText(r.json, "uid"), "1001");
    EXPECT_EQ(jsonText(r.json, "username"), "player one");
    EXPECT_EQ(jsonText(r.json, "access_token"), "TOKEN-9f8e7d");
    EXPECT_EQ(jsonText(r.json, "sessionid"), "SESSION-1a2b3c");
    EXPECT_EQ(jsonText(r.json, "islogout"), "0");
    EXPECT_EQ(jsonText(r.json, "loginChannelID"), "7");
    EXPECT_EQ(r.entryThread, engine::JavaThread::threadId());
    EXPECT_NE(r.entryThread, std::this_thread::get_id());
    EXPECT_EQ(r.mainThread, std::this_thread::get_id());

    auto calls = CommonSdk::getInstance()->calls("login");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asInt(), 0);
    std::string log = capture.all();
    EXPECT_EQ(log.find("TOKEN-9f8e7d"), std::string::npos) << log;
    EXPECT_EQ(log.find("SESSION-1a2b3c"), std::string::npos) << log;
}

TEST_F(CommonSdkTest, LoginCanFail) {
    HostSettings s = settings();
    s.loginOutcome = HostSettings::Outcome::Fail;
    s.loginFailCode = 10011;
    reRegister(s);
    JniHelper::callStaticVoidMethod(kSdk, "login", "(I)V", 0);
    const Result& r = waitForResult();
    EXPECT_EQ(r.type, "Login");
    EXPECT_EQ(r.code, 10011);
    EXPECT_EQ(r.json.find("TOKEN"), std::string::npos);
}

TEST_F(CommonSdkTest, PaymentsEndAsConfigured) {
    struct Case {
        HostSettings::Outcome outcome;
        int code;
    } cases[] = {
        {HostSettings::Outcome::Success, 10010},
        {HostSettings::Outcome::Fail, 10021},
        {HostSettings::Outcome::Cancel, 10022},
    };
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::outcomeName(c.outcome));
        HostSettings s = settings();
        s.payOutcome = c.outcome;
        reRegister(s);
        hosttest::LogCapture capture;
        pay(600, "ORDER-77");
        const Result& r = waitForResult(++n);
        EXPECT_EQ(r.type, "Pay");
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.mainThread, std::this_thread::get_id());
        EXPECT_NE(r.entryThread, std::this_thread::get_id());
        if (c.outcome == HostSettings::Outcome::Success) {
            EXPECT_EQ(jsonText(r.json, "out_trade_no"), "ORDER-77");
            EXPECT_FALSE(jsonText(r.json, "korimo_trade_no").empty());
        } else {
            EXPECT_EQ(jsonText(r.json, "out_trade_no"), "");
        }
        EXPECT_EQ(capture.all().find("TOKEN-9f8e7d"), std::string::npos);
    }
    auto calls = CommonSdk::getInstance()->calls("pay");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args.at(0).asInt(), 600);
    EXPECT_EQ(calls[0].args.at(3).asString(), "ORDER-77");
    EXPECT_EQ(calls[0].args.at(5).asString(), "3_1_16");
}

TEST_F(CommonSdkTest, EveryDownCallIsRecordedAndReportsLogNoIds) {
    const char* role =
        "(DLjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";
    hosttest::LogCapture capture;
    EXPECT_EQ(JniHelper::callStaticIntMethod(kSdk, "channelId", "()I"), 16);
    JniHelper::callStaticVoidMethod(kSdk, "sdkChooseServer", role, 987654.0, "nick", 12, "3", "3_unio_16_A",
                                    "", 125, "20240101");
    JniHelper::callStaticVoidMethod(
        kSdk, "buglySync", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
        "uuid-abcdef", "nick", 12, "3", "3_unio_16_A");
    JniHelper::callStaticVoidMethod(kSdk, "UpdateGameBIInfo",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                    "String;Ljava/lang/String;Ljava/lang/"
                                    "String;Ljava/lang/String;Ljava/lang/String;)V",
                                    "1001", "16", "", "12", "3", "reg", "1700000000000", "125");
    JniHelper::callStaticVoidMethod(kSdk, "SDKDCStop", "()V");
    auto calls = CommonSdk::getInstance()->calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].method, "sdkChooseServer");
    EXPECT_EQ(calls[1].args.at(0).asDouble(), 987654.0);
    EXPECT_EQ(calls[1].args.at(7).asString(), "20240101");
    EXPECT_EQ(calls[3].args.size(), 8u);
    std::string log = capture.all();
    for (const char* id : {"987654", "uuid-abcdef", "1001"})
        EXPECT_EQ(log.find(id), std::string::npos) << id;
}

TEST_F(CommonSdkTest, AnsweredCallsAndFreeDataChecks) {
    struct Case {
        const char* method;
        const char* sig;
        const char* type;
        int code;
    } cases[] = {
        {"logout", "()V", "Logout", 10010},
        {"exit", "()V", "Exit", 10010},
        {"checkAuth", "()V", "CheckAuth", 10010},
    };
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        JniHelper::callStaticVoidMethod(kSdk, c.method, c.sig);
        const Result& r = waitForResult(++n);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.code, c.code);
    }
    JniHelper::callStaticVoidMethod(
        kSdk, "SDKCloseAccount",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "nick", "3_unio_16_A",
        "12", "2024-01-01");
    EXPECT_EQ(waitForResult(++n).type, "CloseAccount");

    JniHelper::callStaticVoidMethod(kSdk, "CheckFreeUrlServer_02", "(Ljava/lang/String;)V",
                                    "http://127.0.0.1:1/");
    const Result& ok = waitForResult(++n);
    EXPECT_EQ(ok.type, "CheckFreeUrlServer_02");
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.json, "http://127.0.0.1:1/");

    HostSettings s = settings();
    s.freeDataChecksSucceed = false;
    reRegister(s);
    JniHelper::callStaticVoidMethod(kSdk, "CheckFreeUrlCDN_01", "(Ljava/lang/String;)V",
                                    "http://127.0.0.1:2/");
    EXPECT_NE(waitForResult(++n).code, 0);
}

TEST_F(CommonSdkTest, WithoutTheSdkClassEveryCallFallsBack) {
    host::unregisterCommonSdk();
    JniHelper::callStaticVoidMethod(kSdk, "login", "(I)V", 0);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kSdk, "channelId", "()I"), 0);
    engine::JavaThread::waitUntilIdle();
    engine::Director::getInstance()->mainLoop();
    EXPECT_TRUE(results.empty());
}

TEST_F(CommonSdkTest, ARealEntryCanBeInstalledLater) {
    // The stand-in calls whatever entry is installed at the time it reports.
    std::atomic<int> second{0};
    JniHelper::callStaticVoidMethod(kSdk, "logout", "()V");
    engine::JavaThread::waitUntilIdle();
    host::setSdkCallbackEntry([&](JNIEnv*, jclass, jstring, jint, jstring) { ++second; });
    JniHelper::callStaticVoidMethod(kSdk, "logout", "()V");
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ(second.load(), 1);
    EXPECT_TRUE(pumpUntil([&] { return results.size() == 1; }));
}

} // namespace

// The advert plays on a class of its own and reports its end through its own entry, never as
// an SDK result; the end reaches the asker on the main thread.
TEST_F(CommonSdkTest, TheAdvertPlayerAnswersThroughItsOwnEntry) {
    std::vector<bool> ends;
    std::thread::id endThread;
    RewardAdPlayer::show([&](bool watched) {
        ends.push_back(watched);
        endThread = std::this_thread::get_id();
    });
    EXPECT_TRUE(pumpUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    EXPECT_EQ(endThread, std::this_thread::get_id());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(CommonSdk::getInstance()->calls("showRewardAd").empty());
}
