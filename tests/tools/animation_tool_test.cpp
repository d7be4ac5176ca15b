#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The tool sits in <build>/tools/, this test in <build>/tests/.
std::string toolPath() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/animation").string();
}

struct ToolRun {
    int status;
    std::string output;
};

ToolRun run(const std::string& args) {
    std::string cmd = toolPath() + " " + args + " 2>&1";
    ToolRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class AnimationToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("animation_tool_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

} // namespace

TEST_F(AnimationToolTest, ExamplesOfEveryKindPassTheCheck) {
    ASSERT_TRUE(fs::exists(toolPath())) << toolPath();
    ToolRun made = run("example all " + dir.string());
    ASSERT_EQ(made.status, 0) << made.output;
    ToolRun checked = run("check --atlas " + file("example.atlas") + " " + file("example.json") + " " +
                          file("example.atlas") + " " + file("example_armature.json") + " " +
                          file("example.lwf") + " " + file("example.sam"));
    EXPECT_EQ(checked.status, 0) << checked.output;
    for (const char* summary :
         {"skeleton \"example\", 3 bone(s), 2 slot(s), 1 skin(s), 1 event(s), 2 animation(s): wait 1s, run "
          "0.5s",
          "atlas, 1 page(s), 2 region(s)",
          "armature \"example\", 2 bone(s), 2 movement(s) at 30 fps: walk 30 frames loop, jump 15 frames",
          "vector animation, 20 frames at 30 fps (0.666667s), 1 label(s), 1 object(s)",
          "sprite animation, 4 frames at 30 fps, 2 section(s): open 0-1, close 2-3"})
        EXPECT_NE(checked.output.find(summary), std::string::npos) << summary << "\n" << checked.output;
    EXPECT_EQ(checked.output.find("warning"), std::string::npos) << checked.output;
}

TEST_F(AnimationToolTest, BrokenFilesFailWithTheirReason) {
    std::ofstream(file("bad.json"))
        << R"({"format": "pelmora-skeleton", "version": 1, "bones": [{"name": "a", "parent": "z"}]})";
    std::ofstream(file("bad.atlas")) << "# atlas 1\nregion a 0 0 1 1\n";
    std::ofstream(file("other.json")) << R"({"hello": 1})";
    ToolRun r = run("check " + file("bad.json") + " " + file("bad.atlas") + " " + file("other.json") + " " +
                    file("none.json"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("bad.json: error: bone \"a\": parent \"z\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("bad.atlas: error: line 2: region before any page"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("other.json: error: not an animation file"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("none.json: error: cannot be read"), std::string::npos) << r.output;
}

TEST_F(AnimationToolTest, MissingRegionsAreWarnedWithAnAtlas) {
    ASSERT_EQ(run("example skeleton " + dir.string()).status, 0);
    std::ofstream(file("small.atlas")) << "# atlas 1\npage s.png 64 64\nregion body 0 0 40 60\n";
    ToolRun r = run("check --atlas " + file("small.atlas") + " " + file("example.json"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("warning: attachment \"head\": region \"head\" is not in the atlas"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(run("example cartoon " + dir.string()).status, 2);
    EXPECT_EQ(run("").status, 2);
}

TEST_F(AnimationToolTest, TheTestFixturesPassTheCheck) {
    const char* root = std::getenv("PELMORA_SOURCE_DIR");
    fs::path base = fs::path(root ? root : fs::current_path().string()) / "tests/fixtures/engine/anim";
    std::string files;
    for (const char* f : {"skeleton/figure.json", "skeleton/anim.json", "skeleton/figure.atlas",
                          "skeleton/clothes.atlas", "skeleton/accessory.atlas", "armature/hero.json",
                          "vector/golddrop.lwf", "vector/twinkle.lwf", "sprite/hit.sam"})
        files += " " + (base / f).string();
    ToolRun r = run("check --atlas " + (base / "skeleton/figure.atlas").string() + files);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("warning"), std::string::npos) << r.output;
}
