// The request layer end to end against the fixture game server over loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/RequestPlatform.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/support/FixtureServer.h"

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
    void eventConnectionUpdateMaster(bool f) override { events.push_back(f ? "update-master true" : "update-master false"); }
    void eventConnectionMaintenance(engine::ValueMap m) override {
        events.push_back("maintenance " + m["result"].asValueMap()["maintenance_msg"].asString());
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
    engine::ValueMap putBack() override { return body; }
    void setup(const engine::ValueMap& map) override {
        reply = map;
        ++setups;
    }
};

class RequestLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::FixtureServerOptions options;
        options.serverTime = "2025-12-10 15:06:26";
        options.rejectBadSignature = true;
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings({server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/"});
        HttpRequestCommon::getInstance()->setClientName("Orvanel");
        RequestPlatformValues& v = RequestPlatform::values();
        v = RequestPlatformValues{};
        v.appName = "pelmora";
        v.accountIdText = "42";
        v.uuid = "0123456789abcdef0123456789abcdef";
        v.versionString = "1.2.3";
        v.versionCode = 123;
        v.resourceVersion = "r9";
        v.masterVersion = "m1";
        v.deviceString = "Pixel";
        v.osVersionString = "14";
        v.publisherUserId = "qu1";
        v.publisherUserName = "player";
        v.channelId = 7;
        v.channelName = "store";
        v.appBundleID = "com.kolvex.pelmora";
        v.loginKey = "LOGINKEY-SECRET";
        v.requestTimeForTesting = "20251210150626";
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
        RequestPlatform::values() = RequestPlatformValues{};
    }
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        auto deadline = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::getInstance()->mainLoop();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Sends and waits until the transport is idle again and the end notice had its chance.
    void sendAndWait(TestRequest* r, const std::string& path) {
        ASSERT_TRUE(r->sendTo(path));
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
        engine::Director::getInstance()->mainLoop();
    }
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(RequestLayerTest, GoldenUrlAndBody) {
    engine::RefPtr<TestRequest> r(new TestRequest());
    r->release();
    Recorder rec;
    r->setDelegate(&rec);
    r->body = {{"questId", engine::Value(5)}, {"accountId", engine::Value("999")}, {"name", engine::Value("\xe5{\":")}};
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
    const std::string golden =
        "param=%7b%22OSVersion%22%3a%2214%22%2c%22accountId%22%3a%2242%22%2c%22api%22%3a%22pelmora%22%2c"
        "%22appVersion%22%3a%221.2.3%22%2c%22buildVersion%22%3a%22123%22%2c%22channelid%22%3a%227%22%2c"
        "%22channelname%22%3a%22store%22%2c%22checkKey%22%3a%22b4d2f03f27b38f7ec71f3546687ddbc4%22%2c"
        "%22clientOffset%22%3a%220%22%2c%22deviceName%22%3a%22Pixel%22%2c%22loginKey%22%3a%22LOGINKEY-SECRET%22%2c"
        "%22masterVersion%22%3a%22m1%22%2c%22name%22%3a%22%e5%7b%5c%22%3a%22%2c%22qoro_serverid%22%3a%221%22%2c"
        "%22qoro_userid%22%3a%22qu1%22%2c%22questId%22%3a5%2c%22requestTime%22%3a%2220251210150626%22%2c"
        "%22resourceVersion%22%3a%22r9%22%2c%22sdkDeviceInfo%22%3a%22%3bPixel%20%5c%2f%20%3b%3bcom.kolvex.pelmora%22%2c"
        "%22sdkName%22%3a%22player%22%2c%22sdkSex%22%3a%223%22%2c%22uuid%22%3a%220123456789abcdef0123456789abcdef%22%7d"
        "&hash=5dcf3f099f1d746c9bccd8324cda3c2a9e378aa07c76abd499bc90c7dfbe4a2e";
    EXPECT_EQ(q.body, golden);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"end quest/play/start"}));
    EXPECT_EQ(r->reply["result"].asValueMap()["ok"].asInt(), 1);
    EXPECT_FALSE(rec.lockedAtEnd);
}

} // namespace
