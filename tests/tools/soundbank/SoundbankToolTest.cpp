// The soundbank tool builds banks from text descriptions and lists them back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "middleware/sound/SoundBankFormat.h"
#include "tests/tools/ToolTestSupport.h"

namespace fsys = std::filesystem;

namespace tooltest {
namespace {

class SoundbankToolTest : public ToolTest {
protected:
    SoundbankToolTest() : ToolTest("soundbank") {}
};

TEST_F(SoundbankToolTest, BuildsFromADescriptionAndListsItBack) {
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

} // namespace
} // namespace tooltest
