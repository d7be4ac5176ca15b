/*
 * Hands master-data replies to ConfigMasterData, through a local server or straight into fromJSON,
 * and checks what a load leaves in the tables, the error flag, the saved copy and the
 * masterAllVersion setting. A usable result fills the tables and, with a version above zero, is
 * also written to the copy; a reply with a version and no result reads the tables back from that
 * copy. The tests at the end take the older path, setupFromJSON and loadFromFile, which has its
 * own file form and digest. Tables, settings and platform state are shared, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cjson/cJSON.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigMasterData.h"
#include "Classes/pelmora/core/PelmoraSaveMasterAllDataManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Makes a JSON string of a JSON text, since the reply's "result" is a string and not an object:
// {"a":1} becomes "{\"a\":1}". Only quotes and backslashes are escaped, so the text must hold no
// line breaks or other control characters.
std::string quoted(const std::string& json) {
    std::string out = "\"";
    for (char c : json) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Four bytes, most significant first, as the file forms store their numbers.
std::string bigEndian4(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

// A saved-copy file as the save writes it: magic, big-endian length and sum, the masked text.
std::string savedImage(const std::string& text) {
    // The length and the sum cover the masked bytes, not the plain text, so the mask comes first.
    // The header takes 17 + 4 + 4 = 25 bytes; for "[1,2]" the file is 30 bytes long.
    std::string masked;
    for (char c : text)
        masked += static_cast<char>(static_cast<unsigned char>(c) ^ 0x5A);
    const auto length = static_cast<std::uint32_t>(masked.size());
    return "PELMORA_MASTERALL" + bigEndian4(length) +
           bigEndian4(
               PelmoraSaveMasterAllDataManager::crc32(masked.data(), static_cast<int>(masked.size()))) +
           masked;
}

std::string versionsGroup(const std::string& records) {
    return R"({"master":{"MMasterVersion":{"meta":["versionId","versionName","versionCode"],"records":[)" +
           records + "]}}}";
}

class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-master");
        dir = _tmp->path();
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        // The settings object is dropped before its path changes, so the next getInstance() starts
        // from the temporary file and not from values already in memory.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(dir + "/settings.xml");
        PelmoraGameDataRegistrar::getInstance()->registAll();
        MasterDataManager::getInstance()->clearTableData();
        PlatformUtils::resetForTests(); // the download path follows the writable path
    }
    void TearDown() override {
        MasterDataManager::getInstance()->clearTableData();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        _tmp.reset();
        PlatformUtils::resetForTests();
    }
    // "(none)" shows a key that was never written and cannot be mistaken for a stored "0".
    std::string setting() {
        return engine::UserDefault::getInstance()->getStringForKey("masterAllVersion", "(none)");
    }
    // A reply handed to a fresh master-data object; returns its error flag.
    bool apply(const std::string& reply, bool update = false, std::int64_t ver = 0) {
        // The new object starts with a count of one and RefPtr adds its own, so the release leaves
        // RefPtr the only owner.
        engine::RefPtr<ConfigMasterData> m(new ConfigMasterData());
        m->release();
        m->setIsUpdate(update);
        m->setMasterAllVer(ver);
        // fromJSON returns true for unusable replies as well; the failure shows in _isError, which
        // is why that is returned.
        EXPECT_TRUE(m->fromJSON(reply));
        return m->_isError;
    }
    std::string savedFile() { return PelmoraSaveMasterAllDataManager::getInstance()->getMasterAllDataFile(); }

    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir;
    std::string oldWritable;
};

TEST_F(MasterDataTest, SaveAndRestoreThroughTheFixtureServer) {
    fixture::FixtureServerOptions options;
    options.scenarioDir = fixture::Scenario::path("startup");
    fixture::FixtureServer server(options);
    ASSERT_TRUE(server.start());
    ConfigEnvironment::getInstance()->setSettings(
        {server.baseUrl(), "pelmora", server.baseUrl(), server.baseUrl(), "test"});
    // Requests finish on the main loop, so the test turns it by hand until the queue is empty. The
    // limit of 5000 rounds, at least five seconds of waiting, makes a lost reply fail the checks
    // instead of hanging the run.
    auto pump = [] {
        for (int i = 0; i < 5000 && HttpRequestCommon::getInstance()->queueSize() > 0; ++i) {
            engine::Director::getInstance()->mainLoop();
            std::this_thread::sleep_for(1ms);
        }
    };
    {
        engine::RefPtr<ConfigMasterData> m(new ConfigMasterData());
        m->release();
        ASSERT_TRUE(m->sendTo("load/static/master/stable"));
        pump();
        EXPECT_FALSE(m->_isError);
    }
    EXPECT_EQ(server.requests().at(0).paramValue("masterAllVersion"), "0");
    EXPECT_EQ(MMasterVersionDao::selectById(1).versionName, "m1");
    EXPECT_EQ(setting(), "1");
    EXPECT_TRUE(fs::exists(savedFile()));
    EXPECT_EQ(PlatformUtils::getMasterVersion(), "m1");

    // The server says the kept copy is current: the tables come from the file.
    MasterDataManager::getInstance()->clearTableData();
    // A version without a result is the sign to read the saved copy. The tables were emptied just
    // before, so the row found below can only come from the file.
    server.setReply("load/static/master/stable", R"({"status":0,"serverMasterAllVersion":1})");
    {
        engine::RefPtr<ConfigMasterData> m(new ConfigMasterData());
        m->release();
        // Hands back the version the first load put into the settings, so the second request
        // carries "1".
        m->setMasterAllVer(std::atoll(setting().c_str()));
        ASSERT_TRUE(m->sendTo("load/static/master/stable"));
        pump();
        EXPECT_FALSE(m->_isError);
    }
    EXPECT_EQ(server.requests().at(1).paramValue("masterAllVersion"), "1");
    EXPECT_EQ(MMasterVersionDao::selectById(1).versionName, "m1");
    EXPECT_EQ(setting(), "1");
    server.stop();
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
}

// A damaged copy is reported; the version and the file stay for the complete load that follows.
TEST_F(MasterDataTest, DamagedSavedCopyIsReportedAndLeftAlone) {
    const std::string full =
        R"({"serverMasterAllVersion":3,"result":)" + quoted(versionsGroup(R"([1,"a",1])")) + "}";
    struct Damage {
        const char* what;
        std::function<void(std::string&)> change;
        int code;
    };
    // The codes separate the ways a copy fails: 2 for a wrong magic or sum, 3 for a size or
    // content of the wrong shape, 1 for no file. A copy cut by three bytes has a wrong sum too,
    // yet gives 3, as its length decides first. Ten bytes cannot hold the 25-byte header. The list
    // passes magic and sum and gives 3 only because its top level is no map.
    const Damage damages[] = {
        {"last byte changed", [](std::string& b) { b.back() ^= 1; }, 2},
        {"cut short", [](std::string& b) { b.resize(b.size() - 3); }, 3},
        {"magic changed", [](std::string& b) { b[0] = 'X'; }, 2},
        {"shorter than the header", [](std::string& b) { b.resize(10); }, 3},
        {"empty", [](std::string& b) { b.clear(); }, 3},
        {"an intact file of a list, not a map", [](std::string& b) { b = savedImage("[1,2]"); }, 3},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        // Each round starts from an intact copy, as the round before left a damaged one behind.
        ASSERT_FALSE(apply(full));
        ASSERT_EQ(setting(), "3");
        std::string bytes;
        {
            std::ifstream in(savedFile(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        d.change(bytes);
        // The unnamed stream closes at the end of the statement, so the bytes are written out
        // before the load reads them.
        std::ofstream(savedFile(), std::ios::binary | std::ios::trunc) << bytes;
        engine::ValueMap out;
        EXPECT_EQ(PelmoraSaveMasterAllDataManager::getInstance()->loadMasterAllData(out), d.code);

        // apply(full) filled the tables; emptying them makes the count of 0 below prove that
        // nothing came from the damaged copy.
        MasterDataManager::getInstance()->clearTableData();
        EXPECT_TRUE(apply(R"({"serverMasterAllVersion":3})"));
        EXPECT_EQ(MMasterVersionDao::countAll(), 0);
        EXPECT_EQ(setting(), "3");
        EXPECT_TRUE(fs::exists(savedFile()));
    }
    // No saved file at all.
    fs::remove(savedFile());
    EXPECT_TRUE(apply(R"({"serverMasterAllVersion":3})"));
    engine::ValueMap out;
    EXPECT_EQ(PelmoraSaveMasterAllDataManager::getInstance()->loadMasterAllData(out), 1);
}

// A failed save is not reported: the version moves, and the next start that is told its copy
// is current finds none and says so.
TEST_F(MasterDataTest, FailedSaveIsFoundByTheNextLoad) {
    const std::string v2 =
        R"({"serverMasterAllVersion":2,"result":)" + quoted(versionsGroup(R"([1,"a",1])")) + "}";
    ASSERT_FALSE(apply(v2));
    ASSERT_EQ(setting(), "2");
    // The folder of the saved file becomes a plain file: the next save must fail.
    fs::remove_all(dir + "/pelmora/main");
    std::ofstream(dir + "/pelmora/main") << "x";
    const std::string v5 =
        R"({"serverMasterAllVersion":5,"result":)" + quoted(versionsGroup(R"([1,"b",2])")) + "}";
    EXPECT_FALSE(apply(v5));
    EXPECT_EQ(MMasterVersionDao::selectById(1).versionName, "b"); // applied
    EXPECT_EQ(setting(), "5");
    EXPECT_FALSE(fs::exists(savedFile()));
    EXPECT_TRUE(apply(R"({"serverMasterAllVersion":5})"));
    engine::ValueMap out;
    EXPECT_EQ(PelmoraSaveMasterAllDataManager::getInstance()->loadMasterAllData(out), 1);
}

// The saved file's folder is made again when it has gone: the copy is kept and loads.
TEST_F(MasterDataTest, ASaveRemakesAMissingFolder) {
    const std::string v2 =
        R"({"serverMasterAllVersion":2,"result":)" + quoted(versionsGroup(R"([1,"a",1])")) + "}";
    fs::remove_all(dir + "/pelmora");
    ASSERT_FALSE(apply(v2));
    ASSERT_TRUE(fs::exists(savedFile()));
    MasterDataManager::getInstance()->clearTableData();
    EXPECT_FALSE(apply(R"({"serverMasterAllVersion":2})"));
    EXPECT_EQ(MMasterVersionDao::selectById(1).versionName, "a");
}

TEST_F(MasterDataTest, RepliesThatCannotBeUsed) {
    // The starting point is one row, no stored version and no file, because this reply names no
    // version. Each refused reply has to leave all three as they are.
    ASSERT_FALSE(apply(R"({"result":)" + quoted(versionsGroup(R"([1,"a",1])")) + "}"));
    struct Case {
        const char* what;
        std::string reply;
    };
    // Two of the replies carry version 4, so a version stored before its result proved usable
    // would show in the setting. The one with a trailing x holds a complete object first, so
    // reading has to go on to the end of the text to refuse it.
    const Case cases[] = {
        {"result is a number", R"({"serverMasterAllVersion":4,"result":5})"},
        {"no result", R"({"status":0})"},
        {"result is empty", R"({"result":""})"},
        {"result is not JSON", R"({"serverMasterAllVersion":4,"result":"{\"master\":{"})"},
        {"text after the result's object",
         R"({"result":)" + quoted(versionsGroup(R"([2,"b",2])") + "x") + "}"},
        {"a table whose meta is not a list",
         R"({"result":)" + quoted(R"({"master":{"MMasterVersion":{"meta":7,"records":[[2]]}}})") + "}"},
        {"master that is not an object", R"({"result":)" + quoted(R"({"master":[1]})") + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(apply(c.reply));
        EXPECT_EQ(MMasterVersionDao::selectById(1).versionName, "a");
        EXPECT_EQ(setting(), "(none)");
        EXPECT_FALSE(fs::exists(savedFile()));
    }
}

TEST_F(MasterDataTest, VersionZeroOrNegativeWritesNoFile) {
    const std::string group = quoted(versionsGroup(R"([1,"a",1])"));
    EXPECT_FALSE(apply(R"({"serverMasterAllVersion":0,"result":)" + group + "}", false, 9));
    EXPECT_EQ(setting(), "0");
    EXPECT_FALSE(fs::exists(savedFile()));
    // A negative version, as a number or a text, keeps 0 and writes no file; the tables load
    // and the setting holds the server's number.
    struct Case {
        const char* version;
        const char* setting;
    };
    const Case cases[] = {{"-4", "-4"}, {"\"-7\"", "-7"}, {"-9223372036854775808", "-9223372036854775808"}};
    int id = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string row = "[" + std::to_string(id) + ",\"e\"," + std::to_string(id) + "]";
        EXPECT_FALSE(apply(std::string(R"({"serverMasterAllVersion":)") + c.version + R"(,"result":)" +
                           quoted(versionsGroup(row)) + "}"));
        EXPECT_EQ(setting(), c.setting);
        // Each reply has a row id of its own, from 5 up, so finding it proves that this reply was
        // loaded and not an earlier one.
        EXPECT_TRUE(MMasterVersionDao::isById(id++));
        EXPECT_FALSE(fs::exists(savedFile()));
    }
    // A text with a tail, or with leading zeros, is read as its whole number; the setting keeps
    // the text as sent, which the loader reads back as that number.
    EXPECT_FALSE(
        apply(R"({"serverMasterAllVersion":"12ab","result":)" + quoted(versionsGroup(R"([8,"h",8])")) + "}"));
    EXPECT_EQ(setting(), "12ab");
    EXPECT_EQ(std::atoll(setting().c_str()), 12);
    // The first version above zero in this test writes the copy, so this has to come after the
    // checks that expect no file.
    EXPECT_TRUE(fs::exists(savedFile()));
    EXPECT_FALSE(
        apply(R"({"serverMasterAllVersion":"0013","result":)" + quoted(versionsGroup(R"([9,"i",9])")) + "}"));
    EXPECT_EQ(setting(), "0013");
    engine::RefPtr<ConfigMasterData> m(new ConfigMasterData());
    m->release();
    m->setMasterAllVer(-3);
    EXPECT_EQ(m->putBack().at("masterAllVersion").asString(), "0");
}

TEST_F(MasterDataTest, UpdatesWithDeletionsAndTheNewestVersion) {
    // Rows 2 and 3 share the highest code, 9, and the later one gives the name.
    ASSERT_FALSE(apply(R"({"result":)" + quoted(versionsGroup(R"([1,"a",5],[2,"b",9],[3,"c",9])")) + "}"));
    EXPECT_EQ(PlatformUtils::getMasterVersion(), "c");
    // The update adds row 4 with a low code and deletes row 1, so the newest version stays "c"
    // while the count changes.
    const std::string update = quoted(
        R"({"master":{"MMasterVersion":{"meta":["versionId","versionName","versionCode"],"records":[[4,"d",1]]}},)"
        R"("delMaster":{"MMasterVersion":{"meta":["versionId"],"records":[[1]]}}})");
    // The switch off: deletions are not applied.
    MAppConfig off;
    off.name = "qoro_del_master_option";
    off.val = "0";
    MAppConfigDao::updateEntity(off);
    EXPECT_FALSE(apply(R"({"result":)" + update + "}", true));
    EXPECT_EQ(MMasterVersionDao::countAll(), 4);
    // Emptying this table takes the switch away, and with no switch row deletions apply. Row 4
    // comes again under the same id, so the count goes from 4 to 3.
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_FALSE(apply(R"({"result":)" + update + "}", true));
    EXPECT_EQ(MMasterVersionDao::countAll(), 3);
    EXPECT_FALSE(MMasterVersionDao::isById(1));
    EXPECT_EQ(PlatformUtils::getMasterVersion(), "c");
    // An empty version table stores an empty name.
    EXPECT_FALSE(apply(R"({"result":)" + quoted(versionsGroup("")) + "}"));
    EXPECT_EQ(PlatformUtils::getMasterVersion(), "");
}

} // namespace

namespace {

// Two lower-case digits for each byte, high half first: 0xAF gives "af", 32 characters in all.
std::string hexOf(const std::array<unsigned char, 16>& d) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : d) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST_F(MasterDataTest, OlderLoadPathWithItsDigestAndFile) {
    // The fixture server's salt, the 33 characters it shares with the app.
    const std::string salt = "pelmora-fixture-master-digest-slt";
    const std::string text = versionsGroup(R"([1,"old",4])");
    // The digest covers the salt followed by the text as it stands after the reply is parsed, not
    // the quoted form that is sent.
    const auto good = PlatformUtils::md5((salt + text).data(), salt.size() + text.size());
    engine::RefPtr<ConfigMasterData> m(new ConfigMasterData());
    m->release();
    m->_saveFilePath = dir + "/old-master.bin";

    // The test owns the tree and deletes it right after the call, so setupFromJSON must not keep
    // pointers into it.
    cJSON* reply =
        cJSON_Parse(("{\"result\":" + quoted(text) + ",\"masterMd5\":\"" + hexOf(good) + "\"}").c_str());
    // Bit 0 starts set, so the 0 expected below shows that a matching digest clears it.
    PlatformUtils::_requestHashShuffleCount = 1;
    m->setupFromJSON(reply);
    cJSON_Delete(reply);
    EXPECT_FALSE(m->_isError);
    EXPECT_EQ(PlatformUtils::_requestHashShuffleCount & 1, 0);
    EXPECT_EQ(PlatformUtils::getMasterVersion(), "old");
    // The fixed part takes 3 marker bytes, two lengths of 4 and 16 bytes after the name, 27 in
    // all; the name "old" adds 3.
    ASSERT_EQ(fs::file_size(m->_saveFilePath), 27 + 3 + text.size());

    MasterDataManager::getInstance()->clearTableData();
    EXPECT_FALSE(m->loadFromFile(m->_saveFilePath, "other"));
    EXPECT_TRUE(m->loadFromFile(m->_saveFilePath, "old"));
    EXPECT_EQ(MMasterVersionDao::selectById(1).versionName, "old");
    // One byte less, and the stored lengths no longer add up to the file's size.
    fs::resize_file(m->_saveFilePath, fs::file_size(m->_saveFilePath) - 1);
    EXPECT_FALSE(m->loadFromFile(m->_saveFilePath, "old"));

    // A wrong digest sets bit 0 and loads all the same; no result is an error.
    cJSON* wrong = cJSON_Parse(("{\"result\":" + quoted(text) + "}").c_str());
    m->_saveFilePath.clear();
    m->setupFromJSON(wrong);
    cJSON_Delete(wrong);
    EXPECT_FALSE(m->_isError);
    EXPECT_EQ(PlatformUtils::_requestHashShuffleCount & 1, 1);
    cJSON* none = cJSON_Parse(R"({"status":0})");
    m->setupFromJSON(none);
    cJSON_Delete(none);
    EXPECT_TRUE(m->_isError);
}

// An older-form file whose two lengths do not add up to its size is refused before anything is
// read, also when their sum would wrap round a 32-bit size to the file's size (that row guards
// the builds with a 32-bit `size_t`; a 64-bit sum does not wrap).
TEST_F(MasterDataTest, OlderFormLengthsThatMissTheFileAreRefused) {
    const std::string version = "old";
    const std::string text = versionsGroup(R"([1,"old",4])");
    const auto size = static_cast<std::uint32_t>(27 + version.size() + text.size());
    struct Case {
        const char* what;
        std::uint32_t n, l;
        bool loads;
    };
    // A file loads when 27 + n + l is its size. For a size of 130 the exact row has 27 + 3 + 100.
    // In the wrapping row 4294967295 + 104 comes to 103 in 32 bits, and 27 + 103 is 130 again, so
    // a plain 32-bit sum would let it through.
    const Case cases[] = {
        {"exact", 3, size - 30, true},
        {"text one short of the file", 3, size - 31, false},
        {"text one past the file", 3, size - 29, false},
        {"name past the file", size, 0, false},
        {"sum wrapping round 32 bits", 0xFFFFFFFFu, size - 26, false},
        {"both at their largest", 0xFFFFFFFFu, 0xFFFFFFFFu, false},
    };
    engine::RefPtr<ConfigMasterData> m(new ConfigMasterData());
    m->release();
    const std::string path = dir + "/old-master.bin";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the row loaded by the first case would still be counted in the refused
        // ones.
        MasterDataManager::getInstance()->clearTableData();
        // The layout is marker, both lengths, name, 16 bytes, text. The zeros are made with a
        // count, since a plain literal would end at its first one.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << std::string("\x23\x45\x67", 3) << bigEndian4(c.n) << bigEndian4(c.l) << version
            << std::string(16, '\0') << text;
        ASSERT_EQ(fs::file_size(path), size);
        EXPECT_EQ(m->loadFromFile(path, version), c.loads);
        EXPECT_EQ(MMasterVersionDao::countAll(), c.loads ? 1 : 0);
    }
}

} // namespace
