#pragma once
// The story list screens from their layouts on a scene manager that keeps a history: the
// screens they open are recorded and built not, and a way back leads to the scene before.
#include <functional>
#include <vector>

#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "tests/support/RecordedScreenFixture.h"

namespace storylisttest {

class HistorySceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        if (seen) seen(type, parameter);
        // Nothing is built, so the history keeps no entry for it; the way back's entries
        // carry no parameter.
        delete parameter;
        return nullptr;
    }
    engine::Scene* pushScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
    std::vector<int> types;
    std::function<void(int, SceneParameter*)> seen;
};

class StoryListScreenTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        history = new HistorySceneManager();
        ApplicationManager::getInstance()->setSceneManager(history);
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        ApplicationManager::getInstance()->clearSceneHistory();
        RecordedScreenTest::TearDown();
        history->release();
    }
    // The menu, then the list: what a way back from the list returns to.
    void cameFrom(int menuScene, int listScene) {
        ApplicationManager::getInstance()->pushSceneExec(SceneBuildInfo(menuScene, nullptr));
        ApplicationManager::getInstance()->pushSceneExec(SceneBuildInfo(listScene, nullptr));
    }

    HistorySceneManager* history = nullptr;
    engine::Node* screen = nullptr;
};

} // namespace storylisttest
