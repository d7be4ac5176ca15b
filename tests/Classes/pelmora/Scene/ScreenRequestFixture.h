#pragma once
// A screen read from its layout under resources/ on a running director, with the fixture
// server behind its requests and a scene manager that records the changes it asks for.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace screenfixture {

class RecordingSceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        parameters.emplace_back(parameter);
        return nullptr;
    }
    std::vector<int> types;
    std::vector<std::unique_ptr<SceneParameter>> parameters;
};

// Stands the screens pushed into the history without building them: the running scene stays.
class HistoryRecorder : public RecordingSceneManager {
public:
    // A recorder made the application's scene manager.
    static engine::RefPtr<HistoryRecorder> install() {
        engine::RefPtr<HistoryRecorder> recorder(engine::createAutoreleased<HistoryRecorder>());
        ApplicationManager::getInstance()->setSceneManager(recorder.get());
        return recorder;
    }
    engine::Scene* pushScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
    // The history emptied, then `previous` and `screen` stood in it.
    void standIn(int previous, int screen) const {
        ApplicationManager* app = ApplicationManager::getInstance();
        app->clearSceneHistory();
        app->pushSceneExec(SceneBuildInfo(previous, nullptr));
        app->pushSceneExec(SceneBuildInfo(screen, nullptr));
    }
};

class ScreenRequestTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
    }
    void TearDown() override {
        GameRequestTest::TearDown();
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
        PelmoraOptionManager::destroyInstance();
    }
    static void config(const char* name, const char* value) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }
    // Adds the screen read from its layout to the running scene and lets it enter.
    template <class T> T* openScreen(const char* layout) {
        T* screen = dynamic_cast<T*>(PartsBase::loadUI(layout));
        if (!screen) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        frames(2);
        return screen;
    }

    RecordingSceneManager* manager = nullptr;
};

} // namespace screenfixture
