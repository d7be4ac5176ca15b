#pragma once
// A screen on its own against the fixture server: the screen reads its layout from the source
// tree, its scene changes are recorded instead of made, its requests go to the fixture server.
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Clock.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace screenrecord {

// Keeps the scene types asked for and the last parameter of the kind T.
template <class T> class RecordingSceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        if (auto* kept = dynamic_cast<T*>(parameter)) last = *kept;
        if (accepts) return engine::Director::getInstance()->getRunningScene();
        delete parameter;
        return nullptr;
    }
    engine::Scene* pushScene(int type, SceneParameter* parameter) override {
        if (accepts) return engine::Director::getInstance()->getRunningScene();
        return PelmoraSceneManager::pushScene(type, parameter);
    }
    std::vector<int> types;
    T last;
    // Answers as if each change were made (the history keeps its parameter; pushed screens stand
    // there without being built) instead of refusing it.
    bool accepts = false;
};

template <class T> class RecordedScreenTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        manager = new RecordingSceneManager<T>();
        ApplicationManager::getInstance()->setSceneManager(manager);
    }
    // The screen's own clean-up runs first, in the test's TearDown.
    void TearDown() override {
        engine::Director::getInstance()->mainLoop();
        GameRequestTest::TearDown();
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        engine::shutdownEngine();
        engine::clock::useWallTime();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }
    // Requests of the path the fixture server got.
    int count(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    engine::Node* addToScene(engine::Node* node) {
        if (node) engine::Director::getInstance()->getRunningScene()->addChild(node);
        return node;
    }

    RecordingSceneManager<T>* manager = nullptr;
};

} // namespace screenrecord
