// The request layer end to end against the fixture game server over loopback.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "engine/base/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/network/RequestSigning.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/scene/Director.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Records what the request layer tells a screen, in order.
struct Recorder : INetworkManager {
    std::vector<std::string> events;
    bool lockedAtEnd = true;
    std::function<void()> onError;
    void eventConnectionStart(std::string p) override { events.push_back("start " + p); }
    void eventConnectionEnd(std::string p, engine::Ref*) override {
        lockedAtEnd = ApplicationManager::getInstance()->isLocked();
        events.push_back("end " + p);
    }
    void eventConnectionError(std::string p, engine::Ref*) override {
        events.push_back("error " + p);
        if (onError) onError();
    }
    void eventConnectionReview() override { events.push_back("review"); }
    void eventConnectionUpdateApplication() override { events.push_back("update-app"); }
    void eventConnectionUpdateResource() override { events.push_back("update-resource"); }
    void eventConnectionUpdateMaster(bool f) override {
        events.push_back(f ? "update-master true" : "update-master false");
    }
    void eventConnectionMaintenance(const engine::ValueMap& m) override {
        events.push_back("maintenance " + m.at("result").asValueMap().at("maintenance_msg").asString());
    }
    void eventConnectionRetryNotify(engine::Ref*, bool retry) override {
        events.push_back(retry ? "retry-notify true" : "retry-notify false");
    }
};

class TestRequest : public ConfigBase {
public:
    engine::ValueMap body;
    engine::ValueMap reply;
    int setups = 0;
    int refusals = 0;
    engine::ValueMap putBack() override { return body; }
    void setup(const engine::ValueMap& map) override {
        reply = map;
        ++setups;
    }
};

// The test request reads its refusals, as an object that must read one does.
[[maybe_unused]] const bool kTestRequestReadsRefusals =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<TestRequest*>(&request);
        if (!self) return false;
        self->reply = reply;
        ++self->refusals;
        return true;
    });

class RequestLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::FixtureServerOptions options;
        options.serverTime = "2025-12-10 15:06:26";
        options.rejectBadSignature = true;
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", "test"});
        HttpRequestCommon::getInstance()->setClientName("Orvanel");
        // The Java side's answers.
        auto* jni = engine::JniRegistry::getInstance();
        auto text = [jni](const char* cls, const char* method, std::string value) {
            jni->registerStaticMethod(cls, method, "()Ljava/lang/String;",
                                      [value](const engine::JniCall&) { return engine::JniValue(value); });
        };
        text("com.kolvex.zelklib.BuildInfo", "getVersionName", "1.2.3");
        text("com.kolvex.zelklib.BuildInfo", "getModelName", "Pixel");
        text("com.kolvex.zelklib.BuildInfo", "getOSVersion", "14");
        text("com/kolvex/pelmora/android/AppInfo", "getAppName", "pelmora");
        jni->registerStaticMethod("com.kolvex.zelklib.BuildInfo", "getVersionCode", "()I",
                                  [](const engine::JniCall&) { return engine::JniValue(123); });
        jni->registerStaticMethod("com/kolvex/pelmora/android/CommonSDK", "channelId", "()I",
                                  [](const engine::JniCall&) { return engine::JniValue(7); });
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-request");
        dir = _tmp->path();
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PlatformUtils::_loginKey = "LOGINKEY-SECRET";
        PlatformUtils::_resourceVersion = "r9";
        PlatformUtils::_masterVersion = "m1";
        LoginManager::GetInstance()->m_Uid = "qu1";
        LoginManager::GetInstance()->m_UserName = "player";
        LoginManager::GetInstance()->m_sdkName = "sdk";
        ConfigLogin::getInstance()->_gameServerId = 1;
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Nothing may stay in flight for the next test.
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        server->stop();
        engine::HttpClient::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::Director::destroyInstance();
        PlatformUtils::resetForTests();
        LoginManager::GetInstance()->m_Uid.clear();
        LoginManager::GetInstance()->m_UserName.clear();
        LoginManager::GetInstance()->m_sdkName.clear();
        engine::JniRegistry::getInstance()->clear();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        _tmp.reset();
    }
    // Runs frames until done. Unless frames are to run while a request is on the wire,
    // no frame runs between a send and its reply reaching the main thread: how many
    // frames a loopback round trip takes then does not depend on how busy the machine is.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound,
                   bool framesWhileInFlight = false) {
        auto deadline = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            bool waiting = !framesWhileInFlight && HttpRequestCommon::getInstance()->getInFlightCount() > 0 &&
                           engine::Director::getInstance()->getScheduler()->pendingMainThreadFunctions() == 0;
            if (!waiting) engine::Director::getInstance()->mainLoop();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Sends and waits until the transport is idle again and the end notice had its chance.
    void sendAndWait(ConfigBase* r, const std::string& path, bool framesWhileInFlight = false) {
        ASSERT_TRUE(r->sendTo(path));
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s,
                              framesWhileInFlight));
        engine::Director::getInstance()->mainLoop();
    }
    std::unique_ptr<fixture::FixtureServer> server;
    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir, oldWritable;
};

