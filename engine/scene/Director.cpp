/*
 * Owns the scene stack and the per-frame services, and advances them one fixed step per mainLoop()
 * call. Scene calls such as pushScene() mostly just edit the stack and set _nextScene; the switch
 * itself happens in setNextScene(), inside the next frame. The stack, _nextScene and _runningScene
 * each hold their own reference to a scene, so one scene may be retained several times here.
 * Painting into a canvas is a separate path that visits the same running scene.
 */
#include "engine/scene/Director.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/Image.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/scene/VisitAhead.h"

namespace engine {

namespace {
Director* g_director = nullptr;
} // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

bool Director::hasInstance() {
    return g_director != nullptr;
}

namespace {
std::vector<std::function<void()>>& destroyCallbacks() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}
} // namespace

// The list lives outside the director, so a callback can be registered before one exists.
void Director::atDestroy(std::function<void()> callback) {
    if (callback) destroyCallbacks().push_back(std::move(callback));
}

// g_director stays set until the end, so scenes and callbacks that call getInstance() on their way
// out get this director and not a fresh one. _purging makes mainLoop() return at once meanwhile.
void Director::destroyInstance() {
    if (!g_director) return;
    Director* d = g_director;
    d->_purging = true;
    if (Scene* running = d->_runningScene) {
        // Cleared before the exit calls, so code they run no longer finds this scene as the
        // running one.
        d->_runningScene = nullptr;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    if (d->_nextScene) d->_nextScene->release();
    d->_nextScene = nullptr;
    std::vector<Scene*> stack;
    // Swapped out first, so the loop does not walk a vector that a scene's release could change.
    stack.swap(d->_scenesStack);
    for (Scene* s : stack)
        s->release();
    std::vector<std::function<void()>> callbacks;
    // Emptying the list makes each callback run once; one registered during the loop waits for the
    // next destroy.
    callbacks.swap(destroyCallbacks());
    for (const std::function<void()>& callback : callbacks)
        callback();
    // Running actions hold their nodes (off-stage ones too): let them go.
    d->_actionManager->removeAllActions();
    // Let autoreleased objects go while the services still exist.
    AutoreleasePool::getInstance()->clear();
    d->release();
    AutoreleasePool::getInstance()->clear();
    g_director = nullptr;
}

// The thread that makes the first getInstance() call becomes the main thread for isMainThread().
Director::Director() : _mainThread(std::this_thread::get_id()) {
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _eventDispatcher = new EventDispatcher();
    // Actions step before the other updates, every frame.
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false,
                               [this](float dt) { _actionManager->update(dt); });
}

Director::~Director() {
    if (_openGLView) _openGLView->release();
    // The scheduled update captures this director, so it goes before the action manager and the
    // scheduler are released.
    _scheduler->unscheduleAll();
    _actionManager->release();
    _eventDispatcher->release();
    _scheduler->release();
}

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log(LogLevel::Error, "Director::runWithScene: null scene");
        return;
    }
    if (_runningScene || !_scenesStack.empty()) {
        log(LogLevel::Error, "Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

// Swaps the top of the stack and leaves its depth alone: with A, B stacked, replacing by C gives
// A, C. The running scene keeps its own reference until the switch in the next frame.
void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log(LogLevel::Error, "Director::replaceScene: null scene");
        return;
    }
    if (_scenesStack.empty()) {
        pushScene(scene);
        return;
    }
    // The scene is already waiting to take over, so a repeated call changes nothing.
    if (scene == _nextScene) return;
    if (_nextScene) {
        // A scene that never got to run is dropped.
        if (_nextScene->isRunning()) _nextScene->onExit();
        _nextScene->cleanup();
        _nextScene->release();
        _nextScene = nullptr;
    }
    _sendCleanupToScene = true;
    scene->retain();
    _scenesStack.back()->release();
    _scenesStack.back() = scene;
    _nextScene = scene;
    _nextScene->retain();
}

