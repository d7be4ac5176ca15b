#pragma once
// A scene manager that builds nothing: it keeps every change asked for, and takes over its
// parameter, so that a test can read where a screen wanted to go.
#include <memory>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"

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
