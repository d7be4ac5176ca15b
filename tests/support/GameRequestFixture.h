#pragma once
// Request objects end to end against the fixture game server: sends, waits for the
// reply to be handed over, and gives each request's own body fields (the common fields
// the request layer adds left out) as compact JSON text in key order.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/scene/Director.h"
#include "middleware/CriFsWebInstaller.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace requestfixture {

using namespace std::chrono_literals;

// What a screen is told, in order.
struct Listener : INetworkManager {
    std::vector<std::string> events;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string p, engine::Ref*) override { events.push_back("end " + p); }
    void eventConnectionError(std::string p, engine::Ref*) override { events.push_back("error " + p); }
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
};

// The body fields every request carries; the rest are the request's own.
inline const std::set<std::string>& commonFields() {
    static const std::set<std::string> names = {
        "api",          "accountId",     "uuid",        "appVersion",    "resourceVersion",
        "buildVersion", "masterVersion", "deviceName",  "OSVersion",     "requestTime",
        "checkKey",     "clientOffset",  "qoro_userid", "qoro_serverid", "channelid",
        "channelname",  "sdkName",       "sdkSex",      "sdkDeviceInfo", "loginKey"};
    return names;
}

inline std::string ownFields(const fixture::RecordedRequest& r) {
    if (!r.param) return "<no param>";
    cJSON* copy = cJSON_CreateObject();
    for (const cJSON* m = r.param->child; m; m = m->next)
        if (m->string && !commonFields().count(m->string))
            cJSON_AddItemToObject(copy, m->string, cJSON_Duplicate(m, 1));
    char* text = cJSON_PrintUnformatted(copy);
    std::string out = text ? text : "";
    std::free(text);
    cJSON_Delete(copy);
    return out;
}

// Points the request layer at the fixture game server, as a released client would talk to it.
inline void useFixtureGameServer(const fixture::FixtureServer& server) {
    ConfigEnvironment::getInstance()->setSettings(
        {server.baseUrl(), "pelmora", server.baseUrl(), server.baseUrl() + "cdn/", "test"});
    HttpRequestCommon::getInstance()->setClientName("Orvanel");
    engine::JniRegistry::getInstance()->registerStaticMethod(
        "com.kolvex.zelklib.BuildInfo", "getVersionName", "()Ljava/lang/String;",
        [](const engine::JniCall&) { return engine::JniValue(std::string("1.2.3")); });
}

class GameRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path("startup");
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        useFixtureGameServer(*server);
        tmp = std::make_unique<testsupport::TempDir>("pelmora-home");
        dir = tmp->path();
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        PlatformUtils::_loginKey = "LOGINKEY-SECRET";
        ConfigLogin::getInstance()->_gameServerId = 1;
        TimeSyncLogic::getInstance()->resetForTesting();
        sink = engine::addLogSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logText += line + "\n";
        });
    }
    void TearDown() override {
        engine::removeLogSink(sink);
        // A file a screen still fetches is written into the home folder removed below.
        pumpUntil(
            [] {
                return HttpRequestCommon::getInstance()->queueSize() == 0 &&
                       middleware::webInstallerRunningTransfers() <= 0;
            },
            5s);
        server->stop();
        engine::HttpClient::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::Director::destroyInstance();
        PlatformUtils::resetForTests();
        engine::JniRegistry::getInstance()->clear();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        std::filesystem::remove_all(dir);
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Frames until done() holds, at most as many as `bound` of the app's clock holds.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    // Waits until the transport is idle and the end notice had its frame.
    void waitIdle() {
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        engine::Director::getInstance()->mainLoop();
    }
    // The own fields of the last recorded request.
    std::string lastBody() {
        auto reqs = server->requests();
        return reqs.empty() ? "<none>" : ownFields(reqs.back());
    }
    std::string lastApiPath() {
        auto paths = server->apiPaths();
        return paths.empty() ? "" : paths.back();
    }
    std::string capturedLog() {
        std::lock_guard<std::mutex> lock(logMutex);
        return logText;
    }

    std::unique_ptr<fixture::FixtureServer> server;
    std::unique_ptr<testsupport::TempDir> tmp;
    std::string dir, oldWritable;
    int sink = 0;
    std::mutex logMutex;
    std::string logText;
};

} // namespace requestfixture
