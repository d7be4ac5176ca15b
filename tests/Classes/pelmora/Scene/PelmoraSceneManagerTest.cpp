#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/common/TransitionFadeCustom.h"
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// A screen that needs a number of frames to load, and records what happened to it.
struct TestScreen : PelmoraCoreLayer {
    static TestScreen* create() { return engine::createAutoreleased<TestScreen>(); }
    int framesToLoad = 0;
    int polls = 0;
    bool preloadStarted = false;
    bool entered = false;
    bool loadedWhenEntered = false;
    std::function<void()> onEntered;
    int leadsTo = 0; // where the popup of a dropped change leads
    int sceneAfterDroppedChange() const override { return leadsTo; }
    void startPreloadResource() override { preloadStarted = true; }
    bool isFinishedPreloadResource() override { return ++polls > framesToLoad; }
    void onEnter() override {
        PelmoraCoreLayer::onEnter();
        entered = true;
        loadedWhenEntered = polls > framesToLoad;
        if (onEntered) onEntered();
    }
};

const int kTypes[] = {SCENE_TOP_PAGE,       SCENE_GACHA_TOP,
                      SCENE_QUEST_WORLDMAP, SCENE_LOADING_QUEST_BATTLE,
                      SCENE_QUEST_BATTLE,   159};

struct NoFadeParameter : SceneParameter {
    bool noFade = false;
};

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = new PelmoraSceneManager();
        for (int type : kTypes)
            PelmoraSceneFactory::registerScreen(
                type,
                [this](PelmoraSceneManager&, const PelmoraSceneFactory::Row&,
                       SceneParameter*) -> engine::Layer* {
                    TestScreen* s = TestScreen::create();
                    s->framesToLoad = framesToLoad;
                    built.push_back(s);
                    return s;
                },
                [](SceneParameter* p) { return static_cast<NoFadeParameter*>(p)->noFade; });
    }
    void TearDown() override {
        keptFade = nullptr;
        for (int type : kTypes)
            testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(type);
        PurgeUtil::clearCachedTextures();
        EngineFixture::TearDown();
        manager->release();
    }
    engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    bool settle(int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            if (manager->getChangeState() == 0 && !dynamic_cast<engine::TransitionScene*>(running()))
                return true;
        }
        return false;
    }

    // A plain fade, kept for the test, to a new scene that holds only `coming`.
    TransitionFadeCustom* fadeTo(engine::Node* coming) {
        engine::Scene* next = engine::Scene::create();
        next->addChild(coming);
        keptFade = TransitionFadeCustom::create(0.4f, next, false, false);
        if (keptFade) engine::Director::getInstance()->replaceScene(keptFade.get());
        return keptFade.get();
    }

    PelmoraSceneManager* manager = nullptr;
    engine::RefPtr<TransitionFadeCustom> keptFade;
    std::vector<TestScreen*> built;
    int framesToLoad = 0;
};

TEST(SceneTypes, NamesAndRows) {
    EXPECT_EQ(PelmoraSceneManager::getPelmoraSceneTypeToString(271), "SCENE_LAST");
    EXPECT_EQ(PelmoraSceneManager::getPelmoraSceneTypeToString(9), "SCENE_TOP_PAGE");
    EXPECT_EQ(PelmoraSceneManager::getPelmoraSceneTypeToString(-1), "invalid scene type");
    EXPECT_EQ(PelmoraSceneManager::getPelmoraSceneTypeToString(272), "invalid scene type");
    int noScreen = 0;
    for (const auto& r : PelmoraSceneFactory::kRows)
        noScreen += r.creation == PelmoraSceneFactory::Creation::NONE;
    EXPECT_EQ(noScreen, 34);
    EXPECT_STREQ(PelmoraSceneFactory::row(44)->layoutPath, PelmoraSceneFactory::row(192)->layoutPath);
    EXPECT_STREQ(PelmoraSceneFactory::row(27)->layoutPath, PelmoraSceneFactory::row(183)->layoutPath);
    EXPECT_STREQ(PelmoraSceneFactory::row(62)->layoutPath, "loadingTips/loadingTips_1.json");
    // Every file a row names is a layout or a data file, never a log text.
    for (const auto& r : PelmoraSceneFactory::kRows) {
        const std::string path = r.layoutPath ? r.layoutPath : "";
        EXPECT_TRUE(path.empty() || path.rfind("ccbi/", 0) == 0 || path.find(".json") != std::string::npos)
            << r.type << " " << path;
    }
    EXPECT_STREQ(PelmoraSceneFactory::row(185)->layoutPath, MemberReplaceLayer::kLayout);
    EXPECT_EQ(SCENE_QUEST_BATTLE, 12);
}