TEST_F(RequestLayerTest, GoldenUrlAndBody) {
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    r->body = {{"questId", engine::Value(5)},
               {"accountId", engine::Value("999")},
               {"name", engine::Value("\xe5{\":")}};
    server->setReply("quest/play/start", R"({"status":0,"result":{"ok":1}})");
    sendAndWait(r.get(), "quest/play/start");

    auto reqs = server->requests();
    ASSERT_EQ(reqs.size(), 1u);
    const auto& q = reqs[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.target, "/pelmora/quest/play/start/");
    EXPECT_EQ(q.header("User-Agent"), "Orvanel/1.2.3");
    EXPECT_TRUE(q.hashValid);
    EXPECT_TRUE(q.checkKeyValid);
    // Keys in byte order ("OSVersion" first), the common "accountId" wins over the
    // request's own, lowercase percent-encoding of the whole JSON text, then "hash".
    const std::string time = q.paramValue("requestTime").value_or("");
    const std::string checkKey = q.paramValue("checkKey").value_or("");
    const std::string uuid = PlatformUtils::getUUID();
    EXPECT_EQ(time.size(), 14u);
    EXPECT_EQ(uuid.size(), 32u);
    const std::string golden =
        "param=%7b%22OSVersion%22%3a%2214%22%2c%22accountId%22%3a%2242%22%2c%22api%22%3a%22pelmora%22%2c"
        "%22appVersion%22%3a%221.2.3%22%2c%22buildVersion%22%3a%22123%22%2c%22channelid%22%3a%227%22%2c"
        "%22channelname%22%3a%22" +
        LoginManager::GetInstance()->channelName() + "%22%2c%22checkKey%22%3a%22" + checkKey +
        "%22%2c"
        "%22clientOffset%22%3a%220%22%2c%22deviceName%22%3a%22Pixel%22%2c%22loginKey%22%3a%22LOGINKEY-SECRET%"
        "22%2c"
        "%22masterVersion%22%3a%22m1%22%2c%22name%22%3a%22%ef%bf%bd%7b%5c%22%3a%22%2c%22qoro_serverid%22%3a%"
        "221%22%"
        "2c"
        "%22qoro_userid%22%3a%22qu1%22%2c%22questId%22%3a5%2c%22requestTime%22%3a%22" +
        time +
        "%22%2c"
        "%22resourceVersion%22%3a%22r9%22%2c%22sdkDeviceInfo%22%3a%22%3bPixel%20%5c%2f%20%3b%3b" +
        LoginManager::GetInstance()->getAppBundleID() +
        "%22%2c"
        "%22sdkName%22%3a%22player%22%2c%22sdkSex%22%3a%223%22%2c%22uuid%22%3a%22" +
        uuid +
        "%22%7d"
        "&hash=" +
        RequestSigning::requestHash(q.paramText);
    EXPECT_EQ(q.body, golden);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"end quest/play/start"}));
    EXPECT_EQ(r->reply["result"].asValueMap()["ok"].asInt(), 1);
    EXPECT_FALSE(rec.lockedAtEnd);
}

TEST_F(RequestLayerTest, OneRequestAtATime) {
    server->setReply("a", R"({"status":0,"n":"a"})");
    server->setReply("b", R"({"status":0,"n":"b"})");
    fixture::Fault slow;
    slow.delay = 1500ms; // well over a second of frames, however busy the machine
    server->setFault("a", slow);
    engine::RefPtr<TestRequest> a(new TestRequest()), b(new TestRequest());
    a->release();
    b->release();
    Recorder rec;
    a->setDelegate(&rec);
    b->setDelegate(&rec);
    ASSERT_TRUE(a->sendTo("a"));
    EXPECT_TRUE(ApplicationManager::getInstance()->isLocked());
    ASSERT_TRUE(b->sendTo("b")); // refused by the transport, tried again every 0.3 s
    EXPECT_EQ(HttpRequestCommon::getInstance()->queueSize(), 1u);
    std::size_t most = 0;
    ASSERT_TRUE(pumpUntil(
        [&] {
            most = std::max(most, HttpRequestCommon::getInstance()->queueSize());
            return b->setups == 1;
        },
        10s, true));
    pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s, true);
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(server->apiPaths(), (std::vector<std::string>{"a", "b"}));
    // b's own round trip runs while frames do: on a busy machine it may earn a notice too.
    std::vector<std::string> events;
    for (const auto& e : rec.events)
        if (e != "start b") events.push_back(e);
    EXPECT_EQ(events, (std::vector<std::string>{"start a", "end a", "end b"}));
    EXPECT_FALSE(rec.lockedAtEnd);
    EXPECT_FALSE(ApplicationManager::getInstance()->isLocked());
    EXPECT_FALSE(a->sendTo(""));
    EXPECT_EQ(server->requests().size(), 2u);
}

