/*
 * Reads a login reply and a game-data reply and checks where their fields end up. A login reply
 * fills the ConfigLogin object, but the account id, the login key, _strRegTime and _bSendBI go to
 * static or shared state of PlatformUtils and LoginManager. A game-data reply carries its tables
 * as JSON text inside the result; its master group replaces the tables, and the newest version's
 * name is stored in PlatformUtils. The fixture gives each test a temporary writable folder and
 * resets the platform state around it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

class ConfigLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-login");
        dir = _tmp->path();
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        PlatformUtils::resetForTests();
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        _tmp.reset();
        engine::Director::destroyInstance();
    }
    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir, oldWritable;
};

TEST_F(ConfigLoginTest, LoginReplyFields) {
    ConfigLogin login;
    // Marker values tell the two treatments of a missing field apart: the login key, server id,
    // _strRegTime and _bSendBI end empty, 0 or false, while the support name and master version
    // keep what they had.
    login._supportName = "old";
    login._masterVersion = "mv";
    PlatformUtils::_loginKey = "before";
    ASSERT_TRUE(login.fromJSON(R"({"status":0,"result":{"accountId":"42"}})"));
    EXPECT_EQ(PlatformUtils::getAccountId<std::string>(), "42");
    EXPECT_EQ(PlatformUtils::_loginKey, "");
    EXPECT_EQ(login._gameServerId, 0);
    EXPECT_EQ(LoginManager::GetInstance()->_strRegTime, "");
    EXPECT_FALSE(LoginManager::GetInstance()->_bSendBI);
    EXPECT_EQ(login._supportName, "old");
    EXPECT_EQ(login._masterVersion, "mv");

    ASSERT_TRUE(
        login.fromJSON(R"({"result":{"accountId":42,"loginKey":"k","serverId":3,"regtime":"t","cnSendBi":1,)"
                       R"("friendSupportPointDto":{"amount":30},"masterVersion":"m2"}})"));
    EXPECT_EQ(PlatformUtils::getAccountId<std::string>(), "42");
    EXPECT_EQ(PlatformUtils::_loginKey, "k");
    EXPECT_EQ(login._gameServerId, 3);
    EXPECT_EQ(LoginManager::GetInstance()->_strRegTime, "t");
    EXPECT_TRUE(LoginManager::GetInstance()->_bSendBI);
    EXPECT_EQ(login._supportAmount, 30);
    EXPECT_EQ(login._supportName, "old");
    EXPECT_EQ(login._masterVersion, "m2");
    // An id past the 64-bit range stops at the limit.
    ASSERT_TRUE(login.fromJSON(R"({"result":{"accountId":"99999999999999999999"}})"));
    EXPECT_EQ(PlatformUtils::getAccountId<std::string>(), "9223372036854775807");
    // Only 1 raises the flag: 2, 0 and a missing field leave it false.
    for (const char* bi :
         {R"({"result":{"cnSendBi":2}})", R"({"result":{"cnSendBi":0}})", R"({"result":{"x":1}})"}) {
        login.fromJSON(bi);
        EXPECT_FALSE(LoginManager::GetInstance()->_bSendBI) << bi;
    }
    // An empty result changes nothing.
    login._gameServerId = 9;
    // The first reply above shows that a missing serverId gives 0, so the kept 9 proves that an
    // empty result is passed over before its fields are read.
    login.fromJSON(R"({"result":{}})");
    EXPECT_EQ(login._gameServerId, 9);
}

TEST_F(ConfigLoginTest, LoginBody) {
    ConfigLogin login;
    login._openId = "o";
    login._accessKey = "a";
    login._sessionId = "s";
    login._accessType = 3;
    login.clearSupportInfo();
    engine::ValueMap body = login.putBack();
    EXPECT_EQ(body.at("clientType").asString(), "Android");
    EXPECT_EQ(body.at("keychainId").asString(), "");
    EXPECT_EQ(body.at("openId").asString(), "o");
    EXPECT_EQ(body.at("accessKey").asString(), "");
    EXPECT_EQ(body.at("sessionId").asString(), "");
    EXPECT_EQ(body.at("accessType").getType(), engine::Value::Type::INTEGER);
    EXPECT_EQ(body.at("accessType").asInt(), 0);
    EXPECT_EQ(ConfigLogin::getInstance(), ConfigLogin::getInstance());
}

TEST_F(ConfigLoginTest, GameDataReplyAndNewestVersion) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    MAppConfig row;
    row.name = "keep";
    MAppConfigDao::updateEntity(row);
    // The highest versionCode wins and the later row wins a tie: 3, 5, 5 stores "c". With codes
    // below zero only, an empty name is stored; with no rows the name is left alone and the
    // no-version mark is set.
    const struct {
        const char* records;
        const char* saved;
        bool noVersion;
    } cases[] = {
        {R"([1,"a",3],[2,"b",5],[3,"c",5])", "c", false},
        {R"([1,"a",-3],[2,"b",-5])", "", false},
        {"", "unchanged", true},
    };
    for (const auto& c : cases) {
        PlatformUtils::_masterVersion = "unchanged";
        std::string group =
            std::string(
                R"({\"master\":{\"MMasterVersion\":{\"meta\":[\"versionId\",\"versionName\",\"versionCode\"],\"records\":[)") +
            c.records + R"(]}},\"other\":1})";
        // The records hold quotes: escape them for the "result" string.
        std::string escaped;
        // The frame of group already has its quotes escaped and the records do not, so only a
        // quote without a backslash before it gets one: "a" becomes \"a\" and \"meta\" stays.
        // Escaping the frame again would break the JSON.
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i] == '"' && (i == 0 || group[i - 1] != '\\'))
                escaped += "\\\"";
            else
                escaped += group[i];
        }
        ConfigGameData data;
        ASSERT_TRUE(data.fromJSON(std::string(R"({"result":")") + escaped + "\"}"));
        EXPECT_EQ(PlatformUtils::getMasterVersion(), c.saved) << c.records;
        EXPECT_EQ(testsupport::TestAccess::noMasterVersionOf(data), c.noVersion);
        EXPECT_FALSE(MAppConfigDao::isById("keep")); // the master group empties every master table
    }
    ConfigGameData bad;
    // The return value is true even when the result text cannot be parsed, so it is no proof that
    // tables were loaded.
    EXPECT_TRUE(bad.fromJSON(R"({"result":"not json"})"));
    // The tables are shared by the process and TearDown does not empty them.
    MasterDataManager::getInstance()->clearTableData();
}

} // namespace
