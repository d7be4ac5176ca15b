// The archive tool packs folders into archives the file system reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "middleware/fs/ArchiveFormat.h"
#include "tests/tools/ToolTestSupport.h"

namespace fsys = std::filesystem;
namespace ar = middleware::archive;

namespace tooltest {
namespace {

class ArchiveToolTest : public ToolTest {
protected:
    ArchiveToolTest() : ToolTest("archive") {}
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

TEST_F(ArchiveToolTest, PacksAttributesGroupsAndEncryption) {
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

TEST_F(ArchiveToolTest, RefusesBadArguments) {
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

} // namespace
} // namespace tooltest