struct StatusCase {
    std::string body;
    int httpStatus;
    std::vector<std::string> events;
    int setups;
};

TEST_F(RequestLayerTest, ReplyStatusRoads) {
    const std::vector<std::string> err = {"retry-notify false", "error p"};
    const StatusCase cases[] = {
        {R"({"status":0,"x":1})", 200, {"end p"}, 1},
        {R"({"x":1})", 200, {"end p"}, 1}, // no "status": a success
        {R"({"status":"0","x":1})", 200, {"end p"}, 1},
        {R"({"status":1,"result":{"maintenance_msg":"soon"}})", 200, {"maintenance soon"}, 0},
        {R"({"status":1,"result":{"maintenance_msg":"soon"}})", 503, {"maintenance soon"}, 0},
        {R"({"status":5})", 200, {"update-app"}, 0},
        {R"({"status":6})", 200, {"update-resource"}, 0},
        {R"({"status":7})", 500, {"update-master true"}, 0},
        {R"({"status":70})", 200, {"update-master false"}, 0},
        {R"({"status":45})", 200, {"review"}, 0},
        {R"({"status":2,"result":{"errorCode":105}})", 200, err, 0},
        {R"({"status":3})", 200, err, 0},
        {R"({"status":16})", 200, err, 0},
        {R"({"status":34})", 200, err, 0},
        {R"({"status":901})", 200, err, 0},
        {R"({"status":0})", 500, err, 0},
        {R"({})", 200, {"retry-notify true", "error p"}, 0}, // an empty map
        {R"([1,2])", 200, err, 0},                           // not an object
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body + " HTTP " + std::to_string(c.httpStatus));
        server->setReply("p", c.body, c.httpStatus);
        engine::RefPtr<TestRequest> r(new TestRequest());
        r->release();
        Recorder rec;
        r->setDelegate(&rec);
        sendAndWait(r.get(), "p");
        EXPECT_EQ(rec.events, c.events);
        EXPECT_EQ(r->setups, c.setups);
        EXPECT_FALSE(ApplicationManager::getInstance()->isLocked());
    }
}

// A status the layer does not route itself is a refusal: the screen is told of the end and
// reads the status, but setup never sees the body, so nothing of it is stored; the object
// may read it through a refusal reader. A stored file with a status is no reply and reaches setup.
TEST_F(RequestLayerTest, ARefusalEndsWithoutReachingSetup) {
    const struct {
        const char* body;
        int resultCode;
    } cases[] = {
        {R"({"status":11,"result":{"guildId":9}})", 11},
        {R"({"status":63})", 63},
        {R"({"status":4,"result":{"x":1}})", 4},
        {R"({"status":-1})", -1},
        {R"({"status":20001,"result":{"errorCode":7}})", 20001},
        {R"({"status":"56","result":{}})", 4}, // a text status counts as the objects read it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server->setReply("p", c.body);
        engine::RefPtr<TestRequest> r(new TestRequest());
        r->release();
        Recorder rec;
        r->setDelegate(&rec);
        sendAndWait(r.get(), "p");
        EXPECT_EQ(rec.events, std::vector<std::string>{"end p"});
        EXPECT_EQ(r->setups, 0);
        EXPECT_EQ(r->refusals, 1);
        EXPECT_EQ(r->getResultCode(), c.resultCode);
        EXPECT_TRUE(r->reply.count("status"));
    }
    const std::string file = dir + "/stored.json";
    engine::FileUtils::getInstance()->writeStringToFile(R"({"status":11,"x":1})", file);
    engine::RefPtr<TestRequest> stored(new TestRequest());
    stored->release();
    EXPECT_TRUE(stored->loadFrom(file));
    EXPECT_EQ(stored->setups, 1);
    EXPECT_EQ(stored->refusals, 0);
}

