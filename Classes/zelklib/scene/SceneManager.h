#pragma once
// The default scene manager: one top layer per scene, shown with a 0.4 s fade.
// The game's manager supplies the layers by overriding createTopLayer.
#include "Classes/zelklib/scene/ISceneManager.h"
#include "engine/base/Ref.h"

namespace engine {
class Layer;
}

class SceneManager : public engine::Ref, public ISceneManager {
public:
    static constexpr float kFadeDuration = 0.4f;

    ~SceneManager() override = default;
    bool init() override;
    engine::Scene* nextScene() override;
    engine::Scene* previousScene() override;
    engine::Scene* runWithScene(int sceneType, SceneParameter* parameter) override;
    engine::Scene* changeScene(int sceneType, SceneParameter* parameter) override;
    engine::Scene* pushScene(int sceneType, SceneParameter* parameter) override;
    void popScene() override;
    engine::Scene* createScene(int sceneType, SceneParameter* parameter) override;
    virtual engine::Layer* createTopLayer(int sceneType, SceneParameter* parameter);
};
