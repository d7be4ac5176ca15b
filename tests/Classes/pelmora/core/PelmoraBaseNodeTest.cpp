/*
 * Checks that a node makes itself the delegate of the animation manager in its user object when it
 * enters the scene, and withdraws when it leaves.
 */
#include "Classes/pelmora/core/PelmoraBaseNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/LayoutAnimationManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelmoraBaseNodeTest = EngineFixture;

struct Listening : PelmoraBaseNode {
    std::vector<std::string> ended;
    void completedAnimationSequenceNamed(const char* name) override { ended.push_back(name); }
};

TEST_F(PelmoraBaseNodeTest, IsTheTimelineDelegateOnlyOnStage) {
    auto* node = new Listening();
    node->init();
    auto* manager = engine::LayoutAnimationManager::create();
    node->setUserObject(manager);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    scene->addChild(node);
    EXPECT_EQ(manager->getDelegate(), node);
    node->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    // A node with no manager must also get through entering and leaving.
    auto* plain = new PelmoraBaseNode();
    plain->init();
    scene->addChild(plain);
    plain->removeFromParent();
    // new gave the test its own reference, which kept the node alive after removeFromParent.
    node->release();
    plain->release();
}

} // namespace