// A request whose screen reads no refusal: the refusal takes the error road, closable, the
// title offered only where the server asks, the reply's text shown. Without a delegate only
// the fields tell of it, and the end-event flag stays as it was.
class UnreadRequest : public ConfigBase, public ConfigBaseDelegate {
public:
    int setups = 0;
    int completions = 0;
    void setup(const engine::ValueMap&) override { ++setups; }
    void onCompleted(ConfigBase*) override { ++completions; }
};

TEST_F(RequestLayerTest, ARefusalNoScreenReadsIsAClosableError) {
    const struct {
        const char* body;
        const char* text;
        bool retryAble, loginAble;
    } cases[] = {
        {R"({"status":12,"result":{"errorMsg":"shown","errorMessage":"m"}})", "shown", false, false},
        {R"({"status":12,"result":{"errorMsg":"","errorMessage":"m","retryAble":true}})", "m", true, false},
        {R"({"status":4,"result":{"errorMsg":"t","loginAble":true,"closeAble":false}})", "t", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server->setReply("p", c.body);
        engine::RefPtr<UnreadRequest> r(new UnreadRequest());
        r->release();
        r->m_completionListener = r.get();
        Recorder rec;
        r->setDelegate(&rec);
        sendAndWait(r.get(), "p");
        EXPECT_EQ(rec.events, (std::vector<std::string>{"retry-notify false", "error p"}));
        EXPECT_TRUE(refusalreaders::isRefused(*r));
        EXPECT_EQ(r->setups, 0);
        EXPECT_EQ(r->completions, 0);
        EXPECT_EQ(r->getErrorMSG(), c.text);
        EXPECT_TRUE(r->getCloseAble());
        EXPECT_EQ(r->getRetryAble(), c.retryAble);
        EXPECT_EQ(r->getLoginAble(), c.loginAble);

        // Again without a delegate: the flag the error cleared stays clear, nobody is told.
        r->setDelegate(nullptr);
        sendAndWait(r.get(), "p");
        EXPECT_EQ(r->completions, 0);
        EXPECT_EQ(r->getErrorMSG(), c.text);
    }
    // A fresh object without a delegate keeps the flag it was made with: its owner is told.
    server->setReply("p", R"({"status":12,"result":{"errorMsg":"x"}})");
    engine::RefPtr<UnreadRequest> fresh(new UnreadRequest());
    fresh->release();
    fresh->m_completionListener = fresh.get();
    sendAndWait(fresh.get(), "p");
    EXPECT_EQ(fresh->completions, 1);
    EXPECT_EQ(fresh->getErrorMSG(), "x");
    EXPECT_EQ(fresh->setups, 0);
}

struct FailureCase {
    const char* what;
    fixture::FaultKind kind;
    int httpStatus;
    bool retry; // the retry argument of the notice
};

TEST_F(RequestLayerTest, FailedTransfersAndBrokenReplies) {
    const FailureCase cases[] = {
        {"dropped connection", fixture::FaultKind::Drop, 0, true},
        {"malformed body", fixture::FaultKind::Malformed, 0, false},
        {"truncated JSON", fixture::FaultKind::TruncatedBody, 0, false},
        {"cut off mid-body", fixture::FaultKind::CutOff, 0, true},
        {"HTML error page (a complete answer)", fixture::FaultKind::Malformed, 502, false},
    };
    server->setReply("p", R"({"status":0,"result":{"errorCode":1,"items":[1,2,3,4,5,6,7,8,9,10]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::Fault f;
        f.kind = c.kind;
        f.httpStatus = c.httpStatus;
        f.count = 1;
        server->setFault("p", f);
        engine::RefPtr<TestRequest> r(new TestRequest());
        r->release();
        Recorder rec;
        r->setDelegate(&rec);
        sendAndWait(r.get(), "p");
        EXPECT_EQ(rec.events, (std::vector<std::string>{c.retry ? "retry-notify true" : "retry-notify false",
                                                        "error p"}));
        EXPECT_EQ(r->setups, 0);
        EXPECT_TRUE(r->getLoginAble());
        EXPECT_FALSE(r->getRetryAble());
        EXPECT_FALSE(ApplicationManager::getInstance()->isLocked());
        // The next request goes through as usual.
        Recorder again;
        r->setDelegate(&again);
        EXPECT_TRUE(r->retryRequest());
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        engine::Director::getInstance()->mainLoop();
        EXPECT_EQ(again.events, (std::vector<std::string>{"end p"}));
    }
}

TEST_F(RequestLayerTest, ErrorFlagsAndTexts) {
    server->setReply(
        "p",
        R"({"status":2,"result":{"errorCode":105,"errorMessage":"m","errorMsg":"shown","retryAble":true}})");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    sendAndWait(r.get(), "p");
    EXPECT_EQ(r->getResultCode(), 2);
    EXPECT_EQ(r->getErrorCode(), 105);
    EXPECT_EQ(r->getErrorMessage(), "m");
    EXPECT_EQ(r->getErrorMSG(), "shown");
    EXPECT_TRUE(r->getRetryAble());
    EXPECT_FALSE(r->getCloseAble());
    EXPECT_TRUE(r->getLoginAble());
}

TEST_F(RequestLayerTest, RequestLetGoWhileInFlight) {
    server->setReply("p", R"({"status":0,"requestTokenKey":"00112233445566778899aabbccddeeff"})");
    fixture::Fault slow;
    slow.delay = 50ms;
    server->setFault("p", slow);
    Recorder rec;
    auto* r = new TestRequest();
    r->setDelegate(&rec);
    ASSERT_TRUE(r->sendTo("p"));
    r->release();
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(ApplicationManager::getInstance()->isLocked());
    ASSERT_TRUE(PlatformUtils::getRequestToken().has_value());
    EXPECT_EQ((*PlatformUtils::getRequestToken())[15], 0xff);
}

TEST_F(RequestLayerTest, DelegateMayLetGoInsideItsHandler) {
    server->setReply("p", R"({"status":2})");
    Recorder rec;
    auto* r = new TestRequest();
    rec.onError = [&r] {
        if (r) r->release();
        r = nullptr;
    };
    r->setDelegate(&rec);
    ASSERT_TRUE(r->sendTo("p"));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(ApplicationManager::getInstance()->isLocked());
}

TEST_F(RequestLayerTest, ServerTimeAndReplyDigestAreTakenOver) {
    // An hour ahead of the device: near enough to be a clock to follow.
    std::time_t later = std::time(nullptr) + 3600;
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&later));
    server->setReply("p", std::string(R"({"status":0,"serverTime":")") + when + R"(.5"})");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    sendAndWait(r.get(), "p");
    EXPECT_EQ(ConfigBase::_ttServerTime, ConfigBase::strToTime(when));
    EXPECT_EQ(TimeSyncLogic::getInstance()->getLastServerTime(), ConfigBase::_ttServerTime * 1000 + 500);
    EXPECT_EQ(PlatformUtils::_requestHashShuffleCount & 2, 0);

    // A reply whose digest does not match sets bit 1 and is processed all the same.
    fixture::Reply bad = fixture::Reply::json(R"({"status":0})");
    bad.headers.emplace_back("X-Reply-Digest", "00000000000000000000000000000000");
    server->setReply("p", bad);
    sendAndWait(r.get(), "p");
    EXPECT_EQ(PlatformUtils::_requestHashShuffleCount & 2, 2);
    EXPECT_EQ(r->setups, 2);
}

