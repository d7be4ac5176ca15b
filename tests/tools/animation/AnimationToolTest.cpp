// The animation tool's examples and checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/ToolTestSupport.h"

namespace fs = std::filesystem;

namespace tooltest {
namespace {

class AnimationToolTest : public ToolTest {
protected:
    AnimationToolTest() : ToolTest("animation") {}
    static ToolRun run(const std::string& args) { return tooltest::run("animation", args); }
};

} // namespace

TEST_F(AnimationToolTest, ExamplesOfEveryKindPassTheCheck) {
    ToolRun made = run("example all " + dir());
    ASSERT_EQ(made.code, 0) << made.out;
    ToolRun checked =
        run("check --atlas " + at("example.atlas") + " " + at("example.json") + " " + at("example.atlas") +
            " " + at("example_armature.json") + " " + at("example.lwf") + " " + at("example.sam"));
    EXPECT_EQ(checked.code, 0) << checked.out;
    for (const char* summary :
         {"skeleton \"example\", 3 bone(s), 2 slot(s), 1 skin(s), 1 event(s), 2 animation(s): wait 1s, run "
          "0.5s",
          "atlas, 1 page(s), 2 region(s)",
          "armature \"example\", 2 bone(s), 2 movement(s) at 30 fps: walk 30 frames loop, jump 15 frames",
          "vector animation, 20 frames at 30 fps (0.666667s), 1 label(s), 1 object(s)",
          "sprite animation, 4 frames at 30 fps, 2 section(s): open 0-1, close 2-3"})
        EXPECT_NE(checked.out.find(summary), std::string::npos) << summary << "\n" << checked.out;
    EXPECT_EQ(checked.out.find("warning"), std::string::npos) << checked.out;
}

TEST_F(AnimationToolTest, BrokenFilesFailWithTheirReason) {
    std::ofstream(at("bad.json"))
        << R"({"format": "pelmora-skeleton", "version": 1, "bones": [{"name": "a", "parent": "z"}]})";
    std::ofstream(at("bad.atlas")) << "# atlas 1\nregion a 0 0 1 1\n";
    std::ofstream(at("other.json")) << R"({"hello": 1})";
    ToolRun r = run("check " + at("bad.json") + " " + at("bad.atlas") + " " + at("other.json") + " " +
                    at("none.json"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("bad.json: error: bone \"a\": parent \"z\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bad.atlas: error: line 2: region before any page"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("other.json: error: not an animation file"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("none.json: error: cannot be read"), std::string::npos) << r.out;
}

TEST_F(AnimationToolTest, MissingRegionsAreWarnedWithAnAtlas) {
    ASSERT_EQ(run("example skeleton " + dir()).code, 0);
    std::ofstream(at("small.atlas")) << "# atlas 1\npage s.png 64 64\nregion body 0 0 40 60\n";
    ToolRun r = run("check --atlas " + at("small.atlas") + " " + at("example.json"));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("warning: attachment \"head\": region \"head\" is not in the atlas"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(run("example cartoon " + dir()).code, 2);
    EXPECT_EQ(run("").code, 2);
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
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
}

} // namespace tooltest
