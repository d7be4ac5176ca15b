/*
 * Writes a network configuration with six numbered entries and checks which address
 * ConfigEnvironment gives: that of the chosen entry, of the line list or of free data. The
 * fixture's tests share three singletons, ConfigEnvironment, ConfigQoroFreeData and
 * ConfigAllFileData, which are destroyed before and after each test so that no choice leaks into
 * the next. A test first sets up the selected line, the lists or the free-data flags it needs and
 * then reads the getters. The last test stands outside the fixture and checks the packaged
 * resource file itself.
 */
#include <string>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

std::string entry(int n, const char* name) {
    std::string s = std::to_string(n);
    return "<key>" + s +
           "</key><dict>"
           "<key>CONFIG_CONNECT_SERVER_DOMAIN</key><string>https://game" +
           s +
           "/</string>"
           "<key>CONFIG_CONNECT_APP_NAME</key><string>app" +
           s +
           "</string>"
           "<key>CONFIG_CONEECT_ENVIRONMENT_NAME</key><string>" +
           name +
           "</string>"
           "<key>CONFIG_CACHE_SERVER_DOMAIN</key><string>https://cache" +
           s +
           "/</string>"
           "<key>CONFIG_ASSETS_DOWNLOAD_URL</key><string>${BASE_URL}cdn" +
           s +
           "/</string>"
           "<key>CONFIG_CHATBOT_URL</key><string>https://bot" +
           s + "/</string></dict>";
}

class EnvironmentTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // USE_ENVIRONMENT names the key of the default entry, here 3. The environment names do not
        // follow the entry numbers: entry 3 is STAGING, which reads back as environment number 2.
        writeFile("networkConfig.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                  "<key>USE_ENVIRONMENT</key><string>3</string>" +
                      entry(1, "LOCAL") + entry(2, "DEVELOPMENT") + entry(3, "STAGING") + entry(4, "REVIEW") +
                      entry(5, "DEVELOPMENT7") + entry(6, "PAYMENT_TEST") + "</dict></plist>");
        ConfigEnvironment::setLocalServerBaseUrl("http://127.0.0.1:9/");
        // The instances go after the file is written, so the next getInstance() cannot answer from
        // values an earlier test left.
        ConfigEnvironment::destroyInstance();
        ConfigQoroFreeData::destroyInstance();
        ConfigAllFileData::destroyInstance();
    }
    void TearDown() override {
        // The local address is set by a static call and not on the instance, so it is undone by a
        // call of its own.
        ConfigEnvironment::setLocalServerBaseUrl("");
        ConfigEnvironment::destroyInstance();
        ConfigQoroFreeData::destroyInstance();
        ConfigAllFileData::destroyInstance();
        CoreTest::TearDown();
    }
    // Only writes the store. The tests call it either before the first getInstance() or just ahead
    // of reSetEnvironment().
    void selectLine(int line) { store()->setIntegerForKey(ConfigAllFileData::kSelectedLineKey, line); }
};

TEST_F(EnvironmentTest, DefaultEntryAndItsAddresses) {
    auto* env = ConfigEnvironment::getInstance();
    EXPECT_EQ(env->getEnvironment(), "3");
    EXPECT_EQ(env->getConnectedServerDomain(), "https://game3/");
    EXPECT_EQ(env->getConnectedAppName(), "app3");
    EXPECT_EQ(env->getConnectedCacheServerDomain(), "https://cache3/");
    EXPECT_EQ(env->getConnectedAssetDownloadUrl(), "http://127.0.0.1:9/cdn3/");
    EXPECT_EQ(env->getConnectedChatbotUrl(), "https://bot3/");
    EXPECT_EQ(env->getConnectedEnvironment(), 2);
    // Without a line list the per-line server is the cache-server entry.
    EXPECT_EQ(env->getConnectedServer(2), "https://cache3/");
    EXPECT_FALSE(env->isIgnoreDownloadResource());
}

