// A test binary finds the checkout by itself, from any folder, or stops with one line
// saying what to set; it never runs its tests against a tree that is not there.
#include "tests/support/isolation/SourceTree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

// POSIX leaves it to the program to declare this; runChild copies the child's environment from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the child could not be started or was ended by a signal, so it cannot
// pass for an exit status.
struct ChildRun {
    int status = -1;
    std::string err;
};

// Runs this program's DISABLED_ReadsTheTree in `cwd` with PELMORA_SOURCE_DIR set to `source`
// (unset for nullopt).
ChildRun runChild(const fs::path& cwd, const std::optional<std::string>& source) {
    std::vector<std::string> env;
    // An inherited PELMORA_SOURCE_DIR is dropped first, so the child sees the given value alone,
    // or none at all.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("PELMORA_SOURCE_DIR=", 0) != 0) env.emplace_back(*e);
    if (source) env.push_back("PELMORA_SOURCE_DIR=" + *source);
    // Filled only once `env` is complete: another push_back there could move the strings and leave
    // these pointers dangling.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // Resolved here in the parent, where the link names this test program; the result is an
    // absolute path, so the change of folder does not affect it.
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SourceTreeTest.DISABLED_ReadsTheTree";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv = {self.data(), filter.data(), disabled.data(), nullptr};
    const std::string errFile = (cwd / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is stderr. The actions run in the child in the order they are added, so the
    // file is opened before the folder changes.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    ChildRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    // Waiting comes before reading, so the file holds all the child wrote.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Skipped in ordinary runs; runChild selects it by name and passes the flag that allows disabled
// tests.
TEST(SourceTreeTest, DISABLED_ReadsTheTree) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    EXPECT_TRUE(fs::is_directory(fs::path(src) / "resources")) << src;
    EXPECT_TRUE(fs::is_directory(fs::path(src) / "tests" / "fixtures")) << src;
}

TEST(SourceTreeTest, ABinaryRunFromElsewhereFindsTheTreeOrSaysWhatToSet) {
    const std::string tree = std::getenv("PELMORA_SOURCE_DIR");
    testsupport::TempDir temp("source-tree");
    const fs::path dir(temp.path());
    struct Case {
        const char* what;
        std::optional<std::string> source;
        int status;
        const char* says; // in the one line on stderr; "" for a passing run
    };
    const std::vector<Case> cases = {
        {"unset: the configured checkout", std::nullopt, 0, ""},
        {"set to the checkout", tree, 0, ""},
        {"set to a folder that is not it", dir.string(), 2, "is not the checkout"},
        {"set to a folder that is not there", (dir / "gone").string(), 2, "is not the checkout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildRun run = runChild(dir, c.source);
        // RUN_ALL_TESTS gives 1 for a failed test, so an expected 2 tells the early stop apart
        // from a failure inside the child's test.
        EXPECT_EQ(run.status, c.status) << run.err;
        if (*c.says) {
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("PELMORA_SOURCE_DIR"), std::string::npos) << run.err;
            // The first newline must also be the last character: for "abc\n" both sides are 3.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err; // one line
        }
    }
}

TEST(SourceTreeTest, WithoutTheVariableTheConfiguredFolderIsUsedWhenItIsTheTree) {
    // Remembered because the environment belongs to the whole process: the variable is unset below
    // and must be put back for later tests.
    const std::string tree = std::getenv("PELMORA_SOURCE_DIR");
    testsupport::TempDir temp("source-tree");
    const fs::path dir(temp.path());
    // Away from the checkout: ctest may run the binary from inside it, which is a fallback.
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    ::unsetenv("PELMORA_SOURCE_DIR");
    // A folder that is not the tree gives false and leaves the variable unset, whereas the success
    // below sets it.
    EXPECT_FALSE(testsupport::findSourceTree((dir / "moved").string()));
    EXPECT_EQ(std::getenv("PELMORA_SOURCE_DIR"), nullptr);
    EXPECT_TRUE(testsupport::findSourceTree(tree));
    const char* found = std::getenv("PELMORA_SOURCE_DIR");
    // Copied at once, since the setenv that follows may make the pointer from getenv invalid.
    const std::string kept = found ? found : "";
    ::setenv("PELMORA_SOURCE_DIR", tree.c_str(), 1);
    // Leaves the temporary folder before `temp` goes out of scope.
    fs::current_path(before);
    EXPECT_EQ(kept, tree);
}

} // namespace
