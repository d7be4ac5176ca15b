#pragma once
// A running scene on a fresh director (window 320x480, 1/30 s frames) for the touch
// widgets, and drag helpers that inject fingers through the input layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        input::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop();
    }
    void TearDown() override {
        input::reset();
        shutdownEngine();
    }
    static void frames(int n) { Director::getInstance()->stepFrames(n); }

    // One finger: down at (x, y), then through each point, then up at the last one.
    static void swipe(int id, Vec2 from, const std::vector<Vec2>& through) {
        input::touchBegan(id, from.x, from.y);
        Vec2 last = from;
        for (const Vec2& p : through) {
            input::touchMoved(id, p.x, p.y);
            last = p;
        }
        input::touchEnded(id, last.x, last.y);
    }

    static std::string dump(const Node* node) { return dumpSceneText(node); }

    Scene* scene = nullptr;
};

} // namespace engine::testing
