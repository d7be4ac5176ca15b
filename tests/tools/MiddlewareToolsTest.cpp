// Runs the built tools (next to this test binary's folder) on scratch files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "middleware/fs/ArchiveFormat.h"
#include "middleware/movie/MovieFormat.h"
#include "middleware/sound/SoundBankFormat.h"

namespace fsys = std::filesystem;
namespace ar = middleware::archive;

namespace {

std::string toolPath(const std::string& name) {
    std::error_code ec;
    fsys::path self = fsys::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "tools" / name).string();
}

struct ToolRun {
    int code = -1;
    std::string out;
};

ToolRun run(const std::string& tool, const std::string& args) {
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

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeText(const std::string& path, const std::string& text) {
    fsys::create_directories(fsys::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class MiddlewareToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t : {"archive", "soundbank", "movie"})
            ASSERT_TRUE(fsys::exists(toolPath(t))) << "build the tools first: " << toolPath(t);
        dir = fsys::temp_directory_path() / ("mwtools-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fsys::create_directories(dir);
    }
    void TearDown() override { fsys::remove_all(dir); }
    std::string at(const std::string& rel) const { return (dir / rel).string(); }
    fsys::path dir;
};

// Independent form of the content keystream, for checking the tool's pass.
void xorshift(std::vector<uint8_t>& data, uint64_t x, uint64_t y, uint64_t z, uint64_t w) {
    for (uint8_t& b : data) {
        uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        b ^= uint8_t(w & 0xFF);
    }
}

TEST_F(MiddlewareToolsTest, ArchivePacksAttributesGroupsAndEncryption) {
    writeText(at("in/ui/a.png"), std::string(300, 'a'));
    writeText(at("in/ui/b.txt"), "bee");
    writeText(at("in/root.bin"), "root");
    ToolRun r = run("archive", "pack " + at("in") + " " + at("out.cpk") +
                                   " --attr 'ui/*.png=CRI_CFATTR:PLEC1' --group 'ui/*=ui'"
                                   " --group '*.bin=misc' --encrypt CRI_CFATTR:PLEC1"
                                   " --seeds 0x12345678,2,3,4294967295");
    ASSERT_EQ(r.code, 0) << r.out;
    ar::Toc toc;
    std::string reason;
    ASSERT_TRUE(ar::readToc(at("out.cpk"), toc, reason)) << reason;
    ASSERT_EQ(toc.entries.size(), 3u);
    std::vector<uint8_t> all = readAll(at("out.cpk"));
    auto contents = [&](const ar::Entry& e) {
        return std::vector<uint8_t>(all.begin() + long(e.offset), all.begin() + long(e.offset + e.size));
    };
    const ar::Entry& root = toc.entries[0];
    const ar::Entry& png = toc.entries[1];
    const ar::Entry& txt = toc.entries[2];
    EXPECT_EQ(root.path, "root.bin");
    EXPECT_EQ(root.groups, std::vector<std::string>{"misc"});
    EXPECT_EQ(png.attribute, "CRI_CFATTR:PLEC1");
    EXPECT_EQ(png.groups, std::vector<std::string>{"ui"});
    EXPECT_EQ(txt.attribute, "");
    std::vector<uint8_t> plain(300, 'a');
    xorshift(plain, 0x12345678, 2, 3, 0xFFFFFFFF);
    EXPECT_EQ(contents(png), plain);
    EXPECT_EQ(contents(txt), (std::vector<uint8_t>{'b', 'e', 'e'}));

    ToolRun list = run("archive", "list " + at("out.cpk"));
    EXPECT_EQ(list.code, 0);
    EXPECT_NE(list.out.find("CRI_CFATTR:PLEC1 ui ui/a.png"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("3 files"), std::string::npos);
}

TEST_F(MiddlewareToolsTest, ArchiveRefusesBadArguments) {
    writeText(at("in/a"), "a");
    writeText(at("junk"), "junk");
    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {"pack " + at("in") + " " + at("o.cpk") + " --encrypt X", 2},
        {"pack " + at("in") + " " + at("o.cpk") + " --encrypt X --seeds 1,2,3", 2},
        {"pack " + at("in") + " " + at("o.cpk") + " --encrypt X --seeds 1,2,3,4 --keystream rot13", 2},
        {"pack " + at("in") + " " + at("o.cpk") + " --seeds 1,2,3,4", 2},
        {"pack " + at("in") + " " + at("o.cpk") + " --attr noequals", 2},
        {"pack " + at("nothere") + " " + at("o.cpk"), 1},
        {"list " + at("junk"), 1},
        {"frobnicate", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run("archive", c.args).code, c.code) << c.args;
    EXPECT_FALSE(fsys::exists(at("o.cpk")));
}

TEST_F(MiddlewareToolsTest, SoundbankBuildsFromADescriptionAndListsItBack) {
    writeText(at("bank.txt"), "kind cuesheet\nname preinstall\n"
                              "cue 1 00001 120000 loop category=0\n"
                              "cue 2 11001 350 category=1 release=20\n");
    ASSERT_EQ(run("soundbank", "build " + at("bank.txt") + " " + at("bank.acb")).code, 0);
    std::vector<uint8_t> bytes = readAll(at("bank.acb"));
    middleware::soundbank::Bank bank;
    std::string reason;
    ASSERT_TRUE(middleware::soundbank::decode(bytes.data(), bytes.size(), bank, reason)) << reason;
    ASSERT_EQ(bank.cues.size(), 2u);
    EXPECT_EQ(bank.cues[0].lengthMs, 120000u);
    EXPECT_TRUE(bank.cues[0].loop);
    EXPECT_EQ(bank.cues[1].category, 1);
    // The listing is itself a description of the same bank.
    ToolRun list = run("soundbank", "list " + at("bank.acb"));
    ASSERT_EQ(list.code, 0);
    writeText(at("again.txt"), list.out);
    ASSERT_EQ(run("soundbank", "build " + at("again.txt") + " " + at("again.acb")).code, 0);
    EXPECT_EQ(readAll(at("again.acb")), bytes);

    writeText(at("config.txt"), "kind config\ncategory 0 BGM\ncategory 1 SE\ncategory 2 VOICE\n");
    EXPECT_EQ(run("soundbank", "build " + at("config.txt") + " " + at("kolvex.acf")).code, 0);
    writeText(at("bad.txt"), "kind cuesheet\ncue 1 x notanumber\n");
    ToolRun bad = run("soundbank", "build " + at("bad.txt") + " " + at("bad.acb"));
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("line 2"), std::string::npos) << bad.out;
    EXPECT_FALSE(fsys::exists(at("bad.acb")));
}

TEST_F(MiddlewareToolsTest, MovieMakesHeadersAndPictures) {
    ASSERT_EQ(run("movie", "make " + at("op.usm") +
                               " --width 640 --height 360 --fps 30000/1001"
                               " --frames 900 --part 2/3")
                  .code,
              0);
    std::vector<uint8_t> bytes = readAll(at("op.usm"));
    middleware::movie::Movie m;
    std::string reason;
    ASSERT_TRUE(middleware::movie::decode(bytes.data(), bytes.size(), m, reason)) << reason;
    EXPECT_EQ(m.width, 640u);
    EXPECT_EQ(m.frameRateN, 30000u);
    EXPECT_EQ(m.frameRateD, 1001u);
    EXPECT_EQ(m.frameCount, 900u);
    EXPECT_EQ(m.partIndex, 2);
    EXPECT_EQ(m.partCount, 3);
    EXPECT_FALSE(m.hasPictures);

    ASSERT_EQ(run("movie", "make " + at("p.usm") + " --width 3 --height 2 --frames 4 --pattern").code, 0);
    bytes = readAll(at("p.usm"));
    ASSERT_TRUE(middleware::movie::decode(bytes.data(), bytes.size(), m, reason)) << reason;
    ASSERT_TRUE(m.hasPictures);
    // Frame 2, pixel (2, 1): (16, 255, 255).
    size_t px = ((2 * 2 + 1) * 3 + 2) * 3;
    EXPECT_EQ(m.pictures[px], 16);
    EXPECT_EQ(m.pictures[px + 1], 255);
    EXPECT_EQ(m.pictures[px + 2], 255);
    ToolRun info = run("movie", "info " + at("p.usm"));
    EXPECT_NE(info.out.find("size 3x2"), std::string::npos) << info.out;

    writeText(at("raw.rgb"), std::string(5, 'x'));
    EXPECT_EQ(run("movie", "make " + at("x.usm") + " --width 3 --height 2 --frames 4").code, 0);
    EXPECT_EQ(run("movie", "make " + at("y.usm") + " --width 3 --height 2").code, 2);
    EXPECT_EQ(
        run("movie", "make " + at("y.usm") + " --width 3 --height 2 --frames 1 --pictures " + at("raw.rgb"))
            .code,
        1);
    EXPECT_EQ(run("movie", "make " + at("y.usm") + " --width 3 --height 2 --frames 1 --part 4/3").code, 2);
    EXPECT_FALSE(fsys::exists(at("y.usm")));
}

} // namespace
