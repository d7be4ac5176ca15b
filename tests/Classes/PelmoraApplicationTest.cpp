/*
 * Drives the application delegate against fake views, recorded GL calls, canned Java replies and a
 * temporary file root, and compares what it leaves in the engine's singletons. The fixture turns
 * three director events into strings, so a test can compare a whole event sequence at once. A
 * launch installs managers that outlive the delegate: teardown drops them before it destroys the
 * singletons, and a test that launches repeatedly must drop them between rounds. Tests that launch
 * also redirect the network configuration first and put it back at their end. The closing tests
 * check the archive cipher against a second implementation of its keystream and need no
 * application.
 */
#include "Classes/PelmoraApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/CpkDecryptFunction.h"
#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Scene/PelmoraCommandManager.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/layer/CoreLayer.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "file-magic-pro/FileUtilsVireDarodAra.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TempDir.h"

namespace {

class AppTest : public ::testing::Test {
protected:
    // The recorder is a singleton, so it is emptied here to keep the GL calls of an earlier test
    // out of the counts. The listeners hold the fixture's pointer and must not fire once it is
    // gone; TearDown destroys the director they were registered through.
    void SetUp() override {
        engine::GLStateRecorder::getInstance()->clear();
        for (const char* name : {"APP_STATE_CHANGE", "ROTATED", "ScreenSizeChanged"}) {
            std::string n = name;
            engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                n, [this, n](engine::EventCustom* e) {
                    std::string entry = n;
                    // User data is read as an int: an event with data becomes name and number,
                    // such as "APP_STATE_CHANGE:1002", and one without data is its bare name. An
                    // event added to the list above must carry an int or nothing.
                    if (e->getUserData()) entry += ":" + std::to_string(*static_cast<int*>(e->getUserData()));
                    events.push_back(entry);
                });
        }
    }
    // A launched delegate leaves its managers installed for good; each launch of a test is
    // followed by this.
    static void dropManagers() {
        ApplicationManager* manager = ApplicationManager::getInstance();
        // The casts pick out just the managers a launch installs, so the call does nothing after a
        // test that did not launch. Each manager is unhooked before it is freed, so that nobody
        // can fetch a dead pointer in between. The scene manager is reference counted and gets a
        // release, the command manager a plain delete.
        if (auto* scenes = dynamic_cast<PelmoraSceneManager*>(manager->getSceneManager())) {
            manager->setSceneManager(nullptr);
            scenes->release();
        }
        if (auto* commands = dynamic_cast<PelmoraCommandManager*>(manager->getCommandManager())) {
            manager->setCommandManager(nullptr);
            delete commands;
        }
    }
    // The managers go first, while the director and the sound manager still exist. The GL recorder
    // goes last, so a GL call made while the texture cache or the director is torn down still
    // finds a recorder.
    void TearDown() override {
        dropManagers();
        Adx2Manager::destroyInstance();
        FileUtilsVireDarodAra::removeOverride();
        ConfigAllFileData::destroyInstance();
        VireDarodAraCommon::destroyInstance();
        engine::HttpClient::destroyInstance();
        engine::TextureCache::destroyInstance();
        DefineFunc::destroyInstance();
        engine::Director::destroyInstance();
        engine::GLStateRecorder::destroyInstance();
    }
    // Gives the director a view of the wanted frame size but sets no design resolution; that is
    // left to the delegate call under test. Calling it again puts a new view in place of the old
    // one, which is how a test changes the screen.
    engine::GLView* makeView(float w, float h) {
        auto* view = engine::GLView::create("test");
        view->setFrameSize(w, h);
        engine::Director::getInstance()->setOpenGLView(view);
        return view;
    }
    // A tiny 2 x 2 PNG as the letterbox image.
    void writeLetterboxImage() {
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
            0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
            0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
            0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f, 0xee, 0x03, 0xfd, 0x8b, 0x5f, 0x14,
            0xd4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // The length is passed explicitly because the bytes contain zeros, and a string built from
        // the pointer alone would end at the first of them.
        root.write("images/backgrounds/bg_common.png",
                   std::string(reinterpret_cast<const char*>(png), sizeof png));
    }
    engine::Size design() {
        return engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    }

    // As a member, the file root is built before SetUp and removed after TearDown, so the
    // singletons still find their folder while they are being destroyed.
    testsupport::TempFileRoot root;
    // Filled by the listeners from SetUp in the order of arrival. A test with several steps clears
    // it before each one.
    std::vector<std::string> events;
};

