/*
 * Declares the scene-side wrapper around a display loader, plus a DrawNode subclass for plain
 * filled shapes. GameObject is both a Node and a Subject, so one object sits in the scene graph
 * and also carries its observers. Its methods share the loader pointer, the body type, the touch
 * flag and the touch listener, which start as null, 0 and false. The item hooks, executeCommand
 * and update have empty or zero-returning bodies, so a subclass overrides just those it needs.
 */
#pragma once
// A scene node holding one display loader chosen by display type; it reports its
// loading, start and end, animations, touches and moves to its observers.
#include <string>

#include "Classes/zelklib/layer/Subject.h"
#include "engine/2d/DrawNode.h"
#include "engine/scene/Node.h"

// Only pointers to this type appear here, so the name is enough; a file that calls the loader
// needs its full definition.
class DispObjectLoader;
namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
} // namespace engine

class GameObject : public engine::Node, public Subject {
public:
    // Values start at 1, which leaves 0 for an m_bodyType not yet set. createGameObject and
    // loadObject take a plain int, so the compiler does not stop a value outside this list.
    enum DispType {
        kDispSprite = 1,
        kDispSpriteSheetAnimation = 2,
        kDispStudioAnimation = 3,
        kDispSpine = 4,
        kDispParticle = 5,
        kDispSuperAnimationConverter = 6,
        kDispLWF = 7,
    };
    // The codes travel as the plain int of notify(), so each has to keep a distinct value.
    enum Notification {
        kNotifyStart = 516,
        kNotifyEnd = 517,
        kNotifyPause = 518,
        kNotifyResume = 519,
        kNotifySpriteLoaded = 520,
        kNotifySpineLoaded = 521,
        kNotifyStudioLoaded = 522,
        kNotifySpriteSheetLoaded = 523,
        kNotifyParticleLoaded = 524,
        kNotifyConverterLoaded = 525,
        kNotifyLWFLoaded = 526,
        kNotifyPlay = 527,
        kNotifyPauseAnimation = 528,
        kNotifyAnimationEnded = 529,
        kNotifyTouchBegan = 530,
        kNotifyTouchMoved = 531,
        kNotifyTouchEnded = 532,
        kNotifySetPos = 533,
    };

    static GameObject* createGameObject(int dispType, const std::string& file, const std::string& file2);
    ~GameObject() override;
    const char* getTypeName() const override { return "GameObject"; }

    virtual engine::Node* loadObject(int dispType, const std::string& file, const std::string& file2);
    virtual void loadSprite(const std::string& file);
    virtual void loadSpine(const std::string& jsonFile, const std::string& atlasFile, float scale);
    // The colour comes before the scale, so the scale is the fourth argument here and the third in
    // the overload above.
    virtual void loadSpine(const std::string& jsonFile, const std::string& atlasFile,
                           const engine::Color3B& colour, float scale);
    virtual void loadStudioAnimation(const std::string& file, const std::string& armatureName);
    virtual void loadSpriteSheetAnimation(const std::string& plistFile, const std::string& name);
    virtual void loadParticle(const std::string& file);
    virtual void loadSuperAnimationConverter(const std::string& file);
    virtual void loadLWF(const std::string& file);
    virtual engine::Node* getBodyNode();
    virtual engine::Size getBodySize();
    virtual int getBodyType() const { return m_bodyType; }
    virtual void playAnimation(const std::string& name);
    virtual void pauseAnimation();
    virtual void preloadItems() {}
    virtual void unloadItems() {}
    virtual void start();
    virtual void end();
    virtual void resumeObject();
    virtual void pauseObject();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onAnimationEnded();
    virtual void setPos(const engine::Vec2& position);
    void notify(int code, void* data) override;
    virtual int executeCommand(int, void*) { return 0; }
    void update(float) override {}

    void setUseTouchEvent(bool use);
    void addTouchEvents();
    void removeTouchEvents();
    // Hands out the object's own pointer without retaining it: null before a loader is held, and a
    // caller that keeps it must retain it.
    DispObjectLoader* getLoader() const { return m_loader; }

private:
    void hold(DispObjectLoader* loader, int bodyType, int code);

    DispObjectLoader* m_loader = nullptr; // retained
    int m_bodyType = 0;
    bool m_useTouch = false;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};

class GraphicsNode : public engine::DrawNode {
public:
    static GraphicsNode* create();
    const char* getTypeName() const override { return "GraphicsNode"; }
    // Declaring drawRect here hides any DrawNode overload of the same name for calls made through
    // a GraphicsNode.
    void drawRect(const engine::Rect& rect, const engine::Color4F& fill);
    void drawRect(const engine::Rect& rect, const engine::Color4F& fill, float borderWidth,
                  const engine::Color4F& border);
    void drawCircle(const engine::Vec2& centre, float radius, const engine::Color4F& colour);
};
