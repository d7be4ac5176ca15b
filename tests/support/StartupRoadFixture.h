#pragma once
#include <fstream>
#include <iterator>
// The title and the login sequence on a running director: the app's layouts under
// resources/, the real scene manager with the start-up screens, the fixture game server
// and a stand-in publisher SDK that the test answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/startup/StartupScreens.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Clock.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestAccess.h"

// The game's resources on the search path and a 320 x 568 window, as the screens expect.
inline void useGameResourcesAndWindow() {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    auto* view = engine::GLView::create("test");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
}

class StartupRoadFixture : public coretest::CoreTest {
protected:
    static constexpr const char* kLoginJson =
        R"({"uid":"u100001","username":"fx","access_token":"tok","sessionid":"sid","islogout":0})";

    void startServer(const std::string& scenario) {
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path(scenario);
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        VireDarodAraCommon::setAssetsServerUrl(server->baseUrl() + "cdn/");
    }

    // The layout (its path under resources/) cut to half its bytes and found before the game's
    // own, as a damaged download leaves it.
    void cutLayout(const std::string& layout) {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::ifstream in(std::string(src ? src : ".") + "/resources/" + layout, std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(whole.empty()) << layout;
        writeFile("damaged/" + layout, whole.substr(0, whole.size() / 2));
        engine::FileUtils::getInstance()->addSearchPath(dir + "damaged/", true);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    void SetUp() override {
        CoreTest::SetUp();
        // The app's clock follows the frames: a wait is counted in frames, as in a --fast run.
        engine::clock::useSteppedTime();
        useGameResourcesAndWindow();
        VireDarodAraCommon::setCachePath(PlatformUtils::getDownloadResourcePath().c_str());
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        TimeSyncLogic::getInstance()->resetForTesting();
        PelmoraGameDataRegistrar::getInstance()->registAll();
        ConfigQoroFreeData::destroyInstance();
        LoginManager::destroyInstance();
        StartPelmoraLayer::resetCahTouch();
        ConfigAllFileData::getInstance()->netConfigFinished = true;
        // The notice board opens at the first home entry of a run; the roads here come home
        // as if it had been seen already (the home tests open it themselves).
        ConfigMypage::getInstance()->informationPopupShown = true;

        app = ApplicationManager::getInstance();
        app->clearSceneHistory();
        app->unLock();
        sceneManager = new PelmoraSceneManager();
        sceneManager->init();
        app->setSceneManager(sceneManager);
        registerStartupScreens();
    }

    void TearDown() override {
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, std::chrono::seconds(5));
        for (int type : registered)
            testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(type);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_APP_TOP);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_RIRE_MESSAAGE_ZH);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_RIRE_MESSAAGE);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_RESOURCE_DOWNLOAD);
        engine::Director::getInstance()->getRunningScene();
        testsupport::TestAccess::destroy<LoginSequenceManager>();
        ResourceDownloader::destroyInstance();
        ConfigLogInBonus::destroyInstance();
        ConfigChangeDeviceStatus::destroyInstance();
        ConfigLoginJack::destroyInstance();
        ConfigMypageAction::destroyInstance();
        ConfigPlayMovieGet::destroyInstance();
        ConfigLogin::getInstance()->setDelegate(nullptr);
        ConfigQoroFreeData::destroyInstance();
        engine::shutdownEngine();
        app->setSceneManager(nullptr);
        app->clearSceneHistory();
        sceneManager->release();
        if (server) server->stop();
        engine::HttpClient::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        UserDataManager::getInstance()->clearTableData();
        MasterDataManager::getInstance()->clearTableData();
        LoginManager::destroyInstance();
        ConfigAllFileData::destroyInstance();
        VireDarodAraCommon::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        StartPelmoraLayer::resetCahTouch();
        CoreTest::TearDown();
    }

    // Frames until done() holds, at most as many as `bound` of the app's clock holds.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    // Screens off the road answer with a plain layer and are recorded.
    void recordScreen(int type, std::function<void(SceneParameter*)> onBuilt = nullptr) {
        registered.push_back(type);
        PelmoraSceneFactory::registerScreen(
            type,
            [this, type, onBuilt](PelmoraSceneManager&, const PelmoraSceneFactory::Row&,
                                  SceneParameter* parameter) -> engine::Layer* {
                opened.push_back(type);
                if (onBuilt) onBuilt(parameter);
                lastBuilt = PelmoraCoreLayer::create();
                return lastBuilt;
            });
    }

    // The first node of that name under `node`, depth first.
    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        return testsupport::findNamed(node, name);
    }
    engine::Node* named(const std::string& name) const {
        return findNamed(engine::Director::getInstance()->getRunningScene(), name);
    }

    int currentType() const { return sceneManager->getCurrentPelmoraSceneType(); }
    bool idle() const { return sceneManager->getChangeState() == PelmoraSceneManager::CHANGE_IDLE; }
    StartPelmoraLayer* title() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<StartPelmoraLayer*>(child)) return layer;
        return nullptr;
    }

    // Opens the title and waits until it takes the tap (free data and the stored key are in).
    void openTitle(StartPelmoraLayerParameter* parameter = nullptr) {
        app->runWithSceneExec(SceneBuildInfo(SCENE_APP_TOP, parameter));
        ASSERT_TRUE(pumpUntil([&] { return title() && idle() && !StartPelmoraLayer::s_IsAlreadyTouched; },
                              std::chrono::seconds(10)));
    }
    // The tap on the title, then the SDK's answer.
    void tapAndLogIn() {
        engine::input::tap(160, 284);
        frames(1);
        LoginManager::GetInstance()->onLoginSuccess(kLoginJson);
    }
    bool reach(int type, std::chrono::milliseconds bound = std::chrono::seconds(15)) {
        return pumpUntil([&] { return currentType() == type; }, bound);
    }

    std::unique_ptr<fixture::FixtureServer> server;
    ApplicationManager* app = nullptr;
    PelmoraSceneManager* sceneManager = nullptr;
    std::vector<int> registered;
    std::vector<int> opened;
    PelmoraCoreLayer* lastBuilt = nullptr; // not retained: the running screen's layer
};
