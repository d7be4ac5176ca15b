// The story movie node: the picture fitted to the window and turned, the loading
// display by style and orientation, and taps that skip only while the finger stays.
#include <cmath>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/core/PelmoraMoviePlayer.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/common/PelmoraMovieNode.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "middleware/inspect/Clock.h"
#include "tests/engine/2d/WidgetFixture.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Each test runs against a fresh scene. The node pointer is borrowed: create gives it no owner
// here, the scene holds it once addNode has put it there, and TearDown takes it off stage before
// the engine goes down.
class MovieNodeTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        PlatformUtils::resetForTests();
        scene = startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Two places are searched: the test's own root, for files a test writes, and the stored
        // layouts under the source directory. Without PELMORA_SOURCE_DIR that directory is the
        // current one, so the tests must then be started from the top of the source tree.
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/", std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("LoadingProgressBar",
                                                                     LoadingProgressBarLoader::loader());
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "PelmoraLoadingConnect", BaseNodeLoader<PelmoraLoadingConnect>::loader());
    }
    void TearDown() override {
        // The pointer stays null when a test ends before addNode. The node has to leave the scene
        // while the engine still exists, and the loader library goes last so that the next SetUp
        // registers its three loaders in a new one.
        if (node) node->removeFromParent();
        engine::shutdownEngine();
        engine::NodeLoaderLibrary::destroyInstance();
        PlatformUtils::resetForTests();
        FileLayerTest::TearDown();
    }
    // Runs one frame at a time and moves the manual clock by 0.05 after each, so frames and clock
    // advance together. Six steps move the clock by 0.3.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->stepFrames(1);
            clock.advance(0.05);
        }
    }
    PelmoraMovieNode* addNode() {
        node = PelmoraMovieNode::create();
        scene->addChild(node);
        return node;
    }

    middleware::ManualClock clock;
    engine::Scene* scene = nullptr;
    PelmoraMovieNode* node = nullptr;
};

TEST_F(MovieNodeTest, ThePictureFitsTheWindowAndTurns) {
    const std::string movie = PelmoraDownloader::getCachePath() + "m.usm"; // already here: no fetch
    std::filesystem::create_directories(PelmoraDownloader::getCachePath());
    ASSERT_TRUE(fltest::makeMovie(movie, 8, 4, 10, 6));

    addNode();
    EXPECT_FLOAT_EQ(1.f, node->getMovieSpriteScale(0)); // no picture yet
    int completed = 0;
    node->onCompletion = [&] { ++completed; };
    node->addFile("m.usm");
    node->start();
    // The picture arrives some frames after start. The limit of 200 steps makes a movie that never
    // shows a picture fail at the check below instead of looping for ever.
    for (int i = 0; i < 200 && !node->getMovieSprite(); ++i)
        step(1);
    engine::Sprite* picture = node->getMovieSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(100, picture->getLocalZOrder());
    // The window is 320 by 568, so this is its centre.
    EXPECT_EQ(engine::Vec2(160, 284), picture->getPosition());
    EXPECT_FLOAT_EQ(40.f, picture->getScale());          // min(320 / 8, 568 / 4)
    // The scale for an orientation can be asked for before the node is turned. On its side the 8
    // by 4 picture has 568 along its width and 320 along its height: 71 against 80, and the
    // smaller one keeps all of it in view.
    EXPECT_FLOAT_EQ(71.f, node->getMovieSpriteScale(1)); // min(568 / 8, 320 / 4)

    node->setScreenOrientation(1);
    step(6);
    // The sprite pointer was taken before the turn, so these checks hold only if the node turns
    // and rescales the picture it already shows rather than making another.
    EXPECT_FLOAT_EQ(90.f, picture->getRotation());
    EXPECT_FLOAT_EQ(71.f, picture->getScale());

    for (int i = 0; i < 400 && !completed; ++i)
        step(1);
    EXPECT_EQ(1, completed);
}

