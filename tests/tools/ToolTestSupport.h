#pragma once
// Runs the built tools (they sit in <build>/tools/, the test binaries in <build>/tests/)
// on files in a scratch folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace tooltest {

inline std::string toolPath(const std::string& name) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "tools" / name).string();
}

struct ToolRun {
    int code = -1;   // the exit status, -1 when the tool did not end normally
    std::string out; // standard output and error together
};

inline ToolRun run(const std::string& tool, const std::string& args) {
    ToolRun r;
    std::string cmd = toolPath(tool) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A scratch folder per test; the tool must have been built.
class ToolTest : public ::testing::Test {
protected:
    explicit ToolTest(std::string tool) : _tool(std::move(tool)) {}
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(toolPath(_tool))) << "build the tools first: " << toolPath(_tool);
        _scratch = std::make_unique<testsupport::TempDir>(_tool + "-tool");
    }
    void TearDown() override { _scratch.reset(); }
    std::string at(const std::string& rel) const { return _scratch->file(rel); }
    const std::string& dir() const { return _scratch->path(); }

private:
    std::string _tool;
    std::unique_ptr<testsupport::TempDir> _scratch;
};

} // namespace tooltest
