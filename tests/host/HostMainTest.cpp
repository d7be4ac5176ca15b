#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/src/HostMain.h"
#include "tests/support/TempDir.h"

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// The host in this process: for refusals, which end it before it starts anything.
Outcome runHere(std::vector<std::string> args) {
    args.insert(args.begin(), "pelmora");
    std::vector<char*> argv = argvOf(args);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Outcome o;
    o.code = host::hostMain(static_cast<int>(args.size()), argv.data());
    o.err = testing::internal::GetCapturedStderr();
    o.out = testing::internal::GetCapturedStdout();
    return o;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The host in a child process of its own, as a run from the shell: the app's singletons
// live and die with it.
Outcome runChild(std::vector<std::string> args, const std::string& dir) {
    args.insert(args.begin(), "pelmora");
    const std::string outPath = dir + "/stdout", errPath = dir + "/stderr";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv = argvOf(args);
        const int code = host::hostMain(static_cast<int>(args.size()), argv.data());
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(code);
    }
    Outcome o;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) o.code = WEXITSTATUS(status);
    o.out = readAll(outPath);
    o.err = readAll(errPath);
    return o;
}

// Refused options end the host before it starts anything, with a message and exit code 2.
TEST(HostMainTest, BadOptionsAreRefused) {
    testsupport::TempDir dir("pelmora-host-options");
    dir.write("a-file", "x");
    const std::string data = dir / "data";
    const struct {
        std::vector<std::string> args;
        const char* message;
        int code;
    } cases[] = {
        {{"--frames", ""}, "--frames takes a whole number", 2},
        {{"--frames", "99999999999999999999999"}, "--frames takes a whole number", 2},
        {{"--frames", "100000001"}, "--frames takes a whole number", 2},
        {{"--frames", "-1"}, "--frames takes a whole number", 2},
        {{"--frames", " 5"}, "--frames takes a whole number", 2},
        {{"--frames", "5x"}, "--frames takes a whole number", 2},
        {{"--frames"}, "--frames needs a value", 2},
        {{"--seed", "-1"}, "--seed takes a whole number", 2},
        {{"--seed", "4294967296"}, "--seed takes a whole number", 2},
        {{"--data-dir", ""}, "--data-dir needs a folder name", 2},
        {{"--bogus"}, "unknown option --bogus", 2},
        // A journal damage of a kind the host does not know, or with no journal to damage.
        {{"--damage-journal", "burnt"}, "no damage of the kind \"burnt\"", 2},
        {{"--data-dir", data, "--damage-journal", "cut"}, "no journal file to damage", 2},
        // The writable folder: not a file, nothing under a file or in the kernel's trees.
        {{"--data-dir", dir / "a-file"}, "it is a file", 2},
        {{"--data-dir", dir / "a-file/data"}, "it is under the file", 2},
        {{"--data-dir", "/proc/self/pelmora-data"}, "it is under /proc", 2},
        {{"--data-dir", "/proc/../proc/1/x"}, "it is under /proc", 2},
        // A scenario is a name under the scenarios' folder.
        {{"--data-dir", data, "--scenario", "no-such-scenario"}, "no scenario of that name", 2},
        {{"--data-dir", data, "--scenario", "../../../../../../etc"}, "no scenario of that name", 2},
        {{"--data-dir", data, "--scenario", "main-road/api"}, "no scenario of that name", 2},
        {{"--data-dir", data, "--scenario", ""}, "no scenario of that name", 2},
        // A journey that is not a regular file of journey size fails as a journey.
        {{"--data-dir", data, "--journey", "/dev/zero"}, "/dev/zero is not a regular file", 3},
        {{"--data-dir", data, "--journey", dir.path()}, "is not a regular file", 3},
        {{"--data-dir", data, "--journey", dir / "none"}, "cannot read", 3},
    };
    for (const auto& c : cases) {
        const Outcome o = runHere(c.args);
        EXPECT_EQ(o.code, c.code) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_FALSE(dir.exists("a-file/data"));
}

// Journey lines through the whole host: a good one ends with exit 0, the harness's own
// errors with exit 3 and a line naming the step.
TEST(HostMainTest, JourneyLinesExitWithTheirStatus) {
    const struct {
        const char* journey;
        int code;
        const char* says;
    } cases[] = {
        {"screen 63 within 300\nrequests account/login 0\n", 0, ""},
        {"walk home\n", 3, "line 1: unknown step: walk home"},
        {"screen 63 within 300\nrow TNoSuchTable id=1\n", 3,
         "line 2 (row TNoSuchTable id=1): there is no player table TNoSuchTable"},
        {"screen 63 within 300\nrow TAccount noSuchField=1\n", 3,
         "line 2 (row TAccount noSuchField=1): TAccount has no field noSuchField"},
        {"screen 63 within 300\nrow GuildBelonging joinedGuild=0 partyOpened=0 readChatId=0\n", 0, ""},
        {"screen 63 within 300\nrow GuildBelonging guildId=301\n", 3,
         "line 2 (row GuildBelonging guildId=301): GuildBelonging has no field guildId"},
        {"screen 63 within 300\nrow GuildBelonging joinedGuild=1 within 5\n", 3,
         "line 2 (row GuildBelonging joinedGuild=1 within 5): not met within 5 frames"},
        {"screen 63 within 300\nrequests account/login 1\n", 3,
         "line 2 (requests account/login 1): the server got it 0 times"},
        {"screen 63 within 300\ntext _nothing \"Pelmora\" within 5\n", 3,
         "line 2 (text _nothing \"Pelmora\" within 5): not met within 5 frames"},
        // The embedded server's layers: off is always there, one the scenario lacks fails.
        {"layer\nscreen 63 within 300\n", 0, ""},
        {"screen 63 within 300\nlayer nosuch\n", 3,
         "line 2 (layer nosuch): the scenario has no layer \"nosuch\" (a folder layers/nosuch/ of it)"},
    };
    // The checkout's resources wherever the binary runs from.
    const char* source = std::getenv("PELMORA_SOURCE_DIR");
    const std::string resources = std::string(source ? source : ".") + "/resources";
    for (const auto& c : cases) {
        testsupport::TempDir dir("pelmora-host-journey");
        dir.write("journey", c.journey);
        const Outcome o = runChild(
            {"--fast", "--data-dir", dir / "data", "--resources", resources, "--journey", dir / "journey"},
            dir.path());
        EXPECT_EQ(o.code, c.code) << c.journey << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << c.journey << " -> " << o.err;
        if (c.code == 0) {
            EXPECT_NE(o.out.find("done"), std::string::npos) << o.out;
        }
    }
}

} // namespace
