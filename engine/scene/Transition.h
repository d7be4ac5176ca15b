#pragma once
// Scene changes that take time: the outgoing scene leaves and the incoming one
// arrives over a duration, then the director shows the incoming scene alone. Touch
// and key events are held off while a transition runs.
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    TransitionScene();
    static TransitionScene* create(float duration, Scene* scene); // retains both scenes until it ends
    virtual bool initWithDuration(float duration, Scene* scene);
    ~TransitionScene() override;
    const char* getTypeName() const override { return "TransitionScene"; }

    // Ends the transition: the director replaces it with the incoming scene.
    virtual void finish();
    void hideOutShowIn();
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    float getElapsed() const { return _elapsed; }
    bool isInSceneOnTop() const { return _isInSceneOnTop; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit() override;
    void dumpProperties(DumpWriter& out) const override;

protected:
    virtual void sceneOrder() { _isInSceneOnTop = true; }
    virtual void onProgress(float) {}

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0.f;
    double _elapsed = 0;
    bool _isInSceneOnTop = true;
    bool _finished = false;
    bool _cleanupOutScene = true;
};

// Fades the outgoing scene to a colour over the first half, and the incoming one in
// from it over the second.
class TransitionFade : public TransitionScene {
public:
    TransitionFade() = default;
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    const char* getTypeName() const override { return "TransitionFade"; }
    // Opacity of the fade colour now (0..255).
    unsigned char getFadeOpacity() const { return _fadeOpacity; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    void onProgress(float t) override;
    Color3B _color = Color3B::BLACK;
    unsigned char _fadeOpacity = 0;
};

} // namespace engine
