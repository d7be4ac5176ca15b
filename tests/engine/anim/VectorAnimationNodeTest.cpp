/*
 * Runs vector movies in a scene and records the frame on which each handler is called. One movie
 * plays through and ends, the other loops, and together they fix when labels are raised and that
 * the end is reported only for the first. A last test checks that a missing file gives no node and
 * that the parser explains each document it refuses.
 */
#include "engine/anim/VectorAnimationNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneDump.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;

class VectorAnimationTest : public AnimFixture {};

TEST_F(VectorAnimationTest, RunsFromCreationAndRaisesLabelsThenDoneOnce) {
    // frame() counts from here, so "10:sparkle" below means the tenth step after creation.
    markFrameZero();
    auto* node = VectorAnimationNode::create(fixture("vector/golddrop.lwf"));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(VectorAnimationNode::isVectorAnimationNode(node));
    EXPECT_FALSE(VectorAnimationNode::isVectorAnimationNode(scene));
    EXPECT_EQ(node->getContentSize(), Size(80, 80));
    std::vector<std::string> got;
    // Removing the node inside its own event is a case the player must bear: it is still raising
    // "done" when the node leaves the scene. The empty scene at the end shows that the removal
    // took effect.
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
    ASSERT_TRUE(node->getObjectState("coin", &x, &y, &alpha));
    EXPECT_FLOAT_EQ(y, 30.f);
    // Runs to step 40, twice the movie's length, so a second "done" would show up in the list.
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
    // Counts the calls, which must stay at 0 since a looping movie has no end. The handle is kept
    // to remove this handler alone.
    int handle = node->addEventHandler("done", [&](VectorAnimationNode*, const std::string&) { ++done; });
    frames(46);
    // Frame 0 on the first step, then every 0.5 s (30 frames at 60 per second).
    EXPECT_EQ(starts, (std::vector<int>{1, 15, 30, 45}));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(node->isFinished());
    node->removeEventHandler(handle);
    EXPECT_EQ(node->getEventHandlerCount(), 1u);
}

TEST_F(VectorAnimationTest, BadFilesGiveNoNode) {
    EXPECT_EQ(VectorAnimationNode::create(fixture("vector/none.lwf")), nullptr);
    // The error is only a fragment to look for, so the rest of the wording may change. Frame
    // numbers start at 0, which puts a label on frame 5 of 5 outside the movie.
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