// Retains twice, once for the stack and once for _nextScene.
void Director::pushScene(Scene* scene) {
    if (!scene) {
        log(LogLevel::Error, "Director::pushScene: null scene");
        return;
    }
    // The covered scene stays on the stack and may return through popScene(), so it exits without
    // cleanup.
    _sendCleanupToScene = false;
    scene->retain();
    _scenesStack.push_back(scene);
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
    _nextScene->retain();
}

// With scenes left below, the switch waits for the next frame. Popping the last one ends it here
// at once, as there is no next scene to trigger setNextScene().
void Director::popScene() {
    if (_scenesStack.empty()) return;
    Scene* top = _scenesStack.back();
    _scenesStack.pop_back();
    if (_scenesStack.empty()) {
        // Nothing left to show: the last scene ends.
        if (_nextScene) {
            _nextScene->release();
            _nextScene = nullptr;
        }
        if (Scene* running = _runningScene; running == top) {
            _runningScene = nullptr;
            running->onExitTransitionDidStart();
            running->onExit();
            running->cleanup();
            running->release();
        }
        top->release();
        return;
    }
    top->release();
    _sendCleanupToScene = true;
    if (_nextScene) _nextScene->release();
    _nextScene = _scenesStack.back();
    _nextScene->retain();
}

void Director::popToRootScene() {
    while (_scenesStack.size() > 1) {
        Scene* s = _scenesStack.back();
        _scenesStack.pop_back();
        // The running scene is left to setNextScene(), which exits and cleans it up; the others
        // get no later chance.
        if (s != _runningScene) {
            if (s->isRunning()) s->onExit();
            s->cleanup();
        }
        s->release();
    }
    if (_scenesStack.empty()) return;
    _sendCleanupToScene = true;
    if (_nextScene) _nextScene->release();
    _nextScene = _scenesStack.back();
    _nextScene->retain();
}

void Director::setNextScene() {
    // The next scene's reference becomes the running scene's; the old running
    // scene's reference is dropped at the end.
    Scene* next = _nextScene;
    _nextScene = nullptr;
    bool runningIsTransition = dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;

    // A transition drives the exit of the scene it leaves.
    Scene* old = _runningScene;
    // When the next scene is a transition, the old one is neither exited nor cleaned up here.
    if (old && !nextIsTransition) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (_sendCleanupToScene) old->cleanup();
    }
    _runningScene = next;
    // A scene that a finished transition has already entered is running by now, and must not be
    // entered a second time.
    if (!runningIsTransition || !next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    if (old) old->release();
}

// --- frame loop ---

void Director::mainLoop() {
    // Guards against a frame being run from within destroyInstance().
    if (_purging) return;
    _scheduler->runFunctionsInMainThread();
    if (_invalid) {
        AutoreleasePool::getInstance()->clear();
        return;
    }
    drawScene();
    AutoreleasePool::getInstance()->clear();
}

void Director::stepFrames(int n) {
    for (int i = 0; i < n; ++i)
        mainLoop();
}

// Each frame advances the clock by the set interval, not by measured time, so n frames always
// cover n intervals. While paused the scheduler is skipped, but the scene switch and the visit
// still happen.
void Director::drawScene() {
    // Time passes while the director is paused, as it does on a phone.
    clock::advance(_animationInterval);
    // A requested zero step lasts one frame; the scheduler still runs then, with 0.
    _deltaTime = _paused || _nextDeltaTimeZero ? 0.f : static_cast<float>(_animationInterval);
    _nextDeltaTimeZero = false;
    if (!_paused) _scheduler->update(_deltaTime);
    if (_frameClearFunction) {
        _frameClearFunction();
    } else {
        ++_defaultClears;
    }
    // Comes after the update, so a scene chosen during it is visited in this same frame.
    if (_nextScene) setNextScene();
    visitahead::frameBegins();
    if (_drawEveryFrame) {
        paintFrame();
    } else if (_runningScene) {
        // Visited even when nothing is painted, without a canvas pushed.
        _runningScene->visit();
    }
    ++_totalFrames;
}