// A readable date is taken, its missing or unreadable time fields as 0 (local time); a reply
// without a readable date keeps the last time.
TEST_F(RequestLayerTest, TheServerTimeIsTakenWheneverItsDateReads) {
    const std::int64_t known = ConfigBase::strToTime("2026-03-04 05:06:07");
    auto local = [](int y, int mo, int d, int h, int mi) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&tm));
    };
    const struct {
        const char* body;
        std::int64_t time;
    } cases[] = {
        {R"({"status":0})", known},
        {R"({"status":0,"serverTime":""})", known},
        {R"({"status":0,"serverTime":"soon"})", known},
        {R"({"status":0,"serverTime":"0000-00-00 00:00:00"})", known},
        {R"({"status":0,"serverTime":"2025-13-10 10:00:00"})", known},
        {R"({"status":0,"serverTime":"2025-12-10"})", local(2025, 12, 10, 0, 0)},
        {R"({"status":0,"serverTime":"2025-12-10 10:30"})", local(2025, 12, 10, 10, 30)},
        {R"({"status":0,"serverTime":"2025-12-10 xx:30:00"})", local(2025, 12, 10, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ConfigBase::_ttServerTime = known;
        server->setReply("p", c.body);
        engine::RefPtr<TestRequest> r(new TestRequest());
        r->release();
        Recorder rec;
        r->setDelegate(&rec);
        sendAndWait(r.get(), "p");
        EXPECT_EQ(rec.events, (std::vector<std::string>{"end p"}));
        EXPECT_EQ(ConfigBase::_ttServerTime, c.time);
    }
}

// A reply reaches the request at the head of the queue only when its tag is that request's
// (or carries no tag mark): a stray one is dropped and the transport keeps waiting, locked.
TEST_F(RequestLayerTest, AStrayReplyIsDroppedAndTheTransportKeepsWaiting) {
    struct Target : engine::Ref {
        int replies = 0;
        void onReply(engine::Ref*, engine::HttpResponse*) { ++replies; }
    };
    auto* common = HttpRequestCommon::getInstance();
    struct Case {
        const char* name;
        bool headTag; // the reply carries the head request's own tag
        const char* tag;
        bool delivered;
    };
    for (const Case& c : {Case{"another request's tag", false, "user/info&=%17000000000001234", false},
                          Case{"no tag mark", false, "", true}, Case{"the head's tag", true, "", true}}) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<Target> target(new Target());
        target->release();
        RequestQueue* entry = common->enqueue("quest/play/finish", target.get(),
                                              httpresponse_selector(Target::onReply), nullptr, nullptr);
        common->inQueue();
        engine::RefPtr<engine::HttpRequest> sent(new engine::HttpRequest());
        sent->release();
        sent->setTag(c.headTag ? entry->tag : c.tag);
        engine::RefPtr<engine::HttpResponse> response(new engine::HttpResponse(sent.get()));
        response->release();
        common->myCallBack(nullptr, response.get());
        EXPECT_EQ(c.delivered ? 1 : 0, target->replies);
        EXPECT_EQ(c.delivered ? 0u : 1u, common->queueSize());
        EXPECT_EQ(c.delivered ? 0 : 1, common->getInFlightCount());
        EXPECT_EQ(!c.delivered, ApplicationManager::getInstance()->isLocked());
        if (!c.delivered) {
            // Its own reply still ends it.
            sent->setTag(entry->tag);
            common->myCallBack(nullptr, response.get());
            EXPECT_EQ(1, target->replies);
            EXPECT_EQ(0u, common->queueSize());
            EXPECT_FALSE(ApplicationManager::getInstance()->isLocked());
        }
    }
}

