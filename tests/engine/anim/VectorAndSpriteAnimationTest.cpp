/*
 * Steps vector movies and sprite sections through a scene and checks on which frame their events
 * arrive. Vector nodes run as soon as they are created and report to handlers added by label name,
 * while sprite nodes wait for playSection() and report to one listener. In both halves a run that
 * ends reports it once, and a looping run repeats its events without an end. The parsers are also
 * given bad input directly, to check that the error text points at the cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SpriteAnimationNode.h"
#include "engine/anim/VectorAnimationNode.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;

class VectorAnimationTest : public AnimFixture {};

TEST_F(VectorAnimationTest, RunsFromCreationAndRaisesLabelsThenDoneOnce) {
    // Sets the zero that frame() counts from. No step lies between this and the node's creation,
    // so the logged numbers are also the movie's age in steps.
    markFrameZero();
    auto* node = VectorAnimationNode::create(fixture("vector/golddrop.lwf"));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(VectorAnimationNode::isVectorAnimationNode(node));
    EXPECT_FALSE(VectorAnimationNode::isVectorAnimationNode(scene));
    EXPECT_EQ(node->getContentSize(), Size(80, 80));
    std::vector<std::string> got;
    // "done" is raised by the player itself at the end of the movie, not by a label in the file.
    // This handler takes the node out of the scene while its event is still being raised, so the
    // dispatch has to survive that.
    node->addEventHandler("done", [&](VectorAnimationNode* n, const std::string& e) {
        got.push_back(std::to_string(frame()) + ":" + e);
        n->removeFromParent(); // as the gold drop does
    });
    node->addEventHandler("sparkle", [&](VectorAnimationNode*, const std::string& e) {
        got.push_back(std::to_string(frame()) + ":" + e);
    });
    scene->addChild(node);
    frames(10);
    float x = 0, y = 0, alpha = 0;
    // Read at step 10, while the movie still runs; after "done" at step 20 the node has left its
    // parent and is not touched again.
    ASSERT_TRUE(node->getObjectState("coin", &x, &y, &alpha));
    EXPECT_FLOAT_EQ(y, 30.f);
    frames(30);
    EXPECT_EQ(got, (std::vector<std::string>{"10:sparkle", "20:done"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(VectorAnimationTest, LoopingMoviesRaiseLabelsEveryLoopAndNeverFinish) {
    markFrameZero();
    auto* node = VectorAnimationNode::create(fixture("vector/twinkle.lwf"));
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    std::vector<int> starts;
    int done = 0;
    node->addEventHandler("start",
                          [&](VectorAnimationNode*, const std::string&) { starts.push_back(frame()); });
    int handle = node->addEventHandler("done", [&](VectorAnimationNode*, const std::string&) { ++done; });
    // One step beyond the third wrap at 45; the next start would come at 60, so exactly four are
    // expected.
    frames(46);
    // Frame 0 on the first step, then every 0.5 s (30 frames at 60 per second).
    EXPECT_EQ(starts, (std::vector<int>{1, 15, 30, 45}));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(node->isFinished());
    node->removeEventHandler(handle);
    // Two handlers were added and one was removed by its handle, so the one for "start" remains.
    EXPECT_EQ(node->getEventHandlerCount(), 1u);
}

TEST_F(VectorAnimationTest, BadFilesGiveNoNode) {
    EXPECT_EQ(VectorAnimationNode::create(fixture("vector/none.lwf")), nullptr);
    // Pairs a broken document with a piece of the message it must give. In order: no frame count,
    // a label using the reserved name "done", a label on frame 5 of a movie whose frames are 0 to
    // 4, and a key with two numbers instead of four.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"format": "pelmora-vector-animation", "version": 1})", "frames"},
        {R"({"format": "pelmora-vector-animation", "version": 1, "frames": 5, "labels": [{"name": "done", "frame": 1}]})",
         "raised by the player"},
        {R"({"format": "pelmora-vector-animation", "version": 1, "frames": 5, "labels": [{"name": "x", "frame": 5}]})",
         "outside"},
        {R"({"format": "pelmora-vector-animation", "version": 1, "frames": 5, "objects": [{"name": "o", "keys": [[0, 1]]}]})",
         "[frame, x, y, alpha]"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseVectorAnimation(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
}

namespace {
// Turns each callback into a line of text, so that ids, sections and order are compared in one go.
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
    // The package cache outlives the nodes and the scene, so it is emptied between tests.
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
    // No section has been chosen yet, which reads as -1 rather than as frame 0.
    EXPECT_EQ(node->getCurrentFrame(), -1);
    ASSERT_TRUE(node->playSection("close"));
    node->registerTimeEvent("close", 0.4f, 7);
    node->registerTimeEvent("open", 0.0f, 8);
    frames(1);
    // The section starts at frame 5 and the first step already moves it on by one.
    EXPECT_EQ(node->getCurrentFrame(), 6);
    frames(3);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"time 0 close 7"}));
    frames(1); // 5 frames at 30 per second
    EXPECT_EQ(rec.log, (std::vector<std::string>{"time 0 close 7", "end 0 close"}));
    EXPECT_EQ(node->getCurrentSprites(), (std::vector<std::string>{"hit_009.png", "spark.png"}));
    // A second of further steps must add nothing: the end is reported once and the last frame, 9,
    // stays on show.
    frames(30);
    EXPECT_EQ(rec.log.size(), 2u);
    EXPECT_FALSE(node->isPlaying());
    EXPECT_NE(dumpSceneText(scene).find("section=close frame=9 ended=true"), std::string::npos);
    // An unknown section name is answered with false.
    EXPECT_FALSE(node->playSection("missing"));
}

TEST_F(SpriteAnimationTest, LoopingSectionReportsTimeEventsEveryLoopButNoEnd) {
    Recorder rec(this);
    auto* node = SpriteAnimationNode::create(fixture("sprite/hit.sam"), 3, &rec);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    node->registerTimeEvent("open", 0.0f, 1);
    // The second argument makes the section loop; without it the section would play once and
    // report an end.
    node->playSection("open", true);
    frames(11);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"time 3 open 1", "time 3 open 1", "time 3 open 1"}));
    // Without a listener the section goes on looping, so the next wraps meet an event with nobody
    // to tell.
    node->setListener(nullptr);
    frames(10);
}

TEST_F(SpriteAnimationTest, PackageLoadsUnloadsAndChecksFiles) {
    std::string file = fixture("sprite/hit.sam");
    EXPECT_TRUE(SpriteAnimationNode::isFileExist(file));
    EXPECT_FALSE(SpriteAnimationNode::isFileExist(fixture("sprite/none.sam")));
    EXPECT_TRUE(SpriteAnimationNode::loadAnimFile(file));
    EXPECT_TRUE(SpriteAnimationNode::isAnimFileLoaded(file));
    // Unloading undoes the load above, and the query must show it at once, without a step.
    SpriteAnimationNode::unloadAnimFile(file);
    EXPECT_FALSE(SpriteAnimationNode::isAnimFileLoaded(file));
    EXPECT_FALSE(SpriteAnimationNode::loadAnimFile(fixture("sprite/none.sam")));
    EXPECT_EQ(SpriteAnimationNode::create(fixture("sprite/none.sam"), 0, nullptr), nullptr);
    std::string error;
    // The range includes its last index, so from 0 to 1 needs two frames and the document has one.
    EXPECT_FALSE(parseSpriteAnimation(
        R"({"format": "pelmora-sprite-animation", "version": 1, "frames": [["a"]], "sections": [{"name": "s", "from": 0, "to": 1}]})",
        &error));
    EXPECT_NE(error.find("section \"s\""), std::string::npos) << error;
}
