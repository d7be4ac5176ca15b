/*
 * Runs a scene change as a scene of its own, which holds a reference to both the outgoing and the
 * incoming scene. onEnter turns events off, starts the outgoing scene's exit, enters the incoming
 * one and schedules update. Each update turns elapsed time into a progress from 0 to 1 for the
 * onProgress hook, and at the end finish asks the director to replace the transition with the
 * incoming scene. onExit then turns events back on and completes both scenes' lifecycle calls.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace engine {

TransitionScene::TransitionScene() = default;

// Either pointer may still be null here, since init can fail before it sets them.
TransitionScene::~TransitionScene() {
    if (_inScene) _inScene->release();
    if (_outScene) _outScene->release();
}

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* t = new TransitionScene();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        log(LogLevel::Error, "TransitionScene: no incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    _duration = std::max(0.f, duration);
    _inScene = scene;
    _inScene->retain();
    _outScene = Director::getInstance()->getRunningScene();
    if (!_outScene) {
        // Nothing to leave: an empty scene stands in for the outgoing one.
        _outScene = Scene::create();
    }
    _outScene->retain();
    // Tested after both retains, so the destructor's two releases balance even when this scene is
    // refused.
    if (_inScene == _outScene) {
        log(LogLevel::Error, "TransitionScene: incoming scene is the running scene");
        return false;
    }
    sceneOrder();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(false);
    // A pushed transition leaves the outgoing scene on the stack: it must keep its
    // schedules and actions for when it comes back.
    _cleanupOutScene = director->isSendCleanupToScene();
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
    _elapsed = 0;
    _finished = false;
    // Applies the starting state before the first update; a fade, for one, hides the incoming
    // scene here.
    onProgress(0.f);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (_finished) return;
    _elapsed += dt;
    // A zero duration goes straight to 1 and avoids the division. With a duration of 2, 0.5
    // elapsed gives 0.25, and an overshoot is held at 1.
    float t = _duration > 0.f ? static_cast<float>(std::min(1.0, _elapsed / _duration)) : 1.f;
    onProgress(t);
    // The small tolerance ends the transition when summed frame times land just short of the
    // duration, rather than a frame later.
    if (_elapsed + 1e-6 >= _duration) finish();
}

// The flag makes a second call do nothing, so the director is asked only once per run.
void TransitionScene::finish() {
    if (_finished) return;
    _finished = true;
    unscheduleUpdate();
    _inScene->setVisible(true);
    _inScene->setPosition(0, 0);
    _inScene->setScale(1.f);
    _inScene->setRotation(0.f);
    _outScene->setVisible(false);
    _outScene->setPosition(0, 0);
    _outScene->setScale(1.f);
    _outScene->setRotation(0.f);
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::hideOutShowIn() {
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Second half of the calls begun in onEnter: the outgoing scene had its exit start there, and
    // the incoming one its onEnter.
    _outScene->onExit();
    _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (_cleanupOutScene) _outScene->cleanup();
}

// The two scenes are not added as children, so they are visited by hand; the one visited later is
// drawn over the other.
void TransitionScene::visit() {
    if (_isInSceneOnTop) {
        _outScene->visit();
        _inScene->visit();
    } else {
        _inScene->visit();
        _outScene->visit();
    }
    Scene::visit();
}

void TransitionScene::dumpProperties(DumpWriter& out) const {
    out.add("progress", _duration > 0.f ? static_cast<float>(std::min(1.0, _elapsed / _duration)) : 1.f);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (t->initWithDuration(duration, scene, color)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    _color = color;
    return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onProgress(float t) {
    // Out scene shown until the midpoint, the in scene after it.
    if (t < 0.5f) {
        // Rises from 0 towards 255 by the midpoint, then falls back: t = 0.25 gives 127, 0.5 gives
        // 255, 0.75 gives 127 and 1 gives 0. The scenes swap at the peak.
        _fadeOpacity = static_cast<unsigned char>(255.f * (t * 2.f));
        _inScene->setVisible(false);
        _outScene->setVisible(true);
    } else {
        _fadeOpacity = static_cast<unsigned char>(255.f * (2.f - t * 2.f));
        _inScene->setVisible(true);
        _outScene->setVisible(false);
    }
}

void TransitionFade::dumpProperties(DumpWriter& out) const {
    TransitionScene::dumpProperties(out);
    out.add("fade", static_cast<int>(_fadeOpacity));
}

} // namespace engine
