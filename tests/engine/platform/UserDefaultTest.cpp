#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using engine::Data;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("userdefault");
        _dir = _tmp->path();
        _path = (_dir / "UserDefault.xml").string();
        UserDefault::destroyInstance();
        UserDefault::setXMLFilePath(_path);
        _sink = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) _errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::removeLogSink(_sink);
        UserDefault::setCrashAfterStepForTesting(UserDefault::SaveStep::None);
        UserDefault::destroyInstance();
        UserDefault::setXMLFilePath("");
        _tmp.reset();
    }

    // Drops the instance and reads the file again, as the next launch would.
    UserDefault* relaunch() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void writeFile(const std::string& content) { std::ofstream(_path, std::ios::binary) << content; }

    std::string readFile() const {
        std::ifstream in(_path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::unique_ptr<testsupport::TempDir> _tmp;
    fs::path _dir;
    std::string _path;
    int _sink = 0;
    std::vector<std::string> _errors;
};

Data bytesOf(const std::string& s) {
    Data d;
    d.copy(reinterpret_cast<const unsigned char*>(s.data()), static_cast<ssize_t>(s.size()));
    return d;
}

TEST_F(UserDefaultTest, EveryKindSurvivesARelaunch) {
    const std::string awkwardText = std::string("line1\r\nline2\t<&>\"'\x01 end ", 25) + "\xE3\x81\x82";
    const std::string invalidUtf8 = "bad \xC3\x28 utf8";
    const std::string binary("\0\x01\xFF\r\n", 5);
    const std::string awkwardKey = "pelmora:notification:\"quoted\" <key>\n";

    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("bool", true);
    ud->setIntegerForKey("CN_GGMenuPopup_Key", -2147483647 - 1);
    ud->setInt64ForKey("masterAllVersion", 9223372036854775807LL);
    ud->setFloatForKey("float", 0.1f);
    ud->setDoubleForKey("double", 1.0 / 3.0);
    ud->setDoubleForKey("id", 1234567890123.0);
    ud->setStringForKey("text", awkwardText);
    ud->setStringForKey("invalid", invalidUtf8);
    ud->setStringForKey("empty", "");
    ud->setStringForKey(awkwardKey.c_str(), "v");
    ud->setDataForKey("data", bytesOf(binary));
    ud->setDataForKey("emptyData", Data());
    ASSERT_TRUE(ud->flush());
    EXPECT_TRUE(UserDefault::isXMLFileExist());

    ud = relaunch();
    EXPECT_TRUE(ud->getBoolForKey("bool"));
    EXPECT_EQ(-2147483647 - 1, ud->getIntegerForKey("CN_GGMenuPopup_Key"));
    EXPECT_EQ(9223372036854775807LL, ud->getInt64ForKey("masterAllVersion"));
    EXPECT_EQ(0.1f, ud->getFloatForKey("float"));
    EXPECT_EQ(1.0 / 3.0, ud->getDoubleForKey("double"));
    EXPECT_EQ("1234567890123", ud->getStringForKey("id"));
    EXPECT_EQ(awkwardText, ud->getStringForKey("text"));
    EXPECT_EQ(invalidUtf8, ud->getStringForKey("invalid"));
    EXPECT_EQ("", ud->getStringForKey("empty", "default"));
    EXPECT_EQ("v", ud->getStringForKey(awkwardKey.c_str()));
    EXPECT_EQ(bytesOf(binary), ud->getDataForKey("data"));
    EXPECT_TRUE(ud->getDataForKey("emptyData", bytesOf("default")).isNull());
    EXPECT_TRUE(_errors.empty());
}

TEST_F(UserDefaultTest, DefaultsNullKeysAndKinds) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->getBoolForKey("missing"));
    EXPECT_TRUE(ud->getBoolForKey("missing", true));
    EXPECT_EQ(7, ud->getIntegerForKey("missing", 7));
    EXPECT_EQ(-1, ud->getInt64ForKey("missing", -1));
    EXPECT_EQ(2.5f, ud->getFloatForKey("missing", 2.5f));
    EXPECT_EQ(-1.0, ud->getDoubleForKey("missing", -1.0));
    EXPECT_EQ("d", ud->getStringForKey("missing", "d"));
    EXPECT_EQ(bytesOf("d"), ud->getDataForKey("missing", bytesOf("d")));

    ud->setIntegerForKey(nullptr, 1);
    EXPECT_EQ(3, ud->getIntegerForKey(nullptr, 3));
    ud->deleteValueForKey(nullptr);

    // Values read under another kind convert as variants do.
    ud->setStringForKey("volume", "12ab");
    EXPECT_EQ(12, ud->getIntegerForKey("volume"));
    ud->setDoubleForKey("ratio", -3.9);
    EXPECT_EQ(-3, ud->getIntegerForKey("ratio"));
    ud->setStringForKey("flag", "false");
    EXPECT_FALSE(ud->getBoolForKey("flag", true));
    ud->setIntegerForKey("n", 5);
    EXPECT_TRUE(ud->getDataForKey("n").isNull());
}

TEST_F(UserDefaultTest, SetsAreVisibleAtOnceAndSavedOnTeardown) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("k", 1);
    EXPECT_EQ(1, ud->getIntegerForKey("k"));
    EXPECT_FALSE(UserDefault::isXMLFileExist()); // nothing written before a flush
    EXPECT_EQ(_path, UserDefault::getXMLFilePath());

    ud = relaunch();
    EXPECT_EQ(1, ud->getIntegerForKey("k"));
}