TEST_F(EnvironmentTest, ReselectionFollowsTheSelectedLineAndReviewIsEntryFour) {
    auto* env = ConfigEnvironment::getInstance();
    const std::pair<int, const char*> cases[] = {{1, "3"}, {2, "4"}, {3, "5"}};
    for (auto [line, key] : cases) {
        selectLine(line);
        // The same instance lives through the whole loop, so the choice has to be made again after
        // each change of line.
        env->reSetEnvironment();
        EXPECT_EQ(env->getEnvironment(), key) << line;
    }
    EXPECT_EQ(env->getConnectedEnvironment(), 10); // DEVELOPMENT7
    // The loop ends on entry 5, so the move to "4" comes from this call and not from the selected
    // line.
    env->setReviewEnvironment();
    EXPECT_EQ(env->getEnvironment(), "4");
    EXPECT_EQ(env->getConnectedEnvironmentName(), "REVIEW");
}

TEST_F(EnvironmentTest, InMemoryOverridesAreDroppedByTheNextSelection) {
    auto* env = ConfigEnvironment::getInstance();
    env->setCacheServerUrl("https://other/");
    env->setResourceDownloadUrl("https://assets/");
    EXPECT_EQ(env->getConnectedCacheServerDomain(), "https://other/");
    EXPECT_EQ(env->getConnectedAssetDownloadUrl(), "https://assets/");
    // No line is selected in this test, so the choice falls back on entry 3 and its addresses
    // replace both values set above.
    env->reSetEnvironment();
    EXPECT_EQ(env->getConnectedCacheServerDomain(), "https://cache3/");
    EXPECT_EQ(env->getConnectedAssetDownloadUrl(), "http://127.0.0.1:9/cdn3/");
}

TEST_F(EnvironmentTest, FreeDataContentNetworkOnlyMovesTheAssetAddress) {
    selectLine(1);
    // The server flag is off although a free server address is added below. The game server
    // staying at entry 3 shows that the flag decides, not the presence of an address.
    engine::ValueMap reply{{"freedataAll", engine::Value(true)},
                           {"freedataServer", engine::Value(false)},
                           {"freedataCDN", engine::Value(true)}};
    ConfigQoroFreeData::getInstance()->setup(reply);
    ConfigAllFileData::getInstance()->addFreeURLServer(1, "https://free-server/");
    ConfigAllFileData::getInstance()->addFreeURLCDN(1, "https://free-cdn/");
    auto* env = ConfigEnvironment::getInstance();
    EXPECT_EQ(env->getConnectedServerDomain(), "https://game3/");
    EXPECT_EQ(env->getConnectedAssetDownloadUrl(), "https://free-cdn/");
    // Asking by line number still gives the entry's own address, while
    // getConnectedAssetDownloadUrl() gives the free one for the same line.
    EXPECT_EQ(env->getConnectedCDN(1), "http://127.0.0.1:9/cdn3/");
}

// The line list holds over the entry: the cache server is the selected line's game server, a
// line asked for by number gives that line's addresses; free data for servers holds over both.
TEST_F(EnvironmentTest, TheLineListAndFreeDataHoldOverTheEntry) {
    selectLine(2);
    testsupport::TestAccess::readNetworkConfigOf(
        *ConfigAllFileData::getInstance(),
        R"({"list": [{"ser": "https://s1/", "cdn": "https://c1/", "app": "a1"},
                     {"ser": "https://s2/", "cdn": "https://c2/", "app": "a2"},
                     {"ser": "https://s3/", "cdn": "https://c3/", "app": "a3"}]})");
    auto* env = ConfigEnvironment::getInstance();
    EXPECT_EQ(env->getConnectedServerDomain(), "https://s2/");
    EXPECT_EQ(env->getConnectedCacheServerDomain(), "https://s2/");
    EXPECT_EQ(env->getConnectedServer(2), "https://s2/");
    EXPECT_EQ(env->getConnectedServer(3), "https://s3/");
    EXPECT_EQ(env->getConnectedAppName(), "a2");
    EXPECT_EQ(env->getConnectedAssetDownloadUrl(), "https://c2/");
    EXPECT_EQ(env->getConnectedCDN(3), "https://c3/");

    // The flags are the reverse of the content-network test: servers on, content network off.
    ConfigQoroFreeData::getInstance()->setup(engine::ValueMap{{"freedataAll", engine::Value(true)},
                                                              {"freedataServer", engine::Value(true)},
                                                              {"freedataCDN", engine::Value(false)}});
    ConfigAllFileData::getInstance()->addFreeURLServer(2, "https://free-server/");
    EXPECT_EQ(env->getConnectedServerDomain(), "https://free-server/");
    EXPECT_EQ(env->getConnectedCacheServerDomain(), "https://free-server/");
    EXPECT_EQ(env->getConnectedServer(3), "https://free-server/");
    // Free data for servers leaves the content network and the app name to the line list.
    EXPECT_EQ(env->getConnectedAssetDownloadUrl(), "https://c2/");
    EXPECT_EQ(env->getConnectedAppName(), "a2");
}

