// Each test process works in a temporary folder of its own: ctest runs them side by side.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ownFoldersUnder(const fs::path& base) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(base))
        if (entry.path().filename().string().rfind("pelmora-tests-", 0) == 0) found.push_back(entry.path());
    return found;
}

// Runs this test program again with `filter`; its exit status.
int runSelf(const std::string& filter) {
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filterArg = "--gtest_filter=" + filter;
    std::string disabledArg = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv = {self.data(), filterArg.data(), disabledArg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(ProcessTempFolderTest, TheWritableFolderIsTheProcesssOwn) {
    const char* tmp = std::getenv("TMPDIR");
    ASSERT_NE(tmp, nullptr);
    const fs::path own(tmp);
    EXPECT_EQ(own.filename().string().rfind("pelmora-tests-", 0), 0u) << own;
    EXPECT_TRUE(fs::is_directory(own));
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(writable.rfind(own.string() + "/", 0), 0u) << writable;
}

TEST(ProcessTempFolderTest, APassingRunRemovesItsFolderAndAFailingOneKeepsIt) {
    // A child's folder is made under this process's own.
    const fs::path own(std::getenv("TMPDIR"));
    ASSERT_EQ(runSelf("ProcessTempFolderTest.TheWritableFolderIsTheProcesssOwn"), 0);
    EXPECT_TRUE(ownFoldersUnder(own).empty());
    ASSERT_NE(runSelf("ProcessTempFolderTest.DISABLED_Fails"), 0);
    const std::vector<fs::path> kept = ownFoldersUnder(own);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::exists(kept[0] / "left-behind"));
    fs::remove_all(kept[0]);
}

// Run only by the test above, as a child.
TEST(ProcessTempFolderTest, DISABLED_Fails) {
    const fs::path own(std::getenv("TMPDIR"));
    fs::create_directories(own / "left-behind");
    FAIL() << "meant to fail";
}

} // namespace