TEST_F(AppTest, DesignSizeForScreenShapes) {
    // The expected sizes follow from height over width. 640 x 960 keeps the height 568 and takes
    // 568 * 640 / 960 = 378.67, rounded up to 379. 1000 x 1200 keeps the width 426 and takes 426 *
    // 1.2 = 511.2, rounded up to 512. 320 is the smallest width: 1125 x 2436 would come to about
    // 262 but stays at 320.
    struct Case {
        float w, h, dw, dh;
    } cases[] = {
        {1080, 1920, 320, 568}, {1440, 2560, 320, 568}, {720, 1280, 320, 568},  {1125, 2436, 320, 568},
        {1080, 2340, 320, 568}, {1536, 2048, 426, 568}, {768, 1024, 426, 568},  {640, 960, 379, 568},
        {1200, 1920, 355, 568}, {800, 1280, 355, 568},  {1600, 2560, 355, 568}, {1024, 1280, 426, 533},
        {1000, 1000, 426, 568}, {1920, 1080, 320, 568}, // landscape turned to portrait first
        {1000, 1900, 320, 568},                         // ratio exactly 190
        {1000, 1200, 426, 512},                         // ratio exactly 120
        {1000, 1190, 426, 568},                         // ratio 119
        {300, 360, 426, 512},
    };
    PelmoraApplication app;
    // One delegate goes through all the shapes, so each row also shows that nothing of the shape
    // before it sticks.
    for (const Case& c : cases) {
        auto* view = makeView(c.w, c.h);
        app.setDesignResolutionSize();
        EXPECT_EQ(c.dw, design().width) << c.w << "x" << c.h;
        EXPECT_EQ(c.dh, design().height) << c.w << "x" << c.h;
        EXPECT_EQ(engine::ResolutionPolicy::SHOW_ALL, view->getResolutionPolicy());
        // Holds for the 1920 x 1080 row as well: the delegate turns the view's own frame to
        // portrait and does not just swap the numbers for its calculation.
        EXPECT_LE(view->getFrameSize().width, view->getFrameSize().height);
        EXPECT_EQ(2.f, engine::Director::getInstance()->getContentScaleFactor());
        EXPECT_FALSE(DefineFunc::getInstance()->isFullScreen());
    }
}

TEST_F(AppTest, LetterboxFillOnlyWhenBordersRemain) {
    PelmoraApplication app;
    makeView(640, 1136); // exactly 2 x 320 x 568: no borders
    app.setDesignResolutionSize();
    EXPECT_FALSE(engine::Director::getInstance()->hasFrameClearFunction());
    // The scale is the smaller of 1080 / 320 = 3.375 and 2340 / 568 = 4.12. At 3.375 the design is
    // 1917 pixels high, which leaves 423 rows of the frame for the borders.
    makeView(1080, 2340); // tall: borders above and below
    app.setDesignResolutionSize();
    EXPECT_TRUE(engine::Director::getInstance()->hasFrameClearFunction());
}

TEST_F(AppTest, LetterboxWithoutImageClears) {
    PelmoraApplication app;
    makeView(1080, 2340);
    app.setDesignResolutionSize();
    // Emptied after the resolution is set, so that the counts below hold only what one border fill
    // does.
    engine::GLStateRecorder::getInstance()->clear();
    app.clearFrameBuffer();
    auto clears = engine::GLStateRecorder::getInstance()->callsNamed("glClear");
    ASSERT_EQ(1u, clears.size());
    EXPECT_TRUE(engine::GLStateRecorder::getInstance()->callsNamed("glDrawArrays").empty());
    // The image arrives later: the next frame draws it.
    writeLetterboxImage();
    engine::GLStateRecorder::getInstance()->clear();
    // A failed load must not be remembered: the same delegate, which has just fallen back to
    // clearing, has to try the image again and then draw it instead of clearing.
    app.clearFrameBuffer();
    EXPECT_FALSE(engine::GLStateRecorder::getInstance()->callsNamed("glDrawArrays").empty());
    EXPECT_TRUE(engine::GLStateRecorder::getInstance()->callsNamed("glClear").empty());
}