// The game server's address (the domain ends in "/"): one slash between the parts whatever
// the path brings, the scheme's two kept.
TEST_F(RequestLayerTest, ConnectAddressesKeepOneSlashBetweenTheParts) {
    struct Case {
        const char* domain;
        const char* path;
        const char* url;
    } cases[] = {
        {"https://gs.example.cn/", "/user/info/", "https://gs.example.cn/pelmora/user/info/"},
        {"http://10.0.0.1:8080/", "a///b/", "http://10.0.0.1:8080/pelmora/a//b/"},
    };
    for (const Case& c : cases) {
        ConfigEnvironment::getInstance()->setSettings({c.domain, "pelmora", c.domain, "", "test"});
        EXPECT_EQ(c.url, HttpRequestCommon::getInstance()->getConnectURL(c.path))
            << c.domain << " " << c.path;
    }
}

TEST_F(RequestLayerTest, StartNoticeAfterOneSecondOnly) {
    server->setReply("p", R"({"status":0})");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder quick;
    r->setDelegate(&quick);
    sendAndWait(r.get(), "p");
    EXPECT_EQ(quick.events, (std::vector<std::string>{"end p"}));

    // Frames run while the reply is held back: 1.5 s of real waiting is well over a
    // second of ticks, however busy the machine.
    fixture::Fault slow;
    slow.delay = 1500ms;
    server->setFault("p", slow);
    Recorder rec;
    r->setDelegate(&rec);
    sendAndWait(r.get(), "p", true);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"start p", "end p"}));
}

// cJSON's allocations, counted by thread while the hooks are in.
std::thread::id g_mainThread;
std::atomic<int> g_mainAllocations{0};
std::atomic<int> g_otherAllocations{0};
void* countedMalloc(std::size_t size) {
    ++(std::this_thread::get_id() == g_mainThread ? g_mainAllocations : g_otherAllocations);
    return std::malloc(size);
}

// A reply is parsed (and its log text made) on the HTTP client's worker: the frame that
// delivers it makes no cJSON item of its own, and the request still reads every member.
TEST_F(RequestLayerTest, AReplyIsParsedOnTheWorkerNotInTheFrameThatDeliversIt) {
    std::string list;
    for (int i = 0; i < 300; ++i)
        list += (i ? "," : "") + std::to_string(i);
    server->setReply("p", R"({"status":0,"result":{"list":[)" + list + "]}}");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    g_mainThread = std::this_thread::get_id();
    g_mainAllocations = 0;
    g_otherAllocations = 0;
    cJSON_Hooks hooks{countedMalloc, std::free};
    cJSON_InitHooks(&hooks);
    ASSERT_TRUE(r->sendTo("p"));
    const int atSend = g_mainAllocations;
    const bool replied = pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s);
    engine::Director::getInstance()->mainLoop();
    cJSON_InitHooks(nullptr);
    ASSERT_TRUE(replied);
    EXPECT_EQ(g_mainAllocations - atSend, 0);
    EXPECT_GT(g_otherAllocations, 300);
    EXPECT_EQ(rec.events, std::vector<std::string>{"end p"});
    ASSERT_EQ(r->setups, 1);
    EXPECT_EQ(r->reply["result"].asValueMap()["list"].asValueVector().size(), 300u);
}

