/*
 * Checks how Scenario looks up files and settings along a chain of folders, in which each
 * scenario.json can name the next folder as its base. The path test needs no files. The others
 * write small folder trees through the ScenarioFolders fixture, open a Scenario on one of them and
 * compare which folder answered.
 */
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fixture {
namespace {

namespace fs = std::filesystem;

TEST(ScenarioTest, SafeRelativePaths) {
    struct Case {
        // A std::string rather than a C string, so that the case with a NUL inside keeps all three
        // of its bytes.
        std::string path;
        bool safe;
    } cases[] = {
        {"api/account/login.json", true},
        {"files/cdn/a.b-c_d~e", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"api/../../x", false},
        {"api/./x", false},
        {"api//x", false},
        {"api/x/", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scenario::isSafeRelativePath(c.path), c.safe) << c.path;
}

// Gives each test a temporary folder of its own, so the trees of one test cannot answer a lookup
// in another.
class ScenarioFolders : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-scenario");
        root = _tmp->path();
    }
    void TearDown() override { _tmp.reset(); }
    void write(const std::string& relative, const std::string& text) { _tmp->write(relative, text); }
    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string root;
};

TEST_F(ScenarioFolders, NearestFolderOfTheBaseChainWins) {
    write("a/scenario.json", R"({"base": "b"})");
    write("b/scenario.json", R"({"base": "c"})");
    write("a/api/x.json", "a");
    write("b/api/x.json", "b");
    write("b/api/y.json", "b");
    write("c/api/z.json", "c");
    fs::create_directories(root + "/a/api/dir.json"); // a folder is not a reply
    write("c/api/dir.json", "c");
    Scenario scenario(root + "/a");
    ASSERT_EQ(scenario.dirs().size(), 3u);
    // The chain is a, b, c. Both a and b hold x.json and a is nearer; y.json is first met in b,
    // z.json only in c.
    EXPECT_EQ(Scenario::readFile(*scenario.find("api/x.json")), "a");
    EXPECT_EQ(Scenario::readFile(*scenario.find("api/y.json")), "b");
    EXPECT_EQ(Scenario::readFile(*scenario.find("api/z.json")), "c");
    EXPECT_EQ(Scenario::readFile(*scenario.find("api/dir.json")), "c");
    EXPECT_FALSE(scenario.find("api/none.json"));
    // The file this path leads to does exist, so the empty result shows that the path itself is
    // refused.
    EXPECT_FALSE(scenario.find("../a/api/x.json"));
}

TEST_F(ScenarioFolders, BrokenChainsKeepWhatCanBeRead) {
    write("loop1/scenario.json", R"({"base": "loop2"})");
    write("loop2/scenario.json", R"({"base": "loop1"})");
    write("bad/scenario.json", "not json");
    write("bad/api/x.json", "x");
    write("lost/scenario.json", R"({"base": "nowhere"})");
    // loop1 names loop2 and loop2 names loop1 again; the walk ends there with each folder listed
    // once.
    EXPECT_EQ(Scenario(root + "/loop1").dirs().size(), 2u);
    Scenario bad(root + "/bad");
    // An unreadable scenario.json costs only the base: the folder itself stays in the chain and
    // its replies are still found.
    EXPECT_EQ(bad.dirs().size(), 1u);
    EXPECT_TRUE(bad.find("api/x.json"));
    EXPECT_EQ(Scenario(root + "/lost").dirs().size(), 1u);
    EXPECT_TRUE(Scenario(root + "/missing").dirs().empty());
    EXPECT_TRUE(Scenario("").dirs().empty());
}

TEST_F(ScenarioFolders, TheNearestWellFormedServerTimeOfTheChainHolds) {
    write("a/scenario.json", R"({"base": "b"})");
    write("b/scenario.json", R"({"base": "c", "serverTime": "2026-06-15 12:00:00"})");
    write("c/scenario.json", R"({"serverTime": "2020-01-01 00:00:00"})");
    write("bad/scenario.json", R"({"base": "c", "serverTime": "noon"})");
    // a gives no time, so the one from b holds and the one from c is not used.
    EXPECT_EQ(Scenario(root + "/a").serverTime(), "2026-06-15 12:00:00");
    // "noon" is not a well-formed time, so it is passed over and the base's time is taken.
    EXPECT_EQ(Scenario(root + "/bad").serverTime(), "2020-01-01 00:00:00");
    EXPECT_EQ(Scenario(root + "/missing").serverTime(), "");
}

} // namespace
} // namespace fixture
