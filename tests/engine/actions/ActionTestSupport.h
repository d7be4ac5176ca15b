#pragma once
// A running scene with one node on it, frames stepped by hand.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

class ActionSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director* d = Director::getInstance();
        scene = Scene::create();
        d->runWithScene(scene);
        d->mainLoop(); // the scene starts running inside the first frame
        node = Node::create();
        node->setPosition(10.f, 20.f);
        scene->addChild(node);
    }
    void TearDown() override { Director::destroyInstance(); }

    static void frames(int n) { Director::getInstance()->stepFrames(n); }
    std::size_t running() const { return node->getNumberOfRunningActions(); }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

} // namespace engine::testing
