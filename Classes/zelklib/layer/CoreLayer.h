#pragma once
// The framework's base layer: a transparent colour layer that runs a fixed life cycle
// around the engine's enter and exit, tells its observers each step (events 257-263),
// owns its touch and keyboard listeners, turns the back key into keyBackClicked and
// can fill itself from a description file. It is also a request delegate and a
// deferral target for scene changes, both empty here.
#include <string>

#include "Classes/zelklib/layer/Subject.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
} // namespace engine

class CoreLayer : public engine::LayerColor, public Subject, public INetworkManager, public IWaitManager {
public:
    enum LifecycleEvent {
        kEventInit = 257,
        kEventStart = 258,
        kEventEnd = 259,
        kEventEnter = 260,
        kEventEnterTransitionDidFinish = 261,
        kEventExit = 262,
        kEventExitTransitionDidStart = 263,
    };
    enum LayoutKind {
        kLayoutNone = 0,
        kLayoutFormat = 1,
        kLayoutStudio = 2,
        kLayoutSpriteBuilder = 3,
        kLayoutUnset = 4
    };

    static CoreLayer* create();
    CoreLayer() = default;
    ~CoreLayer() override;

    const char* getTypeName() const override { return "CoreLayer"; }

    // --- filling from a file (none sends 257) ---
    virtual bool initWithFormatFile(const std::string& path, void* userData);
    virtual bool initWithStudioFile(const std::string& path, void* userData);
    virtual bool initWithStudioSceneFile(const std::string& path, void* userData);
    virtual bool initWithSpriteBuilderFile(const std::string& path, engine::Ref* owner,
                                           const engine::Size& parentSize, void* userData);

    // --- life cycle hooks ---
    virtual void preloadItems() {}
    virtual void unloadItems() {}
    virtual void buildViews() {}
    virtual void start();
    virtual void startUpdate();
    virtual void endUpdate();
    virtual void end();
    // The game's pause and resume of the layer (actions and listeners). The engine's
    // own calls from enter and exit keep their engine meaning.
    void pause() override;
    void resume() override;
    virtual void onGamePause() {}
    virtual void onGameResume() {}

    // --- observers ---
    void attachObserver(IObserver* observer, int eventId) override;
    void detachObserver(IObserver* observer, int eventId) override;
    // True when any observer is attached, whichever is asked about.
    bool isAttached(IObserver* observer, int eventId) override;
    void notify(int eventId, void* data) override;

    virtual int executeCommand(int command, void* argument);

    // --- request events (empty) ---
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* config) override;
    void eventConnectionError(std::string apiPath, engine::Ref* config) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionRetryNotify(engine::Ref* config, bool flag) override;

    // --- deferred scene changes (empty) ---
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

    // --- lookups ---
    virtual engine::Node* getNodeByTag(int tag);
    virtual engine::Node* getNodeByName(const std::string& name);
    virtual engine::Node* getTopLayer();
    virtual engine::Node* getUIItemByName(const std::string& name, engine::Node* parent, bool flag);
    static int getDispViewCount(engine::Node* node);

    virtual void keyBackClicked(engine::Event* event) {}

    void showParticle(const std::string& path, const engine::Vec2& position, engine::Node* parent);

    // --- engine overrides ---
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void update(float delta) override {}
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(int keyCode, engine::Event* event) override;

    bool m_touchEnabled = true;
    bool m_keyboardEnabled = true;
    bool m_autoStart = true;
    bool m_updateEnabled = false;
    int m_layoutKind = kLayoutUnset;
    engine::Node* m_rootNode = nullptr;

    bool hasTouchListener() const { return m_touchListener != nullptr; }
    bool hasKeyboardListener() const { return m_keyboardListener != nullptr; }

protected:
    bool initColourLayer();
    void installListeners();
    void removeListeners();
    void setRootNode(engine::Node* root, int kind);

private:
    // True for the studio UI widget kinds that the studio search looks at.
    static bool isStudioWidget(const engine::Node* node);
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    engine::EventListenerKeyboard* m_keyboardListener = nullptr;
    bool m_inEngineStep = false; // the engine's enter/exit call pause() and resume()
};