TEST_F(UserDefaultTest, TheFileListsKeysInOrderWhateverTheOrderOfSets) {
    UserDefault* ud = UserDefault::getInstance();
    const char* keys[] = {"pelmora:se_volume", "b", "pelmora:auto",      "A",
                          "pelmora:",          "a", "pelmora:bgm_volume"};
    for (int i = 0; i < 7; ++i)
        ud->setIntegerForKey(keys[i], i);
    ASSERT_TRUE(ud->flush());
    const std::string file = readFile();
    std::vector<std::string> listed;
    for (std::size_t at = file.find("key=\""); at != std::string::npos; at = file.find("key=\"", at + 1)) {
        const std::size_t begin = at + 5;
        listed.push_back(file.substr(begin, file.find('"', begin) - begin));
    }
    EXPECT_EQ((std::vector<std::string>{"A", "a", "b", "pelmora:", "pelmora:auto", "pelmora:bgm_volume",
                                        "pelmora:se_volume"}),
              listed);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(i, ud->getIntegerForKey(keys[i])) << keys[i];
    EXPECT_EQ(-1, ud->getIntegerForKey("pelmora:aut", -1)); // a prefix is another key
}

TEST_F(UserDefaultTest, DeleteAndRemoveAll) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("a", true);
    ud->setBoolForKey("b", true);
    ud->flush();
    ud->deleteValueForKey("a");
    ud->deleteValueForKey("never-set");
    ud->flush();
    ud = relaunch();
    EXPECT_FALSE(ud->getBoolForKey("a"));
    EXPECT_TRUE(ud->getBoolForKey("b"));

    // Remove-all is on disk without a flush, even if the process then dies.
    ud->removeAllEntries();
    UserDefault::setCrashAfterStepForTesting(UserDefault::SaveStep::TempWritten);
    ud->setBoolForKey("c", true);
    EXPECT_FALSE(ud->flush());
    ud = relaunch();
    EXPECT_FALSE(ud->getBoolForKey("b"));
    EXPECT_FALSE(ud->getBoolForKey("c"));
}

TEST_F(UserDefaultTest, ACrashDuringSaveLeavesOldOrNewContent) {
    const struct {
        UserDefault::SaveStep step;
        int expected; // 1 = the old content, 2 = the new
    } cases[] = {
        {UserDefault::SaveStep::TempWritten, 1},
        {UserDefault::SaveStep::TempSynced, 1},
        {UserDefault::SaveStep::Renamed, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        UserDefault* ud = UserDefault::getInstance();
        ud->setIntegerForKey("value", 1);
        ASSERT_TRUE(ud->flush());

        ud->setIntegerForKey("value", 2);
        UserDefault::setCrashAfterStepForTesting(c.step);
        EXPECT_FALSE(ud->flush());
        ud->setIntegerForKey("value", 3); // the dead process writes nothing more

        ud = relaunch();
        EXPECT_EQ(c.expected, ud->getIntegerForKey("value"));
        EXPECT_EQ(std::vector<std::string>{"UserDefault.xml"}, filesInDir()); // stale temp file removed
        ud->deleteValueForKey("value");
        ud->flush();
        UserDefault::destroyInstance();
    }
    EXPECT_TRUE(_errors.empty());
}

TEST_F(UserDefaultTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("a", "alpha");
    ud->setIntegerForKey("b", 2);
    ud->flush();
    UserDefault::destroyInstance();
    const std::string good = readFile();

    const std::string damaged[] = {
        good.substr(0, good.size() / 2),                                  // truncated
        "",                                                               // emptied
        std::string(4, '\0'),                                             // zero-filled
        "<settings><entry type=\"integer\">1</entry></settings>",         // entry without key
        "<other/>",                                                       // wrong root
        "<settings><entry key=\"d\" type=\"data\">!!</entry></settings>", // bad base64
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        writeFile(content);
        _errors.clear();
        ud = UserDefault::getInstance();
        EXPECT_EQ("", ud->getStringForKey("a"));
        ASSERT_EQ(1u, _errors.size());
        EXPECT_NE(std::string::npos, _errors[0].find("moved to"));
        const auto names = filesInDir();
        ASSERT_EQ(1u, names.size()); // only the damaged file, now moved aside
        EXPECT_EQ(0u, names[0].rfind("UserDefault.xml.corrupt-", 0));
        EXPECT_FALSE(UserDefault::isXMLFileExist());

        // The store works again from scratch.
        ud->setIntegerForKey("b", 3);
        ASSERT_TRUE(ud->flush());
        EXPECT_EQ(3, relaunch()->getIntegerForKey("b"));
        UserDefault::destroyInstance();
        for (const auto& n : filesInDir())
            fs::remove(_dir / n);
    }
}

TEST_F(UserDefaultTest, UnwritableFolderKeepsChangesPending) {
    UserDefault::setXMLFilePath((_dir / "missing" / "UserDefault.xml").string());
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("k", 4);
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(4, ud->getIntegerForKey("k"));
    EXPECT_EQ(1u, _errors.size());
    fs::create_directory(_dir / "missing");
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(4, relaunch()->getIntegerForKey("k"));
}

} // namespace