TEST_F(MovieNodeTest, LoadingDisplayByStyleAndOrientation) {
    std::filesystem::create_directories(path("images/ui"));
    // The icon's image has to exist before createLoading runs, because the progress style is
    // expected to give a real icon sprite below.
    widgets_test::writePng(path("images/ui/ico_00052.png"), 4, 4, [](int, int) {
        return widgets_test::Rgba{255, 255, 255, 255};
    });
    addNode();
    node->createLoading(); // style 0: nothing
    node->setLoadingVisible(true);
    EXPECT_EQ(nullptr, testsupport::TestAccess::progressBarOf(*node));
    EXPECT_EQ(nullptr, testsupport::TestAccess::downloadIconOf(*node));

    node->setLoadingStyle(PelmoraMovieNode::LOADING_PROGRESS);
    node->createLoading();
    LoadingProgressBar* bar = testsupport::TestAccess::progressBarOf(*node);
    engine::Sprite* icon = testsupport::TestAccess::downloadIconOf(*node);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(101, bar->getLocalZOrder());
    // Places for the four quarter turns in the 320 by 568 window. Case 1 comes from case 0 as (y,
    // 320 - x): the bar at (13, 18) goes to (18, 307). Cases 2 and 3 are cases 0 and 1 mirrored
    // through the centre: 320 - 13 = 307 and 568 - 18 = 550 for the bar of case 2.
    struct Case {
        int orientation;
        engine::Vec2 bar, icon;
    } cases[] = {
        {0, {13, 18}, {239, 13}},
        {1, {18, 307}, {13, 81}},
        {2, {307, 550}, {81, 555}},
        {3, {302, 261}, {307, 487}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        // Neither a new createLoading nor a frame comes between the turn and the checks, so
        // setScreenOrientation itself has to move the bar and icon that already exist.
        node->setScreenOrientation(c.orientation);
        EXPECT_EQ(c.bar, bar->getPosition());
        EXPECT_EQ(c.icon, icon->getPosition());
        EXPECT_FLOAT_EQ(static_cast<float>(c.orientation * 90), bar->getRotation());
    }
    node->setLoadingVisible(true);
    EXPECT_TRUE(bar->isVisible());
    node->setLoadingStyle(PelmoraMovieNode::LOADING_NONE);
    // Under the none style even a request to show hides the bar and icon that the earlier style
    // built; they are kept, not destroyed, as the pointers are still read here.
    node->setLoadingVisible(true);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(MovieNodeTest, TheConnectingCoverIsAHalfDarkTouchBlockerMadeOnce) {
    addNode();
    node->setLoadingStyle(PelmoraMovieNode::LOADING_CONNECT);
    // The orientation is set before the cover exists, so createLoading must apply it to the new
    // cover: node_base is expected at 90 degrees with no later turn.
    node->setScreenOrientation(1);
    node->createLoading();
    PartsBase* cover = testsupport::TestAccess::connectCoverOf(*node);
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(dynamic_cast<PelmoraLoadingConnect*>(cover), nullptr);
    EXPECT_EQ(cover->getParent(), node);
    EXPECT_EQ(101, cover->getLocalZOrder());
    engine::Node* background = cover->getObject("background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(128, background->getOpacity());
    EXPECT_EQ(engine::Color3B(0, 0, 0), background->getColor());
    EXPECT_TRUE(cover->getObject("_btnDummy")->isVisible()); // touches stop at the cover
    ASSERT_NE(cover->getObject("node_base"), nullptr);
    EXPECT_FLOAT_EQ(90.f, cover->getObject("node_base")->getRotation());
    EXPECT_EQ(nullptr, testsupport::TestAccess::progressBarOf(*node));
    // A second call must keep the cover it made, or two half-dark layers would lie over each other
    // and darken the picture further.
    node->createLoading();
    EXPECT_EQ(cover, testsupport::TestAccess::connectCoverOf(*node));
    node->setLoadingVisible(false);
    EXPECT_FALSE(cover->isVisible());
    node->setLoadingVisible(true);
    EXPECT_TRUE(cover->isVisible());
}

TEST_F(MovieNodeTest, ATapSkipsOnlyWhileTheFingerStays) {
    addNode();
    int taps = 0;
    node->onTap = [&](PelmoraMovieNode* n) {
        EXPECT_EQ(node, n);
        ++taps;
    };
    // The last field is the number of taps expected from one touch. A move of 10 along an axis, in
    // either direction, still counts as a tap; 11 does not. With taps disabled even a still finger
    // gives none.
    struct Case {
        bool enabled;
        float dx, dy;
        int taps;
    } cases[] = {{true, 0, 0, 1},  {true, 10, 0, 1}, {true, 0, -10, 1},
                 {true, 11, 0, 0}, {true, 0, 11, 0}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        node->setTapEnabled(c.enabled);
        taps = 0;
        engine::input::touchBegan(1, 100, 200);
        engine::input::touchMoved(1, 100 + c.dx, 200 + c.dy);
        engine::input::touchEnded(1, 100 + c.dx, 200 + c.dy);
        EXPECT_EQ(c.taps, taps);
    }
}

} // namespace