TEST_F(AppTest, LetterboxTilesImageAndBlacksViewport) {
    writeLetterboxImage();
    PelmoraApplication app;
    auto* view = makeView(1080, 2340);
    app.setDesignResolutionSize();
    auto* rec = engine::GLStateRecorder::getInstance();
    rec->clear();
    app.clearFrameBuffer();
    auto viewports = rec->callsNamed("glViewport");
    // The borders lie outside the scene's viewport, so the fill first opens the viewport to the
    // whole frame. The second call puts the scene's viewport back; without it the scene would be
    // drawn across the borders.
    ASSERT_EQ(2u, viewports.size());
    EXPECT_EQ((std::vector<double>{0, 0, 1080, 2340}), viewports[0].args);
    const engine::Rect vp = view->getViewPortRect();
    // GL takes whole pixels, so the expected values are cut to int in the same way before they are
    // compared: an origin of 211.5 counts as 211.
    EXPECT_EQ((std::vector<double>{double(int(vp.origin.x)), double(int(vp.origin.y)),
                                   double(int(vp.size.width)), double(int(vp.size.height))}),
              viewports[1].args);
    auto draws = rec->callsNamed("glDrawArrays");
    ASSERT_FALSE(draws.empty());
    // Just the mode of the last draw is checked, not how many draws came before it, so the number
    // of tiles may change without touching this test.
    EXPECT_EQ(engine::GL_TRIANGLE_STRIP, static_cast<unsigned>(draws.back().args[0]));
    EXPECT_TRUE(rec->callsNamed("glClear").empty());
}

TEST_F(AppTest, SurfaceChanges) {
    PelmoraApplication app;
    makeView(1080, 1920);
    app.setDesignResolutionSize();

    // Portrait stays portrait: only the size event.
    app.applicationScreenSizeChanged(720, 1280);
    EXPECT_EQ((std::vector<std::string>{"ScreenSizeChanged"}), events);
    EXPECT_EQ(engine::Size(320, 568), design());

    // Portrait to landscape: 1280 x 720 scaled from 720 x 1280 at 320 x 568 gives 569 x 320
    // (ratio 177), not wide enough for the 568 x 320 band.
    events.clear();
    app.applicationScreenSizeChanged(1280, 720);
    EXPECT_EQ((std::vector<std::string>{"ROTATED", "ScreenSizeChanged"}), events);
    // The scale is that of the frame stored by the portrait step, 720 / 320 = 2.25. The new width
    // is 1280 / 2.25 = 568.9, rounded to 569, and the height is 720 / 2.25 = 320.
    EXPECT_EQ(engine::Size(569, 320), design());
    EXPECT_EQ(engine::Size(1280, 720), engine::Director::getInstance()->getOpenGLView()->getFrameSize());

    // Landscape while the design is landscape: nothing but the size event.
    events.clear();
    app.applicationScreenSizeChanged(1920, 1080);
    EXPECT_EQ((std::vector<std::string>{"ScreenSizeChanged"}), events);
    EXPECT_EQ(engine::Size(569, 320), design());
    // The frame keeps 1280 x 720 although the surface reported 1920 x 1080. Frame and design
    // belong together, and neither moves when the orientation of the design already fits.
    EXPECT_EQ(engine::Size(1280, 720), engine::Director::getInstance()->getOpenGLView()->getFrameSize());

    // Back to portrait: rotated again.
    events.clear();
    app.applicationScreenSizeChanged(1080, 1920);
    EXPECT_EQ((std::vector<std::string>{"ROTATED", "ScreenSizeChanged"}), events);
    EXPECT_EQ(engine::Size(320, 568), design());
}

// A landscape surface while the frame is still empty keeps the design it had (the scale
// would divide by the empty frame).
TEST_F(AppTest, LandscapeSurfaceOverAnEmptyFrameKeepsTheDesign) {
    PelmoraApplication app;
    auto* view = makeView(1080, 1920);
    app.setDesignResolutionSize();
    view->setFrameSize(0, 0);
    app.applicationScreenSizeChanged(1280, 720);
    EXPECT_TRUE(std::isfinite(design().width) && std::isfinite(design().height));
    EXPECT_EQ(engine::Size(320, 568), design());
    // The frame takes the new size although the design stays as it was, so a later change has a
    // real frame to work out its scale from. No "ROTATED" is sent, since the design did not turn.
    EXPECT_EQ(engine::Size(1280, 720), view->getFrameSize());
    EXPECT_EQ((std::vector<std::string>{"ScreenSizeChanged"}), events);
}

TEST_F(AppTest, WideLandscapeGets568x320) {
    PelmoraApplication app;
    makeView(1080, 2340);
    app.setDesignResolutionSize();
    app.applicationScreenSizeChanged(2340, 1080);
    // Scaled like the 1280 x 720 case this would give 2340 / 3.375, about 693 x 320. A ratio of
    // 216 falls into the wide band, where the design is fixed at 568 x 320.
    EXPECT_EQ(engine::Size(568, 320), design());
}