TEST_F(RequestLayerTest, SecretsNeverReachTheLog) {
    std::vector<std::string> lines;
    std::mutex m;
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& l) {
        std::lock_guard<std::mutex> lock(m);
        lines.push_back(l);
    });
    ConfigLogin login;
    login._accessKey = "ACCESS-SECRET";
    login._sessionId = "SESSION-SECRET";
    Recorder rec;
    login.setDelegate(&rec);
    server->setReply(
        "account/login",
        R"({"status":0,"requestTokenKey":"TOKEN-SECRET","result":{"accountId":"42","loginKey":"LK-SECRET",)"
        R"("transfer":{"password":"PW-SECRET","list":[{"hash":"H-SECRET"}]}}})");
    ASSERT_TRUE(login.sendTo("account/login"));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    engine::removeLogSink(sink);
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    const std::vector<std::string> secrets = {
        "ACCESS-SECRET", "SESSION-SECRET", "TOKEN-SECRET",    "LK-SECRET",
        "PW-SECRET",     "H-SECRET",       "LOGINKEY-SECRET", PlatformUtils::getUUID()};
    for (const std::string& secret : secrets)
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    EXPECT_NE(all.find("<redacted>"), std::string::npos);
    EXPECT_NE(all.find("account/login"), std::string::npos);
    EXPECT_EQ(PlatformUtils::_loginKey, "LK-SECRET");
    EXPECT_TRUE(server->requests().at(0).hashValid);
}

TEST_F(RequestLayerTest, CacheAndAssetGets) {
    server->setReply("cache/item", R"({"status":0,"v":3})");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    ASSERT_TRUE(r->getFromCacheServer("cache/item"));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    engine::Director::getInstance()->mainLoop();
    auto reqs = server->requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].path, "/pelmora/cache/item");
    EXPECT_EQ(reqs[0].target.size(), reqs[0].path.size() + 3 + 14); // "?t=" and the request time
    EXPECT_EQ(reqs[0].header("User-Agent"), "Orvanel/1.2.3");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"end cache/item"}));

    // A direct GET: the path is the whole URL, no body and no header.
    server->setReply("/direct.json", R"({"d":1})");
    ASSERT_TRUE(r->sendTo(server->baseUrl() + "direct.json", false, true));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    reqs = server->requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].target, "/direct.json");
    EXPECT_FALSE(reqs[1].hasHeader("User-Agent"));
    EXPECT_EQ(r->getResponseCode(), 200);
}

TEST_F(RequestLayerTest, BeforeTheFirstLoginAndWithoutClientName) {
    PlatformUtils::set64AccoutId("");
    PlatformUtils::_loginKey.clear();
    HttpRequestCommon::getInstance()->setClientName("");
    server->setReply("p", R"({"status":0})");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    sendAndWait(r.get(), "p");
    HttpRequestCommon::getInstance()->setClientName("Orvanel");
    auto reqs = server->requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].paramValue("accountId"), "");
    EXPECT_FALSE(reqs[0].paramValue("loginKey").has_value());
    EXPECT_FALSE(reqs[0].hasHeader("User-Agent"));
    EXPECT_TRUE(reqs[0].hashValid);
    EXPECT_EQ(r->toJSON(), ""); // no fields of its own: the common fields alone

    // An asset-server read: the asset address, the request time, no retry by timer.
    server->setReply("/cdn/list.json", R"({"status":0})");
    ASSERT_TRUE(r->resourceRequest("list.json"));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    reqs = server->requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].path, "/cdn/list.json");
    EXPECT_EQ(reqs[1].query.count("t"), 1u);
}

