// The fixture_server program: prints its URL, serves, and ends cleanly on SIGTERM and SIGINT.
#include "tests/support/tests/HttpTestClient.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

// posix_spawn takes the child's environment as an argument; this passes on the test's own.
extern char** environ;

namespace fixture {
namespace {

// Built next to this test program.
std::string programPath() {
    std::error_code ec;
    // Goes by the running binary, so the working folder does not matter. A failed read gives "",
    // which does not exist, and the tests skip.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? "" : (self.parent_path() / "fixture_server").string();
}

// The first line the child writes, waiting at most `timeout`.
std::string readLine(int fd, std::chrono::milliseconds timeout) {
    std::string line;
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        // Waits in slices of 50 ms, so the deadline is looked at again even while the child writes
        // nothing.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char c;
        // End of file or an error: the part of the line read so far is returned.
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line.push_back(c);
    }
    return line;
}

// The child's exit code, -1 when a signal ended it, or -2 when it outlived `timeout` and was
// killed. The blocking wait after SIGKILL reaps it, so no zombie stays behind.
int waitExit(pid_t pid, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -2;
}

TEST(FixtureProgramTest, ServesUntilSignalled) {
    const std::string program = programPath();
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "no " << program;
    for (int sig : {SIGTERM, SIGINT}) {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Port 0 has the system pick a free port, so the printed URL is how the test learns it.
        std::string args[] = {program, "--scenario", "startup", "--port", "0"};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(),
                        args[3].data(), args[4].data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, readLine meets end of file if the child dies,
        // instead of waiting out its 20 seconds.
        close(out[1]);

        std::string url = readLine(out[0], std::chrono::seconds(20));
        EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
        testing::HttpCall call;
        call.url = url + "network/network_6009_uo.json";
        auto r = testing::perform(call);
        EXPECT_EQ(r.status, 200);
        EXPECT_NE(r.body.find(url), std::string::npos);

        kill(pid, sig);
        // 0 also shows that the program handled the signal: dying of it would give -1.
        EXPECT_EQ(waitExit(pid, std::chrono::seconds(20)), 0) << "signal " << sig;
        close(out[0]);
    }
}

TEST(FixtureProgramTest, RefusesBadArguments) {
    const std::string program = programPath();
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "no " << program;
    std::string args[] = {program, "--port", "x"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    // A program that took "x" and went on serving would be killed after 20 seconds and give -2.
    EXPECT_EQ(waitExit(pid, std::chrono::seconds(20)), 2);
}

} // namespace
} // namespace fixture