TEST_F(AppTest, LaunchWiresEveryService) {
    ConfigAllFileData::setNetworkConfigHost("http://127.0.0.1:9"); // nothing listens; the check just ends
    // A leftover file in a folder that the launch must both empty and keep: the folder is expected
    // to exist afterwards, the file is not.
    const std::filesystem::path still = root.file("pelmora/still/old.png");
    std::filesystem::create_directories(still.parent_path());
    std::ofstream(still) << "x";
    {
        // The delegate lives in its own block so that the checks after it can see what remains
        // once it is destroyed. Its constructor makes it the current application, which the launch
        // call needs.
        PelmoraApplication app;
        ASSERT_TRUE(engine::Application::getInstance());
        EXPECT_TRUE(engine::app::launch());
        auto* director = engine::Director::getInstance();
        ASSERT_TRUE(director->getOpenGLView());
        EXPECT_EQ("Pelmora", director->getOpenGLView()->getViewName());
        EXPECT_NEAR(1.0 / 30, director->getAnimationInterval(), 1e-9);
        EXPECT_EQ(2.f, director->getContentScaleFactor());
        // The decryption routine is registered under an attribute, and the archive layer looks it
        // up by that attribute. A launch that left this out would leave encrypted archives without
        // their routine.
        EXPECT_EQ(&CpkDecryptFunction, VireDarodAraCommon::getDecryptFunction(kCpkDecryptAttribute));
        EXPECT_TRUE(engine::NodeLoaderLibrary::getInstance()->hasNodeLoader("AndroidNode"))
            << "own layout classes";
        for (const char* dir : {"pelmora/tutorial", "pelmora/main", "pelmora/story", "pelmora/data",
                                "pelmora/scenario", "pelmora/still", "pelmora/prince", "pelmora/memopi",
                                "pelmora/foregrounds", "pelmora/hideout/prince", "pelmora/stamp"})
            EXPECT_TRUE(std::filesystem::is_directory(root.file(dir))) << dir;
        EXPECT_FALSE(std::filesystem::exists(still)) << "the still-image cache starts empty";

        // From here on every read goes through the archive-aware file layer.
        EXPECT_EQ(FileUtilsVireDarodAra::getOverride(), engine::FileUtils::getInstance());
        const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
        // Looks for a part of the path, because the beginning depends on where the temporary root
        // of this run lies.
        EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const std::string& p) {
            return p.find("Published-iOS/images/ui") != std::string::npos;
        }));
        EXPECT_EQ("Orvanel", HttpRequestCommon::getInstance()->getClientName());
        EXPECT_TRUE(MasterDataManager::getInstance()->findRepository("MCard"));
        EXPECT_TRUE(UserDataManager::getInstance()->findRepository("TUserCard"));

        auto* scenes =
            dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
        ASSERT_TRUE(scenes);
        EXPECT_TRUE(
            dynamic_cast<PelmoraCommandManager*>(ApplicationManager::getInstance()->getCommandManager()));
        // The publisher logo is asked for first; its layout is not among this test's files, so
        // it is not built and no screen is current yet.
        EXPECT_EQ(63, PelmoraSceneManager::getUnbuiltSceneType()) << "the publisher logo is asked for first";
        EXPECT_EQ(0, scenes->getCurrentPelmoraSceneType());
        EXPECT_FALSE(Adx2Manager::getInstance()->soundStopped);
        // Every type whose row names its top layer's class has that class's builder, apart
        // from the screens of the neighbouring menus this program does not hold.
        const std::set<int> notHeld = {18, 28, 29, 30, 160, 194, 198, 227};
        // A new row that names a layer class fails here until its builder is registered or its
        // type is added to the exception set. Rows without a creation kind or without a class name
        // have nothing to build and are passed over.
        for (int type = 0; type < PelmoraSceneFactory::kRowCount; ++type) {
            const PelmoraSceneFactory::Row& row = *PelmoraSceneFactory::row(type);
            if (row.creation == PelmoraSceneFactory::Creation::NONE || row.topLayerClass[0] == '\0' ||
                notHeld.count(type))
                continue;
            EXPECT_TRUE(PelmoraSceneFactory::hasScreen(type)) << type << " " << row.name << " opens nothing";
        }
        // The world maps show without a fade when a world switch opens them.
        WorldMapLayerParameter world;
        World2MapLayerParameter world2;
        for (int type : {10, 223, 263}) {
            const PelmoraSceneFactory::NoFadeFlag* noFade = PelmoraSceneFactory::noFadeFlag(type);
            ASSERT_NE(noFade, nullptr) << type;
            // Type 10 reads its flag from one parameter class, 223 and 263 from the other. The
            // cast on the first branch gives both branches the common base type, which the
            // conditional expression needs.
            SceneParameter* parameter = type == 10 ? static_cast<SceneParameter*>(&world) : &world2;
            EXPECT_FALSE((*noFade)(parameter)) << type;
            // Both parameters are switched together, so the loop need not know which one the
            // current type reads. They are switched back at the end of each round, because the
            // next type starts by expecting the fade.
            world.isFromWorldSwitch = world2._fromWorldSwitch = true;
            EXPECT_TRUE((*noFade)(parameter)) << type;
            // A screen opened without a parameter was not opened by a world switch, so a null
            // pointer has to be accepted and answered with false.
            EXPECT_FALSE((*noFade)(nullptr)) << type;
            world.isFromWorldSwitch = world2._fromWorldSwitch = false;
        }
    }
    // The managers outlive the delegate; its unlock listener does not call into it.
    EXPECT_TRUE(dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager()));
    EXPECT_TRUE(dynamic_cast<PelmoraCommandManager*>(ApplicationManager::getInstance()->getCommandManager()));
    // The output is marked as stopped so that the unlock event has something to bring back. The
    // event and the two frames then run after the delegate is destroyed, so a listener that still
    // held it would touch freed memory here.
    Adx2Manager::getInstance()->soundStopped = true;
    ApplicationManager::getInstance()->dispatchApplicationEvent("APP_UNLOCK");
    engine::Director::getInstance()->stepFrames(2);
    // The host is a process-wide setting that TearDown does not reset, so the test puts it back
    // itself.
    ConfigAllFileData::setNetworkConfigHost("https://gs.pelmora-game.cn");
}

