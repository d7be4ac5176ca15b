#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/src/HostMain.h"

namespace {

// Refused options end the host before it starts anything, with a message and exit code 2.
TEST(HostMainTest, BadOptionsAreRefused) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames", ""}, "--frames takes a whole number"},
        {{"--frames", "99999999999999999999999"}, "--frames takes a whole number"},
        {{"--frames", "100000001"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", " 5"}, "--frames takes a whole number"},
        {{"--frames", "5x"}, "--frames takes a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--bogus"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"pelmora"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int code = host::hostMain(static_cast<int>(argv.size()), argv.data());
        const std::string err = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 2) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

} // namespace
