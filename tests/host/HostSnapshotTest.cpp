#include "host/src/HostSnapshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/renderer/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {

std::filesystem::path scratch() {
    return std::filesystem::temp_directory_path() / ("pelmora-snapshot-" + std::to_string(::getpid()));
}

engine::Scene* screen(const engine::Color4B& colour) {
    engine::Scene* s = engine::Scene::create();
    s->addChild(engine::LayerColor::create(colour));
    return s;
}

} // namespace

// One picture per screen once it has settled (never of a transition), named by frame,
// and one of the last frame; each is a picture of the view's frame size.
TEST(HostSnapshotTest, OnePicturePerSettledScreenAndTheLastFrame) {
    const auto dir = scratch();
    std::filesystem::remove_all(dir);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("snapshot");
    view->setFrameSize(36, 64);
    view->setDesignResolutionSize(36, 64, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    host::HostSnapshot snapshot(dir.string());
    ASSERT_TRUE(snapshot.start());

    director->runWithScene(screen(engine::Color4B(255, 0, 0, 255)));
    long frame = 0;
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            director->mainLoop();
            snapshot.afterFrame(++frame);
        }
    };
    run(3);
    director->replaceScene(engine::TransitionFade::create(0.2f, screen(engine::Color4B(0, 0, 255, 255))));
    run(12);
    snapshot.finish(frame);

    EXPECT_EQ(snapshot.written(), 3);
    EXPECT_TRUE(std::filesystem::exists(dir / "frame-00001.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "last-frame-00015.png"));
    std::size_t screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("frame-")) ++screens;
    EXPECT_EQ(screens, 2u); // the fade itself is not a screen
    engine::Image last;
    ASSERT_TRUE(last.initWithImageFile((dir / "last-frame-00015.png").string()));
    EXPECT_EQ(last.getWidth(), 36);
    EXPECT_EQ(last.getHeight(), 64);
    EXPECT_EQ(last.getData()[2], 255); // the blue screen
    engine::shutdownEngine();
    std::filesystem::remove_all(dir);
}
