#pragma once
// Base of the touch controls: a state (normal, highlighted, disabled, selected) and
// control events sent to the handlers registered for them.
#include <functional>
#include <vector>

#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;

class Control : public Layer {
public:
    // Bits, so that a handler can ask for several.
    enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    enum class EventType : unsigned int {
        TOUCH_DOWN = 1,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    using Handler = SEL_CCControlHandler;
    using Callback = std::function<void(Ref* sender, unsigned int event)>;

    Control();
    ~Control() override;
    static Control* create();
    bool init() override;

    // Handlers run in the order they were added, event bit by event bit.
    void sendActionsForControlEvents(unsigned int controlEvents);
    void sendActionsForControlEvents(EventType controlEvent) {
        sendActionsForControlEvents(static_cast<unsigned int>(controlEvent));
    }
    // The target is not retained.
    void addTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int controlEvents);
    void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType controlEvent) {
        addTargetWithActionForControlEvents(target, action, static_cast<unsigned int>(controlEvent));
    }
    // A null action removes every handler of the target; a null target and action
    // remove every handler of those events.
    void removeTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int controlEvents);
    void removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType controlEvent) {
        removeTargetWithActionForControlEvents(target, action, static_cast<unsigned int>(controlEvent));
    }
    // Returns an id for removeCallback.
    int addCallbackForControlEvents(Callback callback, unsigned int controlEvents);
    void removeCallback(int id);

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return _highlighted; }
    State getState() const;
    // Re-applies the look of the current state.
    virtual void needsLayout() {}

    // Whether the touch lies inside the control's bounding box.
    virtual bool isTouchInside(Touch* touch);
    Vec2 getTouchLocation(Touch* touch) const;
    bool hasVisibleParents() const;

    bool onTouchBegan(Touch* touch, Event* event) override { return false; }
    void onTouchMoved(Touch* touch, Event* event) override {}
    void onTouchEnded(Touch* touch, Event* event) override {}
    void onTouchCancelled(Touch* touch, Event* event) override {}

    // Switches the control's own touch listener on or off.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }

    const char* getTypeName() const override { return "Control"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    struct Invocation {
        unsigned int event = 0;
        Ref* target = nullptr;
        Handler action = nullptr;
        Callback callback;
        int id = 0;
    };
    std::vector<Invocation> _invocations;
    int _nextCallbackId = 1;
    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
};

} // namespace engine