// "APP_UNLOCK" brings a stopped sound output back: at once without other audio,
// half a second later while another app plays; a running output is left alone.
TEST_F(AppTest, AppUnlockResumesStoppedSound) {
    ConfigAllFileData::setNetworkConfigHost("http://127.0.0.1:9");
    struct Case {
        bool stopped;
        bool otherAudio;
        int framesStillStopped; // frames after the event that the output surely stays stopped
    };
    // At 30 frames a second, 0.5 s is frame 15; the scheduler's float sum may land either side.
    for (const Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 14}}) {
        SCOPED_TRACE(testing::Message() << "stopped " << c.stopped << " other audio " << c.otherAudio);
        testsupport::FakeJava java;
        // Stays false during the launch and takes the case's value afterwards. That is what
        // separates the flag the delegate read at launch from what the sound manager asks later.
        bool other = false;
        java.on("com/kolvex/zelklib/Audio", "isOtherAudioPlaying", "()Z",
                [&](const engine::JniCall&) { return engine::JniValue(other); });
        PelmoraApplication app;
        engine::app::launch();
        auto* sound = Adx2Manager::getInstance();
        sound->soundStopped = c.stopped;
        other = c.otherAudio;
        ApplicationManager::getInstance()->dispatchApplicationEvent("APP_UNLOCK");
        // Dispatching the event just schedules the restart, even without other audio. The output
        // can change on a later frame at the earliest.
        EXPECT_EQ(c.stopped, sound->soundStopped) << "never synchronously";
        auto* director = engine::Director::getInstance();
        // 14 frames are 14 / 30 = 0.467 s, still short of the half second. Without other audio the
        // count is 0, since the restart may come with the very next frame.
        director->stepFrames(c.framesStillStopped);
        EXPECT_EQ(c.stopped, sound->soundStopped);
        // Three more frames make 17 / 30 = 0.567 s in the delayed case, past the half second on
        // either side of the rounding. A running output is watched for 30 frames, a whole second,
        // to show that no late call stops it.
        director->stepFrames(c.stopped ? 3 : 30);
        EXPECT_FALSE(sound->soundStopped);
        // The sound manager learns of the other audio (music muted); the delegate's own flag
        // keeps its launch value.
        if (c.stopped) {
            EXPECT_EQ(sound->getADXBGMVolume() == 0.0f, c.otherAudio);
        }
        EXPECT_FALSE(app.isOtherAudioPlaying());
        // The next round launches again, so the sound manager and the installed managers of this
        // round have to go first. TearDown would come too late, since it runs once after all
        // rounds.
        Adx2Manager::destroyInstance();
        dropManagers();
    }
    ConfigAllFileData::setNetworkConfigHost("https://gs.pelmora-game.cn");
}