// A number that did not fit its field is kept at the 64-bit limit by the readers; a request
// whose body holds one is refused: nothing leaves, and the error road follows in a later
// frame (never within the send call). Ids as the readers take them from replies: a gacha id
// past 2^64 (PartsBaseReader, as the draw hands it over) and a story unit kept at the 64-bit
// limit (as a unit id read past 2^63 is kept, sent by the unit's request).
TEST_F(RequestLayerTest, ABodyWithANumberThatDidNotFitIsNotSent) {
    auto reply = [](const char* json) { return CCJSONConverter::getInstance()->dictionaryFrom(json); };
    const long long gachaId =
        PartsBaseReader::getDataLL(reply(R"({"gachaId":"18446744073709551617"})"), "gachaId");
    engine::RefPtr<ConfigStoryTextLoad> unit(ConfigStoryTextLoad::create());
    unit->unitId = INT64_MAX;
    struct Case {
        const char* name;
        engine::ValueMap body;
        bool sent;
    } cases[] = {
        {"gacha id as a number", {{"gachaId", engine::Value(gachaId)}}, false},
        {"gacha id as text", {{"gachaId", engine::Value(std::to_string(gachaId))}}, false},
        {"story unit", unit->putBack(), false},
        {"the lower limit", {{"n", engine::Value(static_cast<long long>(INT64_MIN))}}, false},
        {"inside a list",
         {{"l", engine::Value(engine::ValueVector{engine::Value(1), engine::Value(gachaId)})}},
         false},
        {"1e19", {{"n", engine::Value(1e19)}}, false},
        {"ids that fit",
         {{"gachaId", engine::Value(9223372036854775806LL)}, {"unitId", engine::Value("700101")}},
         true},
    };
    server->setReply("p", R"({"status":0})");
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<TestRequest> r(new TestRequest());
        r->release();
        Recorder rec;
        r->setDelegate(&rec);
        r->body = c.body;
        EXPECT_EQ(r->sendTo("p"), c.sent);
        EXPECT_TRUE(rec.events.empty()); // nothing told inside the send
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        engine::Director::getInstance()->mainLoop();
        if (!c.sent) {
            ASSERT_TRUE(pumpUntil([&] { return rec.events.size() >= 2; }, 2s, true));
        }
        if (c.sent) ++sent;
        EXPECT_EQ(server->requests().size(), sent);
        if (c.sent) {
            EXPECT_EQ(rec.events, (std::vector<std::string>{"end p"}));
        } else {
            EXPECT_EQ(rec.events, (std::vector<std::string>{"retry-notify false", "error p"}));
            EXPECT_FALSE(r->getRetryAble());
            // A retry is refused the same way.
            rec.events.clear();
            EXPECT_FALSE(r->retryRequest());
            ASSERT_TRUE(pumpUntil([&] { return rec.events.size() >= 2; }, 2s, true));
            EXPECT_EQ(rec.events, (std::vector<std::string>{"retry-notify false", "error p"}));
            EXPECT_EQ(server->requests().size(), sent);
        }
    }
    // The story unit's own request: refused as well, its loader told of the error.
    unit->setDelegate(nullptr);
    engine::RefPtr<MStoryTextLoader> loader(MStoryTextLoader::create());
    bool failed = false;
    loader->setCallbackOnError([&] { failed = true; });
    loader->loadTextUnit(unit->unitId);
    EXPECT_TRUE(pumpUntil([&] { return failed; }, 2s, true));
    EXPECT_EQ(server->requests().size(), sent);
}

// Every reply body has a limit, checked as the bytes arrive: past it the transfer ends and
// the request takes the error road. A direct GET of another service's text (the terms'
// version) may bring a configuration text's 8 MB; a game-server reply the request layer's
// limit.
TEST_F(RequestLayerTest, AReplyBodyPastItsLimitEndsOnTheErrorRoad) {
    const std::string big(HttpRequestCommon::kDirectGetBodyLimit + 1, ' ');
    server->setReply("/terms/version.json", "{\"v\":1}" + big);
    server->setReply("/terms/small.json", R"({"v":1})");
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    ASSERT_TRUE(r->sendTo(server->baseUrl() + "terms/version.json", false, true));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 20s));
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(r->setups, 0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"retry-notify true",
                                                    "error " + server->baseUrl() + "terms/version.json"}));
    rec.events.clear();
    ASSERT_TRUE(r->sendTo(server->baseUrl() + "terms/small.json", false, true));
    ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(r->setups, 1);

    // The game server's replies may bring more (the master data), up to their own limit.
    server->setReply("p", "{\"status\":0,\"pad\":\"" + big + "\"}");
    rec.events.clear();
    sendAndWait(r.get(), "p");
    EXPECT_EQ(r->setups, 2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"end p"}));
    server->setReply("p", "{\"status\":0,\"pad\":\"" + std::string(HttpRequestCommon::kReplyBodyLimit, ' ') +
                              "\"}");
    rec.events.clear();
    sendAndWait(r.get(), "p");
    EXPECT_EQ(r->setups, 2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"retry-notify true", "error p"}));
}

} // namespace