// The floors below the screens read the current screen through PelmoraNavigation, which
// the manager fills in at start: with no game manager there is no current screen.
TEST(SceneTypes, NavigationReadsTheGameSceneManager) {
    EXPECT_EQ(PelmoraNavigation::getSceneTypeName(9), "SCENE_TOP_PAGE");
    EXPECT_EQ(PelmoraNavigation::getSceneTypeName(-1), "invalid scene type");
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(nullptr);
    EXPECT_FALSE(PelmoraNavigation::isRunning());
    EXPECT_EQ(PelmoraNavigation::getCurrentSceneType(), 0);
    auto* manager = new PelmoraSceneManager();
    app->setSceneManager(manager);
    EXPECT_TRUE(PelmoraNavigation::isRunning());
    EXPECT_EQ(PelmoraNavigation::getCurrentSceneType(), manager->getCurrentPelmoraSceneType());
    EXPECT_EQ(PelmoraNavigation::getCurrentSceneTypeName(), manager->getCurrentPelmoraSceneTypeToString());
    app->setSceneManager(old);
    manager->release();
}

// A type that builds nothing gives nothing: the screen on display keeps being the current one,
// and the manager tells which was asked for. The popup of a drop to no screen from home closes
// and leads nowhere: read as a start-up screen, it would send the player to the publisher.
TEST_F(SceneManagerTest, TypesWithoutScreenGiveNothingAndTheCurrentScreenStays) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
    ApplicationManager* app = ApplicationManager::getInstance();
    struct Restore {
        ApplicationManager* app;
        ISceneManager* old;
        ~Restore() { app->setSceneManager(old); }
    } restore{app, app->getSceneManager()};
    app->setSceneManager(manager);
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    ASSERT_TRUE(settle());
    TestScreen* shown = built.front();
    const struct {
        int type;
        const char* what;
        bool settles; // one frame on, then the popup's button
    } cases[] = {
        {0, "no screen, settled", true},
        {271, "the end marker", false},
        {2, "no screen", false},
        {int(SCENE_APP_TOP), "a screen without its builder", false},
        {63, "a layout that cannot be read", false},
    };
    int count = manager->getUnbuiltSceneCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.what);
        EXPECT_EQ(manager->changeScene(c.type, nullptr), nullptr);
        EXPECT_EQ(manager->getCurrentPelmoraSceneType(), SCENE_TOP_PAGE);
        EXPECT_TRUE(manager->isCurrentSceneUnbuilt());
        EXPECT_EQ(manager->getUnbuiltSceneType(), c.type);
        EXPECT_EQ(manager->getUnbuiltSceneCount(), ++count);
        EXPECT_EQ(manager->getChangeState(), 0);
        EXPECT_EQ(running()->getChildren().front(), shown) << "the screen on display stays";
        if (!c.settles) continue;
        frames(1);
        ASSERT_NE(shown->getCurrentPopup(), nullptr);
        EXPECT_EQ(shown->getCurrentPopup()->getName(), "PopupSceneNotOpened");
        frames(12);
        shown->getCurrentPopup()->pressButton(0);
        frames(12);
        EXPECT_EQ(shown->getCurrentPopup(), nullptr);
        EXPECT_EQ(manager->getUnbuiltSceneCount(), count) << "no change asked for (the publisher)";
        EXPECT_EQ(manager->getCurrentPelmoraSceneType(), SCENE_TOP_PAGE);
        EXPECT_EQ(built.size(), 1u);
    }
    EXPECT_EQ(manager->getCurrentPelmoraSceneTypeToString(), "SCENE_TOP_PAGE");
    ASSERT_NE(manager->changeScene(SCENE_GACHA_TOP, nullptr), nullptr);
    EXPECT_FALSE(manager->isCurrentSceneUnbuilt());
    EXPECT_EQ(manager->getCurrentPelmoraSceneType(), SCENE_GACHA_TOP);
    app->clearSceneHistory();
}

