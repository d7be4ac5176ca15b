/*
 * Builds a scene around one top layer and hands it to the director wrapped in a fade. Running,
 * changing and pushing all go through createScene, which gets its layer from createTopLayer. A
 * null layer ends that path early: the director is not called and the caller receives null.
 */
#include "Classes/zelklib/scene/SceneManager.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

bool SceneManager::init() {
    return true;
}
engine::Scene* SceneManager::nextScene() {
    return nullptr;
}
engine::Scene* SceneManager::previousScene() {
    return nullptr;
}
// Makes no layer here, so without an override each run, change or push returns null and leaves the
// display alone.
engine::Layer* SceneManager::createTopLayer(int, SceneParameter*) {
    return nullptr;
}

engine::Scene* SceneManager::createScene(int sceneType, SceneParameter* parameter) {
    engine::Layer* layer = createTopLayer(sceneType, parameter);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

engine::Scene* SceneManager::runWithScene(int sceneType, SceneParameter* parameter) {
    engine::Scene* scene = createScene(sceneType, parameter);
    if (scene)
        engine::Director::getInstance()->runWithScene(engine::TransitionFade::create(kFadeDuration, scene));
    // The caller gets the bare scene, not the fade around it.
    return scene;
}

engine::Scene* SceneManager::changeScene(int sceneType, SceneParameter* parameter) {
    engine::Scene* scene = createScene(sceneType, parameter);
    if (scene)
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeDuration, scene));
    return scene;
}

engine::Scene* SceneManager::pushScene(int sceneType, SceneParameter* parameter) {
    engine::Scene* scene = createScene(sceneType, parameter);
    if (scene)
        engine::Director::getInstance()->pushScene(engine::TransitionFade::create(kFadeDuration, scene));
    return scene;
}

void SceneManager::popScene() {
    engine::Director::getInstance()->popScene();
}
