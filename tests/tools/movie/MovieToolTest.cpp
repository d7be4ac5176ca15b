// The movie tool makes movie files with headers and test pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "middleware/movie/MovieFormat.h"
#include "tests/tools/ToolTestSupport.h"

namespace fsys = std::filesystem;

namespace tooltest {
namespace {

class MovieToolTest : public ToolTest {
protected:
    MovieToolTest() : ToolTest("movie") {}
};

TEST_F(MovieToolTest, MakesHeadersAndPictures) {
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
} // namespace tooltest