// A change that makes no scene frees the parameter made for it (nobody holds it then); one
// the history holds stays, as the history frees it.
TEST_F(SceneManagerTest, AChangeThatMakesNoSceneFreesItsParameter) {
    struct Counted : SceneParameter {
        int* deleted;
        explicit Counted(int* d) : deleted(d) {}
        ~Counted() override { ++*deleted; }
    };
    static int deleted; // the history frees its parameter after the test
    deleted = 0;
    EXPECT_EQ(manager->changeScene(271, new Counted(&deleted)), nullptr);
    EXPECT_EQ(manager->pushScene(2, new Counted(&deleted)), nullptr);
    EXPECT_EQ(deleted, 2);
    ApplicationManager* app = ApplicationManager::getInstance();
    auto* held = new Counted(&deleted);
    app->clearSceneHistory();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(manager);
    app->pushSceneExec({SCENE_TOP_PAGE, held});
    ASSERT_TRUE(app->holdsParameter(held));
    EXPECT_EQ(manager->changeScene(271, held), nullptr);
    EXPECT_EQ(deleted, 2) << "the history's parameter stays";
    app->clearSceneHistory();
    app->setSceneManager(old);
}

TEST_F(SceneManagerTest, FadeWaitsForTheNewScreensPreloadEveryFrame) {
    framesToLoad = 6;
    engine::Scene* old = running();
    engine::Scene* next = manager->changeScene(SCENE_TOP_PAGE, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(manager->getChangeState(), 1);
    // A second change while the old screen fades out is refused.
    EXPECT_EQ(manager->changeScene(SCENE_GACHA_TOP, nullptr), nullptr);
    EXPECT_EQ(built.size(), 1u);
    frames(1);
    auto* fade = dynamic_cast<TransitionFadeCustom*>(running());
    ASSERT_NE(fade, nullptr);
    engine::RefPtr<TransitionFadeCustom> keep(fade);
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_NE(running(), old);
    // Covering takes half of 0.4 s; the screen then loads under the cover.
    for (int i = 0; i < 200 && !built[0]->preloadStarted; ++i)
        frames(1);
    EXPECT_TRUE(built[0]->preloadStarted);
    EXPECT_EQ(manager->getChangeState(), 2);
    EXPECT_FALSE(built[0]->entered);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(built[0]->entered);
    EXPECT_TRUE(built[0]->loadedWhenEntered);
    EXPECT_GE(testsupport::TestAccess::readinessChecksOf(*fade), framesToLoad + 1);
    EXPECT_EQ(running(), next);
    EXPECT_EQ(fade->getChildByTag(TransitionFadeCustom::kCoverTag), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
}

// Two changes asked through the application manager in one frame: the second is refused, builds
// no screen and leaves no entry in the history, and its caller learns that nothing opened.
TEST_F(SceneManagerTest, ASecondChangeInTheSameFrameBuildsNothingAndIsNotInTheHistory) {
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(manager);
    app->clearSceneHistory();
    const unsigned refused = app->getRefusedChangeCount();
    EXPECT_TRUE(app->changeSceneExec({SCENE_TOP_PAGE, nullptr}));
    EXPECT_FALSE(app->changeSceneExec({SCENE_GACHA_TOP, nullptr}));
    EXPECT_EQ(built.size(), 1u);
    EXPECT_EQ(app->getRefusedChangeCount(), refused + 1);
    ASSERT_EQ(app->getSceneHistory().size(), 1u);
    EXPECT_EQ(app->getSceneHistory().front().sceneType, SCENE_TOP_PAGE);
    EXPECT_TRUE(settle());
    EXPECT_EQ(built.size(), 1u);
    app->clearSceneHistory();
    app->setSceneManager(old);
}

// Records the frames on which it enters and leaves the stage.
struct FrameProbe : engine::Node {
    static std::uint64_t frame() { return engine::Director::getInstance()->getTotalFrames(); }
    std::uint64_t entered = 0;
    std::uint64_t exited = 0;
    void onEnter() override {
        engine::Node::onEnter();
        entered = frame();
    }
    void onExit() override {
        exited = frame();
        engine::Node::onExit();
    }
};

// With nothing to load, the new scene still enters one frame after the old one left: the first
// readiness check waits for the next frame.
TEST_F(SceneManagerTest, ASceneWithNothingToLoadEntersOnTheFrameAfterTheChange) {
    // Kept: the old scene and its children go at the change.
    engine::RefPtr<FrameProbe> going(engine::createAutoreleased<FrameProbe>());
    running()->addChild(going.get());
    auto* coming = engine::createAutoreleased<FrameProbe>();
    TransitionFadeCustom* fade = fadeTo(coming);
    ASSERT_NE(fade, nullptr);
    for (int i = 0; i < 200 && !coming->entered; ++i)
        frames(1);
    ASSERT_NE(going->exited, 0u);
    ASSERT_NE(coming->entered, 0u);
    EXPECT_EQ(coming->entered, going->exited + 1);
    EXPECT_EQ(testsupport::TestAccess::readinessChecksOf(*fade), 1);
}

// The new scene stands alone on the frame after the entry fade ended, not on that same frame.
TEST_F(SceneManagerTest, TheFadeEndsOnTheFrameAfterItsEntryEffect) {
    auto* coming = engine::createAutoreleased<FrameProbe>();
    TransitionFadeCustom* fade = fadeTo(coming);
    ASSERT_NE(fade, nullptr);
    engine::Scene* next = fade->getInScene();
    std::uint64_t fadeEnded = 0;
    std::uint64_t alone = 0;
    for (int i = 0; i < 200 && !alone; ++i) {
        frames(1);
        const std::uint64_t done = FrameProbe::frame() - 1; // the frame just run
        auto* cover = fade->getChildByTag(TransitionFadeCustom::kCoverTag);
        if (coming->entered && !fadeEnded && cover && cover->getOpacity() == 0) fadeEnded = done;
        if (running() == next) alone = done;
    }
    ASSERT_NE(fadeEnded, 0u);
    EXPECT_EQ(alone, fadeEnded + 1);
}

// A manager let go while its fade runs (the application ending, a test, the next delegate in
// the same process): the fade plays out without calling into it.
TEST_F(SceneManagerTest, AManagerReleasedDuringItsFadeIsNotCalledBack) {
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    frames(1);
    auto* fade = dynamic_cast<TransitionFadeCustom*>(running());
    ASSERT_NE(fade, nullptr);
    engine::RefPtr<TransitionFadeCustom> keep(fade);
    manager->release();
    manager = new PelmoraSceneManager(); // for the fixture's own release
    for (int i = 0; i < 200 && dynamic_cast<engine::TransitionScene*>(running()); ++i)
        frames(1);
    frames(2);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running()), nullptr);
}

