#pragma once
// A scene manager for screen tests: it keeps the scene types asked for, shows each
// parameter to `seen` before dropping it, and builds no scene (a refused change). With
// `accepted` set it answers each change with that scene and leaves the parameter to the history.
#include <functional>
#include <vector>

#include "Classes/zelklib/scene/ISceneManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class SceneRecorder : public ISceneManager {
public:
    bool init() override { return true; }
    engine::Scene* nextScene() override { return nullptr; }
    engine::Scene* previousScene() override { return nullptr; }
    engine::Scene* runWithScene(int type, SceneParameter* p) override { return record(type, p); }
    engine::Scene* changeScene(int type, SceneParameter* p) override { return record(type, p); }
    engine::Scene* pushScene(int type, SceneParameter* p) override { return record(type, p); }
    void popScene() override {}
    engine::Scene* createScene(int, SceneParameter* p) override {
        delete p;
        return nullptr;
    }
    std::vector<int> changes;
    std::function<void(int type, SceneParameter* parameter)> seen;
    engine::Scene* accepted = nullptr;

private:
    engine::Scene* record(int type, SceneParameter* p) {
        changes.push_back(type);
        if (seen) seen(type, p);
        if (accepted) return accepted;
        delete p;
        return nullptr;
    }
};
