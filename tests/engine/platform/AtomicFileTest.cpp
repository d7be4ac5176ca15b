#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

// A live writer's file, held as a writer holds it: open, with its lock.
struct HeldFile {
    explicit HeldFile(const fs::path& p) {
        fs::create_directories(p.parent_path());
        fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    }
    ~HeldFile() {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
};

// What a kill left mid-save goes at launch; what a live writer holds and what only looks
// similar stay. A process id is no proof of a live writer: the restarted app may have the
// killed one's id, or another process may have taken it.
TEST(AtomicFileTest, AbandonedTemporaryFilesAreRemovedAndOthersKept) {
    testsupport::TempDir dir{"atomic-sweep"};
    const fs::path root = dir.path();
    const std::string dead = std::to_string(endedProcess());
    const std::string live = std::to_string(static_cast<long>(::getpid()));
    struct Case {
        const char* what;
        std::string name;
        bool held, removed;
    } cases[] = {
        {"a cut save of the master file", "master.json.tmp." + dead + ".3", false, true},
        {"one in a sub-folder", "cache/list/assets.json.tmp." + dead + ".0", false, true},
        {"a live writer's", "save.xml.tmp." + live + ".1", true, false},
        {"a cut save under a live process's id", "json_6009_uo.json.tmp." + live + ".2", false, true},
        {"a cut download", "pelmora/main/a.cpk.part.part", false, true},
        {"a live download", "pelmora/main/b.cpk.part.part", true, false},
        {"a download's own part", "pelmora/main/c.cpk.part", false, false},
        {"no count", "a.tmp." + dead, false, false},
        {"letters in the count", "a.tmp." + dead + ".x1", false, false},
        {"a plain .tmp file", "download.tmp", false, false},
        {"the target itself", "master.json", false, false},
    };
    std::vector<std::unique_ptr<HeldFile>> held;
    for (const Case& c : cases) {
        if (c.held)
            held.push_back(std::make_unique<HeldFile>(root / c.name));
        else
            touch(root / c.name);
    }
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

// A save killed on its way, then the next start: its temporary file goes even while the
// killed process has not been reaped yet (its id still counts as running), and the saved
// file keeps its old content.
TEST(AtomicFileTest, ASaveKilledOnItsWayLeavesNothingAfterTheNextStart) {
    testsupport::TempDir dir{"atomic-killed"};
    const fs::path root = dir.path();
    const std::string target = (root / "pelmora" / "main" / "masterallsavedata.bin").string();
    fs::create_directories(root / "pelmora" / "main");
    ASSERT_TRUE(engine::writeFileAtomically(target, "old", 3, "test"));
    for (engine::AtomicWriteStop stop :
         {engine::AtomicWriteStop::TempWritten, engine::AtomicWriteStop::TempSynced}) {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string big(1 << 20, 'n');
            engine::writeFileAtomically(target, big.data(), big.size(), "test", stop);
            ::raise(SIGKILL);
            ::_exit(1);
        }
        ASSERT_GT(child, 0);
        // Killed, not reaped yet.
        siginfo_t info{};
        ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
        EXPECT_EQ(info.si_status, SIGKILL);
        int left = 0;
        for (const auto& e : fs::directory_iterator(root / "pelmora" / "main"))
            left += e.path().filename().string().find(".tmp.") != std::string::npos ? 1 : 0;
        EXPECT_EQ(left, 1) << "the kill left its temporary file";
        EXPECT_EQ(engine::removeAbandonedTemporaryFiles(root.string()), 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root / "pelmora" / "main"))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"masterallsavedata.bin"});
        std::ifstream in(target);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, "old");
    }
}

} // namespace