// The cover darkens the old screen as it fades: it is drawn over the screens, not under them.
TEST_F(SceneManagerTest, TheFadeDarkensTheOldScreenBeforeItGoes) {
    running()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
    auto centre = [] {
        std::unique_ptr<engine::Image> frame = engine::Director::getInstance()->drawFramePicture();
        if (!frame) return -1;
        const std::size_t at =
            (static_cast<std::size_t>(frame->getHeight() / 2) * frame->getWidth() + frame->getWidth() / 2) *
            4;
        return static_cast<int>(frame->getData()[at]);
    };
    frames(1);
    ASSERT_EQ(centre(), 255);
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    frames(1);
    ASSERT_NE(dynamic_cast<TransitionFadeCustom*>(running()), nullptr);
    // Half of the 0.2 s fade-out.
    const int half = static_cast<int>(0.1 / engine::Director::getInstance()->getAnimationInterval());
    frames(half);
    const int mid = centre();
    EXPECT_GT(mid, 30) << "not black yet";
    EXPECT_LT(mid, 225) << "the old screen shows through a half-dark cover";
}

TEST_F(SceneManagerTest, AChangeDuringTheFadeInIsHeldAndRunAfterIt) {
    engine::Scene* second = nullptr;
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    built[0]->onEntered = [&] {
        second = manager->changeScene(SCENE_GACHA_TOP, nullptr);
        EXPECT_EQ(manager->getChangeState(), 3);
        EXPECT_EQ(manager->changeScene(SCENE_QUEST_BATTLE, nullptr), nullptr); // only one may wait
    };
    for (int i = 0; i < 400 && !(second && running() == second); ++i)
        frames(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(running(), second);
    frames(1); // the end of the second fade is seen on the next tick
    EXPECT_EQ(manager->getChangeState(), 0);
    EXPECT_EQ(built.size(), 2u);
    EXPECT_TRUE(built[1]->entered);
}

TEST_F(SceneManagerTest, MaskFlagsFollowTheBattleTypes) {
    ASSERT_NE(manager->changeScene(SCENE_LOADING_QUEST_BATTLE, nullptr), nullptr);
    frames(1);
    auto* toLoading = dynamic_cast<TransitionFadeCustom*>(running());
    ASSERT_NE(toLoading, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::maskedExitOf(*toLoading));
    EXPECT_FALSE(testsupport::TestAccess::maskedEntryOf(*toLoading));
    ASSERT_TRUE(settle(400));
    ASSERT_NE(manager->changeScene(SCENE_QUEST_BATTLE, nullptr), nullptr);
    frames(1);
    auto* toBattle = dynamic_cast<TransitionFadeCustom*>(running());
    ASSERT_NE(toBattle, nullptr);
    EXPECT_FALSE(testsupport::TestAccess::maskedExitOf(*toBattle));
    EXPECT_TRUE(testsupport::TestAccess::maskedEntryOf(*toBattle));
    ASSERT_TRUE(settle(400));
}

TEST_F(SceneManagerTest, NoFadeTypesAndTheMapFlagShowAtOnceAndTheNextChangeFades) {
    engine::Scene* s = manager->changeScene(159, nullptr);
    ASSERT_NE(s, nullptr);
    frames(1);
    EXPECT_EQ(running(), s);
    EXPECT_EQ(manager->getChangeState(), 0);

    NoFadeParameter quiet;
    quiet.noFade = true;
    engine::Scene* map = manager->changeScene(SCENE_QUEST_WORLDMAP, &quiet);
    ASSERT_NE(map, nullptr);
    frames(1);
    EXPECT_EQ(running(), map);
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    frames(1);
    EXPECT_NE(dynamic_cast<TransitionFadeCustom*>(running()), nullptr);
    ASSERT_TRUE(settle());
}

TEST_F(SceneManagerTest, TexturesLoadedOnTheMapScreenGoOnTheNextChange) {
    auto addTexture = [](const std::string& key) {
        unsigned char px[4] = {255, 255, 255, 255};
        engine::Image image;
        image.initWithRawData(px, 1, 1);
        engine::TextureCache::getInstance()->addImage(&image, key);
    };
    addTexture("before");
    NoFadeParameter quiet;
    quiet.noFade = true;
    ASSERT_NE(manager->changeScene(SCENE_QUEST_WORLDMAP, &quiet), nullptr);
    EXPECT_TRUE(PurgeUtil::hasCachedTextures());
    addTexture("while-on-map");
    frames(1);
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    EXPECT_FALSE(PurgeUtil::hasCachedTextures());
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("before"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("while-on-map"), nullptr);
    ASSERT_TRUE(settle());
}

TEST_F(SceneManagerTest, PopNeverFades) {
    ASSERT_NE(manager->pushScene(SCENE_TOP_PAGE, nullptr), nullptr);
    ASSERT_TRUE(settle());
    manager->popScene();
    frames(1);
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(manager->getChangeState(), 0);
}

// A change that builds no screen gives the screen on display back: what its leave locked is
// undone, latest first, on the next frame, and a popup says the screen could not be opened;
// its button closes it and the screen is the player's again.
TEST_F(SceneManagerTest, ADroppedChangeUndoesTheLeavesLocksAndSaysSo) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(manager);
    ASSERT_NE(manager->changeScene(SCENE_TOP_PAGE, nullptr), nullptr);
    ASSERT_TRUE(settle());
    TestScreen* shown = built.front();
    bool locked = false;
    std::vector<int> undone;
    engine::RefPtr<engine::Node> cover(engine::Node::create()); // the undo lets its own go
    shown->addChild(cover.get());
    shown->lockForLeave([&] { undone.push_back(1); });
    shown->lockForLeave(locked, true);
    testsupport::TestAccess::leaveCoverOn(*shown, cover.get());
    shown->lockForLeave([&] { undone.push_back(2); });
    EXPECT_TRUE(locked);
    EXPECT_EQ(manager->changeScene(18, nullptr), nullptr);
    EXPECT_TRUE(locked) << "given back on the next frame, once the screen's own code has run";
    frames(1);
    EXPECT_FALSE(locked);
    EXPECT_EQ(undone, (std::vector<int>{2, 1}));
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_FALSE(shown->isLeaving());
    ASSERT_NE(shown->getCurrentPopup(), nullptr);
    EXPECT_EQ(shown->getCurrentPopup()->getName(), "PopupSceneNotOpened");
    EXPECT_EQ(shown->getCurrentPopup()->getButtonLabels().size(), 1u);
    frames(12);
    shown->getCurrentPopup()->pressButton(0);
    frames(12);
    EXPECT_EQ(shown->getCurrentPopup(), nullptr);
    EXPECT_EQ(manager->getCurrentPelmoraSceneType(), SCENE_TOP_PAGE);
    EXPECT_EQ(running()->getChildren().front(), shown);
    // A second leave that fails is given back the same way.
    shown->lockForLeave(locked, true);
    EXPECT_EQ(manager->changeScene(271, nullptr), nullptr);
    frames(1);
    EXPECT_FALSE(locked);
    app->setSceneManager(old);
}

