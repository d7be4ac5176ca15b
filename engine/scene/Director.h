#pragma once
// Runs the frame loop: the main-thread queue, the scheduler (with the actions), the
// frame clear, the scene switch, the visit and the end-of-frame release of
// autoreleased objects. Frames are drawn into pixels only when asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class ActionManager;
class Canvas;
class EventDispatcher;
class Image;
class GLView;
class Node;
class Scene;
class Scheduler;

class Director : public Ref {
public:
    static Director* getInstance();
    // Ends the running scenes and frees the director's services; the next
    // getInstance() starts afresh (tests use this between cases).
    static void destroyInstance();
    // Whether a director exists, without making one.
    static bool hasInstance();
    // Runs once when the director is destroyed, after its scenes and before its services go
    // (for objects kept for the life of the process).
    static void atDestroy(std::function<void()> callback);

    // --- scenes ---
    Scene* getRunningScene() const { return _runningScene; }
    void runWithScene(Scene* scene); // retains the scene
    void replaceScene(Scene* scene); // retains the new scene, releases the old
    void pushScene(Scene* scene);    // retains the scene
    void popScene();                 // releases the scene that leaves
    void popToRootScene();
    std::size_t getSceneCount() const { return _scenesStack.size(); }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }
    // The scene that takes over at the next frame, if any.
    Scene* getNextScene() const { return _nextScene; }

    // --- frame loop ---
    // One frame: queue, scheduler, frame clear, scene switch, visit, autorelease.
    void mainLoop();
    // Runs n frames (tests and the host's fast mode).
    void stepFrames(int n);
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    // The next frame's time step is zero (once): a change of interval starts on a clean step.
    void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
    // Stop/start of the frame loop (background/foreground); a stopped loop's
    // mainLoop() still drains the queue but runs no frame.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return !_invalid; }
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    float getDeltaTime() const { return _deltaTime; }
    std::uint64_t getTotalFrames() const { return _totalFrames; }

    // Called each frame after the scheduler's update and before the scene is
    // visited, in place of clearing the colour and depth buffers.
    void setFrameClearFunction(std::function<void()> clear) { _frameClearFunction = std::move(clear); }
    bool hasFrameClearFunction() const { return static_cast<bool>(_frameClearFunction); }
    // Frames that cleared the buffers themselves (no frame-clear function).
    std::uint64_t getDefaultClearCount() const { return _defaultClears; }

    // --- pictures ---
    // The running scene drawn now into a picture of the view's frame size (RGBA, top
    // row first); nothing runs or advances.
    std::unique_ptr<Image> drawFramePicture();
    // With this on, every frame's visit also draws into the frame picture.
    void setDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }
    bool isDrawEveryFrame() const { return _drawEveryFrame; }
    // The last frame drawn (every-frame drawing or drawFramePicture), or null.
    const Canvas* getFrameCanvas() const { return _frameCanvas.get(); }

    // --- view ---
    GLView* getOpenGLView() const { return _openGLView; }
    void setOpenGLView(GLView* view);
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale) { _contentScaleFactor = scale; }
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    // The view's design size changed.
    void onDesignResolutionChanged();

    // --- services ---
    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return _actionManager; }
    void setActionManager(ActionManager* manager);
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // Thread-safe: runs on the main thread at the start of the next frame.
    void performFunctionInMainThread(std::function<void()> function);
    bool isMainThread() const;

private:
    Director();
    ~Director() override;
    void setNextScene();
    void drawScene();
    // Visits the running scene into the frame canvas (made or resized to the frame size).
    void paintFrame();

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    GLView* _openGLView = nullptr;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*> _scenesStack; // retained
    bool _sendCleanupToScene = false;

    double _animationInterval = 1.0 / 30.0;
    bool _nextDeltaTimeZero = false;
    float _deltaTime = 0.f;
    bool _invalid = false;
    bool _paused = false;
    bool _displayStats = false;
    bool _purging = false;
    float _contentScaleFactor = 1.f;
    std::uint64_t _totalFrames = 0;
    std::uint64_t _defaultClears = 0;
    std::function<void()> _frameClearFunction;
    std::thread::id _mainThread;
    bool _drawEveryFrame = false;
    std::unique_ptr<Canvas> _frameCanvas;
};

} // namespace engine