TEST_F(AppTest, ExistingViewIsKept) {
    ConfigAllFileData::setNetworkConfigHost("http://127.0.0.1:9");
    auto* view = makeView(1080, 1920);
    PelmoraApplication app;
    engine::app::launch();
    // Compared by address: the launch may create a view just when the director has none, otherwise
    // the design size and frame set by the platform side would be lost.
    EXPECT_EQ(view, engine::Director::getInstance()->getOpenGLView());
    ConfigAllFileData::setNetworkConfigHost("https://gs.pelmora-game.cn");
}

TEST_F(AppTest, BackgroundThenForeground) {
    testsupport::FakeJava java;
    std::vector<std::string> notifications;
    const std::string cls = "com/kolvex/pelmora/android/LocalNotificationManager";
    java.on(cls, "cancelAllLocalNotifications", "()V", [&](const engine::JniCall&) {
        notifications.push_back("cancelAll");
        return engine::JniValue();
    });
    PelmoraApplication app;
    makeView(1080, 1920);
    // This test does not launch the delegate, so the sound output is started by hand; otherwise
    // there would be nothing to stop and restart.
    Adx2Manager::getInstance()->initializeADX();
    engine::app::enterBackground();
    EXPECT_TRUE(Adx2Manager::getInstance()->soundStopped);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    engine::app::enterForeground();
    EXPECT_FALSE(Adx2Manager::getInstance()->soundStopped);
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ((std::vector<std::string>{"APP_STATE_CHANGE:1002", "APP_STATE_CHANGE:1003"}), events);
    // What was reserved for the time away is withdrawn on return.
    ASSERT_FALSE(notifications.empty());
    // Just the last call is compared, because going to the background may cancel notifications
    // too.
    EXPECT_EQ("cancelAll", notifications.back());
}

// The launch wires the services in one order: each mark below is the first sign of a
// step, and what the earlier steps left is read at that moment.
TEST_F(AppTest, LaunchRunsItsStepsInOrder) {
    ConfigAllFileData::setNetworkConfigHost("http://127.0.0.1:9");
    std::vector<std::string> marks;
    auto mark = [&](const std::string& name) {
        // Records a name the first time and ignores repeats, because the same log line or Java
        // call may come many times during a launch. The list thus holds the order of first signs.
        if (std::find(marks.begin(), marks.end(), name) == marks.end()) marks.push_back(name);
    };
    auto hasOverride = [] {
        return FileUtilsVireDarodAra::getOverride() == engine::FileUtils::getInstance();
    };
    testsupport::FakeJava java;
    java.on("com/kolvex/zelklib/Audio", "isOtherAudioPlaying", "()Z", [&](const engine::JniCall&) {
        mark("other audio");
        return engine::JniValue(false);
    });
    // The archive layer's start reads the device model.
    java.on(
        "com/kolvex/zelklib/BuildInfo", "getModelName", "()Ljava/lang/String;", [&](const engine::JniCall&) {
            // The model name may be asked for several times. Just the call that comes when "other
            // audio" is the single mark counts as the start of the archives; if it came earlier,
            // the mark would be missing and the final comparison would fail.
            if (marks.size() == 1) {
                mark("archives started");
                EXPECT_TRUE(VireDarodAraCommon::getCachePath().empty()) << "started before its cache path";
                EXPECT_TRUE(VireDarodAraCommon::getAssetsServerUrl().empty()) << "and before its server";
                EXPECT_EQ(nullptr, VireDarodAraCommon::getDecryptFunction(kCpkDecryptAttribute));
            }
            return engine::JniValue(std::string("test"));
        });
    // The later steps are recognised by fragments of their log lines, so rewording one of those
    // messages also means changing this test. A line is tested from the top down and takes the
    // first branch that fits.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("sounds/android/kolvex.acf") != std::string::npos) {
            mark("sound started");
            // By now the archive layer must have its cache path and its decryption routine, both
            // of which were still unset when it started.
            EXPECT_FALSE(VireDarodAraCommon::getCachePath().empty());
            EXPECT_EQ(&CpkDecryptFunction, VireDarodAraCommon::getDecryptFunction(kCpkDecryptAttribute));
            EXPECT_FALSE(hasOverride()) << "the file override comes after the sound";
        } else if (line.find("load res list json file") != std::string::npos) {
            mark("initial resources");
            EXPECT_TRUE(hasOverride());
            EXPECT_FALSE(engine::FileUtils::getInstance()->getSearchPaths().empty());
            EXPECT_TRUE(ApplicationManager::getInstance()->getSceneManager());
            EXPECT_EQ("Orvanel", HttpRequestCommon::getInstance()->getClientName());
            EXPECT_TRUE(MasterDataManager::getInstance()->findRepository("MCard"));
        } else if (line.find("BackupPreVersionJson") != std::string::npos) {
            mark("earlier version cleaned");
        } else if (line.find("network_") != std::string::npos) {
            mark("line list fetched");
        } else if (line.find("scene 63") != std::string::npos) {
            mark("first screen");
        }
    });
    {
        PelmoraApplication app;
        EXPECT_TRUE(engine::app::launch());
    }
    // The sink refers to local variables of this test, so it is removed before they go out of
    // scope.
    engine::removeLogSink(sink);
    EXPECT_EQ(
        (std::vector<std::string>{"other audio", "archives started", "sound started", "initial resources",
                                  "earlier version cleaned", "line list fetched", "first screen"}),
        marks);
    ConfigAllFileData::setNetworkConfigHost("https://gs.pelmora-game.cn");
}