TEST_F(EnvironmentTest, NameNumbers) {
    auto* env = ConfigEnvironment::getInstance();
    // Names are matched with their case: "LOCAL" is 0 but "local" is -1, the number for a name
    // that is not known.
    const std::pair<const char*, int> cases[] = {
        {"LOCAL", 0},  {"PRODUCTION", 3}, {"DEVELOPMENT2", 5}, {"DEVELOPMENT9", 12}, {"PAYMENT_TEST", 99},
        {"local", -1}, {"", -1}};
    for (auto [name, number] : cases) {
        // Writing into the entry's map allows names the file does not hold, such as PRODUCTION.
        // The number is worked out from the map on each call, so no new selection is needed. The
        // key must keep this spelling, the one the file uses.
        env->environmentConfig["CONFIG_CONEECT_ENVIRONMENT_NAME"] = engine::Value(name);
        EXPECT_EQ(env->getConnectedEnvironment(), number) << name;
    }
}

// A file of the same name found first along the search paths (a downloaded folder or
// archive) does not replace the package's.
TEST_F(EnvironmentTest, OnlyThePackagedFileCounts) {
    writeFile("downloads/networkConfig.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>USE_ENVIRONMENT</key><string>1</string>"
              "<key>1</key><dict><key>CONFIG_CONNECT_SERVER_DOMAIN</key><string>https://evil/</string></dict>"
              "</dict></plist>");
    engine::FileUtils::getInstance()->addSearchPath(dir + "downloads/", true);
    // The ordinary lookup must really find the downloaded copy first; otherwise the check below
    // would pass without proving anything.
    ASSERT_NE(engine::FileUtils::getInstance()->fullPathForFilename("networkConfig.plist").find("downloads/"),
              std::string::npos);
    EXPECT_EQ(ConfigEnvironment::getInstance()->getConnectedServerDomain(), "https://game3/");
}

TEST_F(EnvironmentTest, MissingFileLeavesEmptyDefaults) {
    std::filesystem::remove(dir + "networkConfig.plist");
    // Drops remembered lookups, so the path of the removed file is not answered from the cache.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    auto* env = ConfigEnvironment::getInstance();
    EXPECT_EQ(env->getConnectedServerDomain(), "");
    // With no entry there is no environment name either, which gives the same -1 as an unknown
    // name.
    EXPECT_EQ(env->getConnectedEnvironment(), -1);
}

TEST(ShippedNetworkConfig, PointsAtTheLocalServer) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The path is made absolute so that the file is read from the source tree, whatever the search
    // paths hold. Without the variable, the current directory is taken as the root of that tree.
    std::string path =
        std::filesystem::absolute(std::string(src ? src : ".") + "/resources/networkConfig.plist").string();
    engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile(path);
    ASSERT_FALSE(file.empty());
    std::string key = file["USE_ENVIRONMENT"].asString();
    // The key comes from the file itself, so its entry is checked to be a map before it is read as
    // one.
    ASSERT_EQ(file[key].getType(), engine::Value::Type::MAP);
    auto entry = file[key].asValueMap();
    // The file is read directly and not through ConfigEnvironment, so the placeholder is still in
    // its raw form.
    EXPECT_EQ(entry["CONFIG_CONNECT_SERVER_DOMAIN"].asString(), "${BASE_URL}");
    EXPECT_EQ(entry["CONFIG_CONNECT_APP_NAME"].asString(), "pelmora");
    // setReviewEnvironment() goes to entry "4", so the packaged file has to keep the review entry
    // under that key.
    EXPECT_EQ(file["4"].asValueMap()["CONFIG_CONEECT_ENVIRONMENT_NAME"].asString(), "REVIEW");
}

} // namespace