// A screen with no way back of its own (an ended battle or animation) names where the popup's
// button leads.
TEST_F(SceneManagerTest, ADroppedChangeOfAScreenWithoutAWayBackLeadsWhereItSays) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(manager);
    ASSERT_NE(manager->changeScene(SCENE_QUEST_BATTLE, nullptr), nullptr);
    ASSERT_TRUE(settle(400));
    TestScreen* battle = built.front();
    battle->leadsTo = SCENE_GACHA_TOP;
    EXPECT_EQ(manager->changeScene(18, nullptr), nullptr);
    frames(1);
    ASSERT_NE(battle->getCurrentPopup(), nullptr);
    frames(12);
    battle->getCurrentPopup()->pressButton(0);
    frames(2);
    ASSERT_TRUE(settle(400));
    EXPECT_EQ(manager->getCurrentPelmoraSceneType(), SCENE_GACHA_TOP);
    EXPECT_EQ(built.size(), 2u);
    app->clearSceneHistory();
    app->setSceneManager(old);
}

// The way on a screen names is the screen that could not be built: the popup leads home, or it
// would lead to the same error for good. A chain that handed the player on (a result chain, the
// login sequence) goes on instead, whatever the screen names.
TEST_F(SceneManagerTest, ADroppedChangeLeadsHomeWhenTheWayOnFailedAndGoesOnWithAChain) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(manager);
    ASSERT_NE(manager->changeScene(SCENE_QUEST_BATTLE, nullptr), nullptr);
    ASSERT_TRUE(settle(400));
    TestScreen* battle = built.front();
    battle->leadsTo = 18;
    const int before = PelmoraSceneManager::getUnbuiltSceneCount();
    EXPECT_EQ(manager->changeScene(18, nullptr), nullptr);
    int chained = 0;
    EXPECT_TRUE(PelmoraSceneManager::goOnIfDropped(before, [&] { ++chained; }));
    frames(1);
    ASSERT_NE(battle->getCurrentPopup(), nullptr);
    frames(12);
    battle->keyBackClicked(nullptr);
    frames(12);
    ASSERT_NE(battle->getCurrentPopup(), nullptr) << "left by its button only";
    battle->getCurrentPopup()->pressButton(0);
    frames(12);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(built.size(), 1u) << "the chain's step, not the screen's named way";
    // The next dropped change has no chain: the named way is the one that failed, so home.
    EXPECT_FALSE(
        PelmoraSceneManager::goOnIfDropped(PelmoraSceneManager::getUnbuiltSceneCount(), [&] { ++chained; }));
    EXPECT_EQ(manager->changeScene(18, nullptr), nullptr);
    frames(1);
    ASSERT_NE(battle->getCurrentPopup(), nullptr);
    frames(12);
    battle->getCurrentPopup()->pressButton(0);
    frames(2);
    ASSERT_TRUE(settle(400));
    EXPECT_EQ(manager->getCurrentPelmoraSceneType(), SCENE_TOP_PAGE);
    EXPECT_EQ(chained, 1);
    app->clearSceneHistory();
    app->setSceneManager(old);
}

// The first screen of the start-up chain cannot be built and nothing is on display: a bare
// screen says so, and its button runs the chain again from the publisher logo.
TEST_F(SceneManagerTest, AFirstScreenThatCannotBeBuiltLeavesABareScreenThatRetries) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    app->setSceneManager(manager);
    EXPECT_EQ(manager->runWithScene(SCENE_PUBLISHER, nullptr), nullptr);
    frames(2);
    PelmoraCoreLayer* bare = nullptr;
    for (engine::Node* child : running()->getChildren())
        if (auto* layer = dynamic_cast<PelmoraCoreLayer*>(child)) bare = layer;
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->getCurrentPopup(), nullptr);
    EXPECT_EQ(bare->getCurrentPopup()->getName(), "PopupSceneNotOpened");
    const int count = PelmoraSceneManager::getUnbuiltSceneCount();
    frames(12);
    bare->getCurrentPopup()->pressButton(0);
    frames(2);
    EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneCount(), count + 1);
    EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneType(), SCENE_PUBLISHER) << "the chain runs again";
    app->clearSceneHistory();
    app->setSceneManager(old);
}

} // namespace
