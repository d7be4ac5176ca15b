#pragma once
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

// Gives the director a 640x1136 window showing a 320x568 design area and runs a fresh
// scene, which it returns.
inline engine::Scene* startTestScene() {
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("test");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(); // the scene switch happens inside a frame
    return scene;
}

// A director with a 320x568 design area and a running scene; torn down after each test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { scene = startTestScene(); }
    void TearDown() override { engine::shutdownEngine(); }

    void frames(int n) { engine::Director::getInstance()->stepFrames(n); }

    engine::Scene* scene = nullptr;
};