// The launch loads the stored list before it cleans the earlier version: the archives the list
// records stay, the others go.
TEST_F(AppTest, LaunchKeepsTheArchivesTheStoredListRecords) {
    ConfigAllFileData::setNetworkConfigHost("http://127.0.0.1:9");
    // Both archives lie on disk, but the list names just maincn_a.cpk. If the cleaning ran before
    // the list was loaded, that archive would be unknown as well and would be deleted with the
    // other.
    root.write("json_6009_uo.json", R"({"assetslist":[{"file":"maincn_a.cpk","md5":"m","path":""}]})");
    root.write("pelmora/main/maincn_a.cpk", "x");
    root.write("pelmora/main/maincn_b.cpk", "x");
    {
        PelmoraApplication app;
        EXPECT_TRUE(engine::app::launch());
    }
    EXPECT_TRUE(root.exists("pelmora/main/maincn_a.cpk"));
    EXPECT_FALSE(root.exists("pelmora/main/maincn_b.cpk"));
    ConfigAllFileData::setNetworkConfigHost("https://gs.pelmora-game.cn");
}

// The background and foreground steps in their order: what each later step finds done.
TEST_F(AppTest, BackgroundAndForegroundStepsInOrder) {
    struct Recorder : CoreLayer {
        // Set before the layer joins a scene. Calling an empty function object throws, so no pause
        // or resume may reach the layer earlier.
        std::function<void(const std::string&)> note;
        void onGamePause() override { note("pause"); }
        void onGameResume() override { note("resume"); }
    };
    std::vector<std::string> steps;
    auto* director = engine::Director::getInstance();
    auto* sound = Adx2Manager::getInstance();
    // Writes down each step with the state of the director and the sound at that very moment. The
    // entry shows what was already done when the step ran, not just its place in the order.
    auto state = [&](const std::string& name) {
        steps.push_back(name + (director->isAnimating() ? " running" : " stopped") +
                        (sound->soundStopped ? " silent" : " sounding"));
    };
    testsupport::FakeJava java;
    java.on("com/kolvex/pelmora/android/LocalNotificationManager", "cancelAllLocalNotifications", "()V",
            [&](const engine::JniCall&) {
                state("cancel");
                return engine::JniValue();
            });
    java.on("com/kolvex/zelklib/Audio", "isOtherAudioPlaying", "()Z", [&](const engine::JniCall&) {
        state("other audio");
        return engine::JniValue(false);
    });
    director->getEventDispatcher()->addCustomEventListener("APP_STATE_CHANGE", [&](engine::EventCustom* e) {
        state(std::to_string(*static_cast<int*>(e->getUserData())));
    });
    PelmoraApplication app;
    makeView(1080, 1920);
    sound->initializeADX();
    auto* scene = engine::Scene::create();
    auto* layer = new Recorder();
    layer->init();
    // Hands the creation reference to the pool. The scene holds its own reference from addChild
    // on, so the layer lives as long as the scene does.
    layer->autorelease();
    layer->note = state;
    scene->addChild(layer);
    director->runWithScene(scene);
    // The director takes up a new scene at the start of a frame, so one frame has to pass before
    // the layer belongs to the running scene and hears of a pause.
    director->stepFrames(1);
    // Leaves a payment open across the switch, so that the return to the foreground has one to
    // give up. The callback is then one more recorded step.
    PayManager::GetInstance()->Pay(6, 60, "order", "", "stones", "", 1, "", "");
    PayManager::GetInstance()->setPayFailCallBack([&] { state("payment given up"); });

    engine::app::enterBackground();
    // The director has stopped before the layers hear of the pause, while the sound still runs.
    // The sound is stopped next, so the 1002 event and the cancelling of notifications already
    // find it silent.
    EXPECT_EQ(
        (std::vector<std::string>{"pause stopped sounding", "1002 stopped silent", "cancel stopped silent"}),
        steps);
    steps.clear();
    engine::app::enterForeground();
    // The question about other audio comes while everything still stands. The director runs again
    // before the layers resume, and each later step up to the payment callback finds the sound
    // still silent.
    EXPECT_EQ((std::vector<std::string>{"other audio stopped silent", "resume running silent",
                                        "1003 running silent", "cancel running silent",
                                        "payment given up running silent"}),
              steps);
    EXPECT_FALSE(sound->soundStopped) << "the sound restarts last";
    // TearDown does not cover the payment manager, and its callback refers to local variables of
    // this test, so it has to go here.
    PayManager::destroyInstance();
}

