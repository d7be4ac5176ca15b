#include "host/src/HostSnapshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/actions/ActionInterval.h"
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
    EXPECT_TRUE(std::filesystem::exists(dir / "frame-00002.png")); // still at once
    EXPECT_TRUE(std::filesystem::exists(dir / "last-frame-00015.png"));
    std::size_t screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("frame-") && entry.path().extension() == ".png")
            ++screens;
    EXPECT_EQ(screens, 2u); // the fade itself is not a screen
    engine::Image last;
    ASSERT_TRUE(last.initWithImageFile((dir / "last-frame-00015.png").string()));
    EXPECT_EQ(last.getWidth(), 36);
    EXPECT_EQ(last.getHeight(), 64);
    EXPECT_EQ(last.getData()[2], 255); // the blue screen
    engine::shutdownEngine();
    std::filesystem::remove_all(dir);
}

// The contact sheet of a two-screen walk: the page lists both pictures in order with the
// requests each screen was up for (one sent during the fade belongs to the screen coming
// in), and the sheet shows each screen's picture small in its cell.
TEST(HostSnapshotTest, ContactSheetOfATwoScreenWalk) {
    const auto dir = scratch();
    std::filesystem::remove_all(dir);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("snapshot");
    view->setFrameSize(108, 192);
    view->setDesignResolutionSize(108, 192, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    host::HostSnapshot snapshot(dir.string());
    ASSERT_TRUE(snapshot.start());

    director->runWithScene(screen(engine::Color4B(255, 0, 0, 255)));
    long frame = 0;
    auto run = [&](int n, const char* request) {
        for (int i = 0; i < n; ++i) {
            director->mainLoop();
            snapshot.afterFrame(++frame);
            if (request && i == n - 1) snapshot.noteRequest(request);
        }
    };
    run(2, "POST top");
    director->replaceScene(engine::TransitionFade::create(0.2f, screen(engine::Color4B(0, 0, 255, 255))));
    run(3, "POST quest/<start>&go");
    run(10, nullptr);
    run(1, "GET /cdn/m/road_c.txt");
    snapshot.finish(frame);

    const auto& screens = snapshot.sheet().screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].picture, "frame-00002.png");
    EXPECT_EQ(screens[0].requests, std::vector<std::string>{"POST top"});
    EXPECT_GT(screens[1].frame, 5);
    EXPECT_EQ(screens[1].requests,
              (std::vector<std::string>{"POST quest/<start>&go", "GET /cdn/m/road_c.txt"}));

    std::ifstream in(dir / "index.html");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto first = page.find("src=\"frame-00002.png\"");
    const auto second = page.find("src=\"" + screens[1].picture + "\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(page.find("<li>POST top</li>", first), std::string::npos);
    EXPECT_GT(page.find("<li>POST top</li>", first), first);
    EXPECT_LT(page.find("<li>POST top</li>"), second);
    EXPECT_GT(page.find("POST quest/&lt;start&gt;&amp;go"), second); // escaped, under the second

    engine::Image sheet;
    ASSERT_TRUE(sheet.initWithImageFile((dir / "sheet.png").string()));
    ASSERT_GE(sheet.getWidth(), 2 * host::ContactSheet::kThumbWidth);
    ASSERT_GT(sheet.getHeight(), host::ContactSheet::kThumbHeight);
    auto pixel = [&](int x, int y) {
        const unsigned char* p = &sheet.getData()[(static_cast<std::size_t>(y) * sheet.getWidth() + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The middle of each thumbnail: red, then blue beside it.
    const int mid = host::ContactSheet::kThumbHeight / 2;
    const int cell = sheet.getWidth() / 2;
    EXPECT_EQ(pixel(cell / 2, mid), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(cell + cell / 2, mid), (std::array<int, 3>{0, 0, 255}));
    engine::shutdownEngine();
    std::filesystem::remove_all(dir);
}

// A screen that hands over to the next on its first settled frame is not pictured; the one
// that stays is, with its shown labels listed beside it (a hidden one is left out).
TEST(HostSnapshotTest, APassingScreenIsNotPicturedAndAShownOneListsItsLabels) {
    const auto dir = scratch();
    std::filesystem::remove_all(dir);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("snapshot");
    view->setFrameSize(36, 64);
    view->setDesignResolutionSize(36, 64, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    host::HostSnapshot snapshot(dir.string());
    ASSERT_TRUE(snapshot.start());

    director->runWithScene(screen(engine::Color4B(0, 0, 0, 255)));
    director->mainLoop();
    snapshot.afterFrame(1);
    engine::Scene* shown = screen(engine::Color4B(0, 0, 255, 255));
    engine::Label* label = engine::Label::createWithSystemFont("Hello", "", 10);
    label->setName("txt_hello");
    label->setPosition(engine::Vec2(10, 20));
    shown->addChild(label);
    engine::Label* hidden = engine::Label::createWithSystemFont("Hidden", "", 10);
    hidden->setVisible(false);
    shown->addChild(hidden);
    director->replaceScene(shown); // the black one passes straight on
    for (long frame = 2; frame <= 4; ++frame) {
        director->mainLoop();
        snapshot.afterFrame(frame);
    }
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        pictures.push_back(entry.path().filename().string());
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"frame-00003.labels", "frame-00003.png"}));
    std::ifstream in(dir / "frame-00003.labels");
    const std::string labels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(labels.find("/txt_hello\tHello\n"), std::string::npos);
    EXPECT_EQ(labels.find("Hidden"), std::string::npos);
    engine::shutdownEngine();
    std::filesystem::remove_all(dir);
}

// A screen is pictured as soon as nothing on it moves (a label sliding in is at its place),
// and not again after; a colour layer over the whole window is listed as a shade after
// what it covers, a smaller one is not.
TEST(HostSnapshotTest, AScreenIsPicturedOnceItsOpeningHasPlayedWithTheShadesOverIt) {
    const auto dir = scratch();
    std::filesystem::remove_all(dir);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("snapshot");
    view->setFrameSize(36, 64);
    view->setDesignResolutionSize(36, 64, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    host::HostSnapshot snapshot(dir.string(), false);
    ASSERT_TRUE(snapshot.start());

    engine::Scene* shown = screen(engine::Color4B(0, 0, 255, 255));
    engine::Label* label = engine::Label::createWithSystemFont("Hello", "", 10);
    label->setName("txt_hello");
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(0, 60));
    label->runAction(engine::MoveTo::create(0.5f, engine::Vec2(0, 20)));
    const long slide = std::lround(0.5 / director->getAnimationInterval()); // frames
    shown->addChild(label);
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    shade->setName("background");
    shown->addChild(shade, 5);
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 36, 10);
    panel->setName("panel");
    shown->addChild(panel, 6);
    director->runWithScene(shown);
    auto listed = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    };
    long frame = 0;
    for (; frame < slide - 2; ++frame) {
        director->mainLoop();
        snapshot.afterFrame(frame + 1);
    }
    EXPECT_TRUE(listed().empty()); // still sliding in
    for (; frame < slide + 10; ++frame) {
        director->mainLoop();
        snapshot.afterFrame(frame + 1);
    }
    label->setPosition(engine::Vec2(0, 40)); // after the picture: not pictured again
    for (int i = 0; i < 10; ++i) {
        director->mainLoop();
        snapshot.afterFrame(++frame);
    }
    snapshot.finish(frame);
    const std::vector<std::string> names = listed();
    ASSERT_EQ(names.size(), 1u);
    const int pictured = std::stoi(names[0].substr(6, 5));
    EXPECT_GE(pictured, slide - 1);
    EXPECT_LT(pictured, slide + 4);
    std::ifstream in(dir / names[0]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 6), "shade\t") << lines[0]; // the screen's own backdrop, under all
    EXPECT_EQ(lines[1].substr(0, 9), "0.0\t20.0\t") << lines[1];
    EXPECT_NE(lines[1].find("/txt_hello\tHello"), std::string::npos);
    EXPECT_EQ(lines[2].substr(0, 6), "shade\t") << lines[2];
    EXPECT_NE(lines[2].find("/background"), std::string::npos);
    engine::shutdownEngine();
    std::filesystem::remove_all(dir);
}
