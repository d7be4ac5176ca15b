#pragma once
// Base of the layout widgets: a node that can take touches (hit-tested against its
// content rectangle and the clipping layouts above it), reports them to touch and
// click listeners, passes them up to its parent widgets and can be deep-copied.
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;
    using SEL_TouchEvent = void (Ref::*)(Ref*, TouchEventType);

    Widget();
    ~Widget() override;
    static Widget* create();
    bool init() override;

    // Off by default; on, the widget's own listener takes touches that hit it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // On by default: a touch the widget takes goes to no listener after it.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // On by default: every phase is also offered to the parent widgets (interceptTouchEvent).
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright) { _bright = bright; }
    bool isBright() const { return _bright; }
    virtual void setHighlighted(bool highlighted) { _highlighted = highlighted; }
    bool isHighlighted() const { return _highlighted; }

    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchEventCallback = callback; }
    // The target is not retained.
    void addTouchEventListener(Ref* target, SEL_TouchEvent selector);
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickEventCallback = callback; }

    // Inside the content rectangle, through the real transforms.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Inside every clipping layout above the widget.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    Widget* getWidgetParent() const;
    bool isAncestorsEnabled() const;
    bool isAncestorsVisible() const;

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Touch entry points; the widget's own listener calls them and other nodes may too.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch of a child widget, offered on its way up; passes it on to the parent widget.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    // A deep copy: the widget, its settings and its widget children (other nodes
    // below it are not copied).
    Widget* clone();

    const char* getTypeName() const override { return "Widget"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    virtual Widget* createCloneInstance();
    virtual void copyProperties(Widget* model);
    virtual void copySpecialProperties(Widget* model) {}
    virtual void copyClonedWidgetChildren(Widget* model);
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    void pushDownEvent();
    void moveEvent();
    void releaseUpEvent();
    void cancelUpEvent();

    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _hitted = false; // the current touch began on this widget
    Vec2 _touchBeganPosition, _touchMovePosition, _touchEndPosition;
    ccWidgetTouchCallback _touchEventCallback;
    ccWidgetClickCallback _clickEventCallback;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
};

} // namespace engine