// The keystream as written down for the archives, computed independently.
std::vector<unsigned char> keystream(std::size_t n, std::array<std::uint32_t, 4> s) {
    // The state words are held in 64 bits on purpose. With 32-bit words the bits shifted out at
    // the top would be lost, and the stream would differ after a few steps.
    std::uint64_t x = s[0], y = s[1], z = s[2], w = s[3];
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < n; ++i) {
        // For x = 0x12345678 the shift gives 0x91a2b3c000, which needs 40 bits. The right shifts
        // below bring those upper bits down again, until they reach the byte that is put out.
        std::uint64_t t = x ^ (x << 11);
        x = y, y = z, z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        // One step of the generator gives one byte, the lowest of w; the rest of w lives on in the
        // state.
        out.push_back(static_cast<unsigned char>(w & 0xff));
    }
    return out;
}

TEST(CpkDecrypt, KeystreamStartsAfreshAndInverts) {
    unsigned char none = 0x5a;
    // A length of zero is a success and leaves the byte behind the pointer untouched.
    EXPECT_EQ(0, CpkDecryptFunction(nullptr, &none, 0));
    EXPECT_EQ(0x5a, none);

    // The cipher combines data and keystream by exclusive or, so a buffer of zeros comes back as
    // the keystream itself and can be compared directly.
    std::vector<unsigned char> a(1000, 0), b(37, 0);
    EXPECT_EQ(0, CpkDecryptFunction(nullptr, a.data(), a.size()));
    EXPECT_EQ(0, CpkDecryptFunction(nullptr, b.data(), b.size()));
    EXPECT_EQ(keystream(1000, getCpkDecryptSeeds()), a);
    EXPECT_EQ(std::vector<unsigned char>(a.begin(), a.begin() + 37), b); // b is not a continuation of a

    std::vector<unsigned char> text(300);
    // The product wraps at 256, so the text runs through many different byte values and not just
    // small ones.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<unsigned char>(i * 7);
    auto copy = text;
    CpkDecryptFunction(nullptr, copy.data(), copy.size());
    EXPECT_NE(text, copy);
    // Applying the same keystream a second time cancels the first, so one routine serves both
    // directions. This works just because each call starts the stream from the seeds.
    CpkDecryptFunction(nullptr, copy.data(), copy.size());
    EXPECT_EQ(text, copy);
}

TEST(CpkDecrypt, SeedsAreASettingAndHighBitsFlowBack) {
    // The seeds are shared by the whole process, so they are read first and put back at the end;
    // otherwise later readers of archives would use the test's values.
    const auto saved = getCpkDecryptSeeds();
    // The archive tool's own test seeds: w's upper bits matter after a few steps.
    setCpkDecryptSeeds({0x12345678u, 2u, 3u, 4294967295u});
    std::vector<unsigned char> a(64, 0);
    CpkDecryptFunction(nullptr, a.data(), a.size());
    EXPECT_EQ(keystream(64, {0x12345678u, 2u, 3u, 4294967295u}), a);
    setCpkDecryptSeeds(saved);
}

TEST(DefineFuncTest, FullScreenIsAlwaysFalse) {
    EXPECT_FALSE(DefineFunc::getInstance()->isFullScreen());
    // The answer has to be the same before and after the initialisation, since other code may ask
    // at either time.
    DefineFunc::getInstance()->initFullScreen();
    EXPECT_FALSE(DefineFunc::getInstance()->isFullScreen());
    DefineFunc::destroyInstance();
}

} // namespace
