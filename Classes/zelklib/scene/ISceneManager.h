#pragma once
class SceneParameter;
namespace engine {
class Scene;
}

// Builds and shows screens by scene type.
class ISceneManager {
public:
    virtual bool init() = 0;
    virtual engine::Scene* nextScene() = 0;
    virtual engine::Scene* previousScene() = 0;
    // Each returns the new scene, or null when none was made.
    virtual engine::Scene* runWithScene(int sceneType, SceneParameter* parameter) = 0;
    virtual engine::Scene* changeScene(int sceneType, SceneParameter* parameter) = 0;
    virtual engine::Scene* pushScene(int sceneType, SceneParameter* parameter) = 0;
    virtual void popScene() = 0;
    virtual engine::Scene* createScene(int sceneType, SceneParameter* parameter) = 0;

protected:
    ~ISceneManager() = default;
};
