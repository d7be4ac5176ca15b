#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A process id that has certainly ended: a child that exited and was reaped.
long endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// What a kill left mid-save goes at launch; what a live writer holds and what only looks
// similar stay.
TEST(AtomicFileTest, AbandonedTemporaryFilesAreRemovedAndOthersKept) {
    testsupport::TempDir dir{"atomic-sweep"};
    const fs::path root = dir.path();
    const std::string dead = std::to_string(endedProcess());
    const std::string live = std::to_string(static_cast<long>(::getpid()));
    struct Case {
        const char* what;
        std::string name;
        bool removed;
    } cases[] = {
        {"a cut save of the master file", "master.json.tmp." + dead + ".3", true},
        {"one in a sub-folder", "cache/list/assets.json.tmp." + dead + ".0", true},
        {"a live writer's", "save.xml.tmp." + live + ".1", false},
        {"no count", "a.tmp." + dead, false},
        {"letters in the count", "a.tmp." + dead + ".x1", false},
        {"a plain .tmp file", "download.tmp", false},
        {"the target itself", "master.json", false},
    };
    for (const Case& c : cases)
        touch(root / c.name);
    fs::create_directories(root / ("folder.tmp." + dead + ".2"));

    int expected = 0;
    for (const Case& c : cases)
        expected += c.removed ? 1 : 0;
    EXPECT_EQ(engine::removeAbandonedTemporaryFiles(root.string()), expected);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(root / c.name), !c.removed) << c.what;
    EXPECT_TRUE(fs::is_directory(root / ("folder.tmp." + dead + ".2"))) << "folders are not files";
    EXPECT_EQ(engine::removeAbandonedTemporaryFiles((root / "missing").string()), 0);
    EXPECT_EQ(engine::removeAbandonedTemporaryFiles(""), 0);
}

} // namespace