void Director::paintFrame() {
    Size frame = _openGLView ? _openGLView->getFrameSize() : getWinSize();
    // At least one pixel each way, so an empty frame still gives a usable canvas.
    const int w = std::max(1, static_cast<int>(std::lround(frame.width)));
    const int h = std::max(1, static_cast<int>(std::lround(frame.height)));
    if (!_frameCanvas || _frameCanvas->width() != w || _frameCanvas->height() != h)
        _frameCanvas = std::make_unique<Canvas>(w, h);
    // Design points to frame pixels through the viewport, rows top first.
    AffineTransform base;
    if (_openGLView && _openGLView->getViewPortRect().size.width > 0) {
        const Rect& vp = _openGLView->getViewPortRect();
        base.a = _openGLView->getScaleX();
        // Negative because design y grows upwards and rows grow downwards. With h 960, scale 2 and
        // viewport y 0, design y 0 lands on row 960 and y 480 on row 0.
        base.d = -_openGLView->getScaleY();
        base.tx = vp.origin.x;
        base.ty = static_cast<float>(h) - vp.origin.y;
    } else {
        Size win = getWinSize();
        base.a = win.width > 0 ? static_cast<float>(w) / win.width : 1.f;
        base.d = -(win.height > 0 ? static_cast<float>(h) / win.height : 1.f);
        base.ty = static_cast<float>(h);
    }
    _frameCanvas->setBaseTransform(base);
    _frameCanvas->clear(Color4F(0, 0, 0, 1));
    Canvas::push(_frameCanvas.get());
    if (_runningScene) _runningScene->visit();
    Canvas::pop(_frameCanvas.get());
}

std::unique_ptr<Image> Director::drawFramePicture() {
    // Leaves _frameCanvas set, so the next line can rely on it.
    paintFrame();
    return _frameCanvas->toImage();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        log(LogLevel::Error, "Director::setAnimationInterval: %f is not a frame time", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::stopAnimation() {
    _invalid = true;
}
void Director::startAnimation() {
    _invalid = false;
}
void Director::pause() {
    _paused = true;
}
void Director::resume() {
    _paused = false;
}

// --- view ---

void Director::setOpenGLView(GLView* view) {
    if (view == _openGLView) return;
    // Retained before the old view is released; either may be null.
    if (view) view->retain();
    if (_openGLView) _openGLView->release();
    _openGLView = view;
}

// Falls back to 320 by 480 without a view, and to the frame size while no design size is set.
Size Director::getWinSize() const {
    if (!_openGLView) return Size(320, 480);
    Size s = _openGLView->getDesignResolutionSize();
    if (s.width <= 0 || s.height <= 0) return _openGLView->getFrameSize();
    return s;
}

Size Director::getWinSizeInPixels() const {
    return getWinSize() * _contentScaleFactor;
}

Size Director::getVisibleSize() const {
    return _openGLView ? _openGLView->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return _openGLView ? _openGLView->getVisibleOrigin() : Vec2();
}

void Director::onDesignResolutionChanged() {}

void Director::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == _scheduler) return;
    // The new scheduler is retained before the old is let go; null or the current one changes
    // nothing.
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

void Director::setActionManager(ActionManager* manager) {
    if (!manager || manager == _actionManager) return;
    manager->retain();
    // The old manager's entry must go before its release, or the scheduler would keep an update
    // under a freed target.
    _scheduler->unscheduleUpdate(_actionManager);
    _actionManager->release();
    _actionManager = manager;
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false,
                               [this](float dt) { _actionManager->update(dt); });
}

void Director::performFunctionInMainThread(std::function<void()> function) {
    _scheduler->performFunctionInMainThread(std::move(function));
}

bool Director::isMainThread() const {
    return std::this_thread::get_id() == _mainThread;
}

} // namespace engine
