/*
 * Checks how the list of game lines is fetched, read and switched. A loopback server answers the
 * configuration request, frames of the director drive the check, and ConfigAllFileData then
 * answers for each line's server, CDN and app name. The selected line lives in UserDefault, and
 * the asset address in use is handed to VireDarodAraCommon, so the tests look at those as well.
 * All of these are shared by the process, so they are torn down after each test. The logout watch
 * at the end is driven by frames in the same way but does its own cleanup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/FileInstaller.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

class LineList : public ::testing::Test {
protected:
    void SetUp() override {
        // The old instance goes before the path is set, so that the next one starts from the
        // temporary file and not from values already in memory.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(root.file("UserDefault.xml"));
        fixture::FixtureServerOptions options;
        // The scenario supplies the configuration for tests that set no reply of their own.
        options.scenarioDir = fixture::Scenario::path("startup");
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        std::string base = server->baseUrl();
        // The base address ends with a slash, and the request path begins with one, so the last
        // character is cut off.
        ConfigAllFileData::setNetworkConfigHost(base.substr(0, base.size() - 1));
    }
    // The singletons that may still have a download running go before the server they talk to.
    void TearDown() override {
        ConfigAllFileData::destroyInstance();
        VireDarodAraCommon::destroyInstance();
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        server.reset();
        engine::UserDefault::destroyInstance();
        // The host is set on the class, not on an instance, so destroyInstance does not reset it.
        // Left alone, it would point later tests at a server that has stopped.
        ConfigAllFileData::setNetworkConfigHost("https://gs.pelmora-game.cn");
    }
    // Runs the check to its end (bounded by frames of 1/30 s). The list comes through the
    // file layer's installer, which answers in real time: frames are paced at 3 ms so the
    // check's 8 s (240 frames) give a loopback download well over half a second.
    void runCheck() {
        auto* data = ConfigAllFileData::getInstance();
        data->startCheckNetWorkConfigMSG();
        auto* director = engine::Director::getInstance();
        // The bound of 2000 frames only ends a check that hangs. The loop reports nothing itself,
        // so a test that depends on the end asserts isNetConfigFinished.
        for (int i = 0; i < 2000 && !data->isNetConfigFinished(); ++i) {
            director->mainLoop();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
    // Sets the reply for the path the check asks for; call it before runCheck.
    void serve(const std::string& body) { server->setReply("/network/network_6009_uo.json", body); }

    testsupport::TempFileRoot root;
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(LineList, FixtureConfigGivesThreeLines) {
    runCheck();
    auto* data = ConfigAllFileData::getInstance();
    ASSERT_TRUE(data->isNetConfigFinished());
    ASSERT_TRUE(data->hasSer());
    EXPECT_TRUE(data->hasCND());
    EXPECT_TRUE(data->hasAppName());
    EXPECT_EQ(server->baseUrl(), data->getSer());
    EXPECT_EQ(server->baseUrl() + "cdn/", data->getCDN());
    EXPECT_EQ("pelmora", data->getAppName());
    // The check has also handed the CDN to the file layer, without a line switch.
    EXPECT_EQ(server->baseUrl() + "cdn/", VireDarodAraCommon::getAssetsServerUrl());
    // The configuration came from its fixed path.
    bool sawTime = false;
    for (const auto& r : server->requests())
        if (r.path == "/network/network_6009_uo.json") sawTime = true;
    EXPECT_TRUE(sawTime);
}

TEST_F(LineList, Documents) {
    // The array needs three elements before anything is taken from it: two complete lines give
    // sizes 0 and 0. The elements are counted, not the usable ones, so a list whose second element
    // is the number 7 still gives 2 and 2.
    struct Case {
        const char* name;
        std::string body;
        std::size_t sers, cdns; // sizes of the "ser" and "cdn" lists
        const char* ser2;
        const char* cdn2;
        const char* cdn3;
    } cases[] = {
        {"valid",
         R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},{"ser":"s2","cdn":"c2","app":"a2"},{"ser":"s3","cdn":"c3","app":"a3"}]})",
         3, 3, "s2", "c2", "c3"},
        {"two lines", R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},{"ser":"s2","cdn":"c2","app":"a2"}]})",
         0, 0, "", "", ""},
        // The lists fill independently: a line without "cdn" moves the later CDNs forward.
        {"missing cdn",
         R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},{"ser":"s2","app":"a2"},{"ser":"s3","cdn":"c3","app":"a3"}]})",
         3, 2, "s2", "c3", ""},
        {"missing cdn of four",
         R"({"list":[{"ser":"s1","cdn":"c1"},{"ser":"s2"},{"ser":"s3","cdn":"c3"},{"ser":"s4","cdn":"c4"}]})",
         4, 3, "s2", "c3", "c4"},
        {"ser as number",
         R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},{"ser":2,"cdn":"c2","app":"a2"},{"ser":"s3","cdn":"c3","app":"a3"}]})",
         2, 3, "s3", "c2", "c3"},
        {"element not an object",
         R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},7,{"ser":"s3","cdn":"c3","app":"a3"}]})", 2, 2, "s3",
         "c3", ""},
        {"list not an array", R"({"list":{"ser":"s1"}})", 0, 0, "", "", ""},
        {"not an object", R"([1,2,3])", 0, 0, "", "", ""},
        {"not JSON", "<html>", 0, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        // Each document meets a new instance, so neither the lists nor the finished flag of the
        // previous case can pass for its result.
        ConfigAllFileData::destroyInstance();
        serve(c.body);
        runCheck();
        auto* data = ConfigAllFileData::getInstance();
        // A document that cannot be used still ends the check, so whoever waits for it is not held
        // up.
        EXPECT_TRUE(data->isNetConfigFinished()) << c.name;
        // The sizes are read from the lists themselves, since an empty answer from a lookup would
        // not tell how many entries were stored.
        EXPECT_EQ(c.sers, testsupport::TestAccess::serListOf(*data).size()) << c.name;
        EXPECT_EQ(c.cdns, testsupport::TestAccess::cdnListOf(*data).size()) << c.name;
        EXPECT_EQ(c.ser2, data->getSer(2)) << c.name;
        EXPECT_EQ(c.cdn2, data->getCDN(2)) << c.name;
        EXPECT_EQ(c.cdn3, data->getCDN(3)) << c.name;
    }
}

// Three lines, the second without "cdn": two CDNs are too few for any line.
TEST_F(LineList, AShortListIsTooFewOnEveryLine) {
    serve(
        R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},{"ser":"s2","app":"a2"},{"ser":"s3","cdn":"c3","app":"a3"}]})");
    runCheck();
    auto* data = ConfigAllFileData::getInstance();
    for (int line = 1; line <= 3; ++line) {
        // Writes the setting directly, so every line can be asked about without a switch and its
        // side effects.
        engine::UserDefault::getInstance()->setIntegerForKey(ConfigAllFileData::kSelectedLineKey, line);
        EXPECT_TRUE(data->hasSer()) << line;
        EXPECT_TRUE(data->hasAppName()) << line;
        EXPECT_FALSE(data->hasCND()) << line;
    }
}

// A line switch hands the file layer the new line's connected address: its free-data CDN
// while free data is on, else its CDN, else the environment's own address.
TEST_F(LineList, ASwitchSetsTheConnectedAssetAddress) {
    serve(
        R"({"list":[{"ser":"s1","cdn":"c1","app":"a1"},{"ser":"s2","cdn":"c2","app":"a2"},{"ser":"s3","cdn":"c3","app":"a3"}]})");
    runCheck();
    auto* data = ConfigAllFileData::getInstance();
    engine::UserDefault::getInstance()->setIntegerForKey(ConfigAllFileData::kSelectedLineKey, 1);
    data->changeNextLine(); // to line 2
    EXPECT_EQ(data->getSelectedServerListIndex(), 2);
    EXPECT_EQ(VireDarodAraCommon::getAssetsServerUrl(), "c2");

    engine::ValueMap on{{"freedataAll", engine::Value(true)}, {"freedataCDN", engine::Value(true)}};
    ConfigQoroFreeData::getInstance()->setup(on);
    data->addFreeURLCDN(1, "free1");
    data->changeNextLine(); // to line 3, without a free-data CDN
    EXPECT_EQ(VireDarodAraCommon::getAssetsServerUrl(), "c3");
    data->changeNextLine(); // to line 1, with a free-data CDN
    EXPECT_EQ(data->getSelectedServerListIndex(), 1);
    EXPECT_EQ(VireDarodAraCommon::getAssetsServerUrl(), "free1");
    // TearDown does not cover this singleton; free data left on would change the addresses in
    // later tests.
    ConfigQoroFreeData::destroyInstance();

    // Too few CDNs: the environment's own address.
    ConfigAllFileData::destroyInstance();
    serve(R"({"list":[{"ser":"s1","cdn":"c1"},{"ser":"s2"},{"ser":"s3","cdn":"c3"}]})");
    runCheck();
    data = ConfigAllFileData::getInstance();
    data->changeNextLine();
    const std::string own = VireDarodAraCommon::getAssetsServerUrl();
    EXPECT_NE(own, "c3") << "not a CDN of the short list";
    EXPECT_EQ(own, ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl());
}

TEST_F(LineList, FailedDownloadKeepsDefaults) {
    // The download ends with status 404, and the check ends with it, leaving none of the three
    // lists usable.
    server->setReply("/network/network_6009_uo.json", "gone", 404);
    runCheck();
    auto* data = ConfigAllFileData::getInstance();
    EXPECT_TRUE(data->isNetConfigFinished());
    EXPECT_FALSE(data->hasSer());
    EXPECT_FALSE(data->hasCND());
    EXPECT_FALSE(data->hasAppName());
}

TEST_F(LineList, SlowDownloadGivesUpAfterEightSeconds) {
    fixture::Fault slow;
    // Long enough for the frames below to use up the 8 s of game time before the first byte
    // arrives.
    slow.delay = std::chrono::milliseconds(1500);
    server->setFault("/network/network_6009_uo.json", slow);
    auto* data = ConfigAllFileData::getInstance();
    data->startCheckNetWorkConfigMSG();
    auto* director = engine::Director::getInstance();
    int frames = 0;
    // No sleep between the frames, unlike runCheck: game time must run out ahead of the delayed
    // reply.
    while (!data->isNetConfigFinished() && frames < 400) {
        director->mainLoop();
        ++frames;
    }
    EXPECT_TRUE(data->isNetConfigFinished());
    // 8 s at 30 frames a second are 240 frames; the bounds leave a little room for rounding in the
    // summed frame times.
    EXPECT_GE(frames, 239); // 8 s of 1/30-s frames
    EXPECT_LE(frames, 242);
    // Given up: the download is stopped, not left to run on. Its worker may still be
    // waiting for the slow server's first byte; it ends then, and the installer with it.
    for (int i = 0; i < 300 && FileInstaller::getInstance()->isBusy(); ++i) {
        // Up to 300 rounds of 10 ms allow at least 3 s, twice the server's delay, for the worker
        // to end.
        director->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(FileInstaller::getInstance()->isBusy());
    // The file layer must also count the list as failed, not as still loading.
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonState(), VireDarodAraCommon::kListFailed);
    // The late reply changes nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(1700));
    // The 1.7 s above exceed the 1.5 s delay, and these frames give a late reply its chance to be
    // delivered.
    for (int i = 0; i < 60; ++i)
        director->mainLoop();
    EXPECT_FALSE(data->hasSer());
    EXPECT_TRUE(data->isNetConfigFinished());
    // Nothing of it is left in the temporary folders.
    for (const auto& e : std::filesystem::directory_iterator(root.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(LineList, Switching) {
    // No check is run here, so the cycle of 1, 2, 3 and back to 1 does not depend on a downloaded
    // list.
    auto* data = ConfigAllFileData::getInstance();
    auto* settings = engine::UserDefault::getInstance();
    EXPECT_EQ(1, data->getSelectedServerListIndex());
    data->changeNextLine();
    EXPECT_EQ(2, data->getSelectedServerListIndex());
    data->changeNextLine();
    EXPECT_EQ(3, data->getSelectedServerListIndex());
    data->changeNextLine();
    EXPECT_EQ(1, data->getSelectedServerListIndex());
    settings->setIntegerForKey(ConfigAllFileData::kSelectedLineKey, 7);
    data->changeNextLine();
    EXPECT_EQ(2, settings->getIntegerForKey(ConfigAllFileData::kSelectedLineKey));

    // Three attempts are allowed: the question is answered with yes at 0, 1 and 2 and with no at
    // 3. The four switches above did not count, so a caller must add each attempt itself.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(data->canChangeLine());
        data->addChangeLinesTimes();
    }
    EXPECT_FALSE(data->canChangeLine());
    data->resetChangeLineTimes();
    EXPECT_TRUE(data->canChangeLine());
}

TEST_F(LineList, FreeDataAddresses) {
    auto* data = ConfigAllFileData::getInstance();
    VireDarodAraCommon::setAssetsServerUrl("https://default/");
    data->addFreeURLCDN(2, "http://free2/");
    EXPECT_EQ("https://default/", VireDarodAraCommon::getAssetsServerUrl());
    EXPECT_EQ("", data->getFreeDataCDN());
    // An address for the selected line takes effect at once, without a switch.
    data->addFreeURLCDN(1, "http://free1/");
    EXPECT_EQ("http://free1/", VireDarodAraCommon::getAssetsServerUrl());
    data->addFreeURLServer(4, "http://nowhere/");
    data->changeNextLine();
    EXPECT_EQ("http://free2/", data->getFreeDataCDN());
    EXPECT_TRUE(data->hasFreeUrlCND());
    engine::UserDefault::getInstance()->setIntegerForKey(ConfigAllFileData::kSelectedLineKey, 5);
    EXPECT_EQ("", data->getFreeDataServer());
    EXPECT_EQ("", data->getFreeDataCDN());
}

// A logout seen while the game runs goes back to the title once, and the watch stops.
TEST(LogoutWatch, ReturnsToTheTitleOnceOnLogout) {
    // Records the requested scene changes in place of a real scene manager. It lives on the stack,
    // so it is unregistered below before the test returns.
    SceneRecorder scenes;
    ApplicationManager::getInstance()->setSceneManager(&scenes);
    auto* director = engine::Director::getInstance();
    ConfigAllFileData::getInstance()->startGameCheckLogout();
    // Without a logout the watch must stay quiet over several frames.
    for (int i = 0; i < 10; ++i)
        director->mainLoop();
    EXPECT_TRUE(scenes.changes.empty());
    LoginManager::GetInstance()->_bLogoutPending = true;
    for (int i = 0; i < 10; ++i)
        director->mainLoop();
    // One entry after ten frames, although the flag stays set: the watch ended itself after the
    // first change.
    EXPECT_EQ(std::vector<int>{SCENE_APP_TOP}, scenes.changes);
    // The flag is the login manager's to clear.
    EXPECT_TRUE(LoginManager::GetInstance()->_bLogoutPending);
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    // There is no fixture here, so the test destroys what it used; otherwise the pending logout
    // would still be set for the next test.
    ConfigAllFileData::destroyInstance();
    LoginManager::destroyInstance();
    testsupport::TestAccess::destroy<ApplicationManager>();
    engine::Director::destroyInstance();
}

} // namespace
