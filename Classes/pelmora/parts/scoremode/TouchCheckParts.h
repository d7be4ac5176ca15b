#pragma once
// An invisible part that hears every touch without taking it and remembers whether the last
// one began inside its hit area (world coordinates). A list screen asks it, when a button in
// a list cell fires, whether the touch began inside the visible list.
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/math/Geometry.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class TouchCheckParts : public CoreCCBNode {
public:
    static TouchCheckParts* create();
    TouchCheckParts() = default;
    ~TouchCheckParts() override;
    const char* getTypeName() const override { return "TouchCheckParts"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override {}
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    virtual bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void ccTouchEnded(engine::Touch*, engine::Event*) {}

    void setTouchHitArea(const engine::Rect& area) { _hitArea = area; }
    void clearTouchHitArea() { _hitArea = engine::Rect(0, 0, 0, 0); }
    bool isTouchEnableArea(const engine::Vec2& point) const { return _hitArea.containsPoint(point); }
    bool isTouchInArea() const { return _touchInArea; }

private:
    engine::EventListenerTouchOneByOne* _listener = nullptr; // the event dispatcher holds it
    engine::Rect _hitArea{0, 0, 0, 0};
    bool _touchInArea = false;
};
