#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Config/ResourceLogFile.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/FixtureServer.h"

using namespace std::chrono_literals;

namespace {

class ResourceLoggerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        server->setReply("resource/log/save", R"({"status":0})");
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        PlatformUtils::set64AccoutId("77");
        ConfigLogin::getInstance()->_gameServerId = 1;
        setConfig("resource_log_acquisition_enable", "1");
        setConfig("resource_log_max_size", "100");
        TResourceLogTargetAccount target;
        target.accountId = 77;
        target.acquisitionEnable = 1;
        TResourceLogTargetAccountDao::updateEntity(target);
        TUserCard owned;
        owned.userCardId = 900;
        owned.cardId = 5;
        TUserCardDao::updateEntity(owned);
    }
    void TearDown() override {
        pump([] { return HttpRequestCommon::getInstance()->queueSize() == 0; });
        server->stop();
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TResourceLogTargetAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        CoreTest::TearDown();
    }
    static void setConfig(const std::string& name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            engine::Director::getInstance()->mainLoop();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    std::vector<ResourceLogger::ResourceLogDto> batch(int n) {
        std::vector<ResourceLogger::ResourceLogDto> out;
        for (int i = 0; i < n; ++i)
            out.push_back({"https://cdn/x" + std::to_string(i), "x" + std::to_string(i), 9, i == 0 ? 5 : 6});
        return out;
    }
    bool logExists() { return std::filesystem::exists(resourcelogtest::logFilePath()); }
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(ResourceLoggerTest, RecordsShareOneStampAndKnowOwnership) {
    auto* logger = ResourceLogger::getInstance();
    logger->outputLogIntoFile(batch(3));
    ASSERT_TRUE(logExists());
    std::string bytes = readFile(names::ResourceLogger::LOG_FILE);
    EXPECT_EQ(bytes.substr(0, 7), "PLMRLOG");
    engine::ValueVector list = logger->extractLogData()["logList"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    std::string stamp = list[0].asValueMap().at("registerDate").asString();
    for (const auto& v : list)
        EXPECT_EQ(v.asValueMap().at("registerDate").asString(), stamp);
    EXPECT_TRUE(list[0].asValueMap().at("userPossessed").asBool());
    EXPECT_FALSE(list[1].asValueMap().at("userPossessed").asBool());
    EXPECT_EQ(list[0].asValueMap().at("sceneId").asString(), "SCENE_TOP_PAGE");
    logger->outputLogIntoFile(batch(1));
    EXPECT_EQ(logger->extractLogData()["logList"].asValueVector().size(), 4u);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(ResourceLoggerTest, LoggingOffOrNotATargetDeletesTheLog) {
    auto* logger = ResourceLogger::getInstance();
    logger->outputLogIntoFile(batch(1));
    ASSERT_TRUE(logExists());
    setConfig("resource_log_acquisition_enable", "0");
    logger->outputLogIntoFile({});
    EXPECT_FALSE(logExists());
    setConfig("resource_log_acquisition_enable", "1");
    PlatformUtils::set64AccoutId("78");
    logger->outputLogIntoFile(batch(2));
    EXPECT_FALSE(logExists());
}

TEST_F(ResourceLoggerTest, ALargeLogIsSentAndDeleted) {
    setConfig("resource_log_max_size", "0");
    ResourceLogger::getInstance()->outputLogIntoFile(batch(2));
    EXPECT_FALSE(logExists());
    ASSERT_TRUE(pump(
        [&] { return !server->requests().empty() && HttpRequestCommon::getInstance()->queueSize() == 0; }));
    auto sent = server->requests().back();
    EXPECT_EQ(sent.apiPath, "resource/log/save");
    ASSERT_NE(sent.param, nullptr);
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItemCaseSensitive(sent.param.get(), "logList")), 2);
}

TEST_F(ResourceLoggerTest, ADamagedLogReadsEmptyAndSendingNothingStillDeletes) {
    writeFile(names::ResourceLogger::LOG_FILE, "PLMRLOG garbage");
    EXPECT_TRUE(ResourceLogger::getInstance()->extractLogData().empty());
    ResourceLogger::getInstance()->sendLogToServer();
    EXPECT_FALSE(logExists());
    for (int i = 0; i < 20; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_TRUE(server->requests().empty());
}

} // namespace
