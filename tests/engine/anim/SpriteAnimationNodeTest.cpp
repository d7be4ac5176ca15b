/*
 * Plays sections of a .sam fixture and checks, step by step, what the listener hears. The playing
 * tests add their node to the scene before stepping, then compare the whole log with the reports
 * expected so far, so an early, late or repeated report fails. The package test needs no scene: it
 * follows a file through loading and unloading, then feeds the parser a bad section.
 */
#include "engine/anim/SpriteAnimationNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneDump.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;

namespace {
// Both kinds of callback go into one list as text, so a single comparison also checks their order.
struct Recorder : SpriteAnimationListener {
    explicit Recorder(const AnimFixture* f) : fixture(f) {}
    void onAnimSectionEnd(int id, const std::string& section) override {
        log.push_back("end " + std::to_string(id) + " " + section);
    }
    void onTimeEvent(int id, const std::string& section, int eventId) override {
        log.push_back("time " + std::to_string(id) + " " + section + " " + std::to_string(eventId));
    }
    const AnimFixture* fixture;
    std::vector<std::string> log;
};

class SpriteAnimationTest : public AnimFixture {
protected:
    // Loaded packages are kept in static state, so they are dropped here to keep one test's files
    // out of the next.
    void TearDown() override {
        SpriteAnimationNode::purgeCache();
        AnimFixture::TearDown();
    }
};
} // namespace

TEST_F(SpriteAnimationTest, SectionPlayedOnceEndsAfterItsFrames) {
    Recorder rec(this);
    auto* node = SpriteAnimationNode::create(fixture("sprite/hit.sam"), 0, &rec);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    EXPECT_EQ(node->getCurrentFrame(), -1);
    ASSERT_TRUE(node->playSection("close"));
    // The position is a fraction of the section, not seconds: 0.4 of 5 frames is 2 frames in,
    // while 0.4 s would be 12 frames, past the end.
    node->registerTimeEvent("close", 0.4f, 7);
    // Tied to a section that is not playing, so id 8 must stay out of the log.
    node->registerTimeEvent("open", 0.0f, 8);
    frames(1);
    EXPECT_EQ(node->getCurrentFrame(), 6);
    frames(3);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"time 0 close 7"}));
    frames(1); // 5 frames at 30 per second
    EXPECT_EQ(rec.log, (std::vector<std::string>{"time 0 close 7", "end 0 close"}));
    EXPECT_EQ(node->getCurrentSprites(), (std::vector<std::string>{"hit_009.png", "spark.png"}));
    frames(30);
    EXPECT_EQ(rec.log.size(), 2u);
    EXPECT_FALSE(node->isPlaying());
    EXPECT_NE(dumpSceneText(scene).find("section=close frame=9 ended=true"), std::string::npos);
    EXPECT_FALSE(node->playSection("missing"));
}

TEST_F(SpriteAnimationTest, LoopingSectionReportsTimeEventsEveryLoopButNoEnd) {
    Recorder rec(this);
    auto* node = SpriteAnimationNode::create(fixture("sprite/hit.sam"), 3, &rec);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    node->registerTimeEvent("open", 0.0f, 1);
    node->playSection("open", true);
    // Three reports in 11 steps: one at the start and one for each of two wraps.
    frames(11);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"time 3 open 1", "time 3 open 1", "time 3 open 1"}));
    node->setListener(nullptr);
    frames(10);
}

TEST_F(SpriteAnimationTest, PackageLoadsUnloadsAndChecksFiles) {
    std::string file = fixture("sprite/hit.sam");
    EXPECT_TRUE(SpriteAnimationNode::isFileExist(file));
    EXPECT_FALSE(SpriteAnimationNode::isFileExist(fixture("sprite/none.sam")));
    EXPECT_TRUE(SpriteAnimationNode::loadAnimFile(file));
    EXPECT_TRUE(SpriteAnimationNode::isAnimFileLoaded(file));
    SpriteAnimationNode::unloadAnimFile(file);
    EXPECT_FALSE(SpriteAnimationNode::isAnimFileLoaded(file));
    EXPECT_FALSE(SpriteAnimationNode::loadAnimFile(fixture("sprite/none.sam")));
    EXPECT_EQ(SpriteAnimationNode::create(fixture("sprite/none.sam"), 0, nullptr), nullptr);
    std::string error;
    // With one frame the only valid index is 0, so a section reaching 1 is refused and named in
    // the error.
    EXPECT_FALSE(parseSpriteAnimation(
        R"({"format": "pelmora-sprite-animation", "version": 1, "frames": [["a"]], "sections": [{"name": "s", "from": 0, "to": 1}]})",
        &error));
    EXPECT_NE(error.find("section \"s\""), std::string::npos) << error;
}
