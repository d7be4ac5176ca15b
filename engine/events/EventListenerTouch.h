#pragma once
// Touch listeners: one by one (each finger on its own, claimed at touch-began) and
// all at once (every finger of an event together).
#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_touch_one_by_one";
    static EventListenerTouchOneByOne* create();

    // True claims the touch: its moved/ended/cancelled then come to this listener.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing listener keeps the touches it claims from the listeners after it.
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() override;
    EventListenerTouchOneByOne* clone() override;

protected:
    EventListenerTouchOneByOne();

private:
    friend class EventDispatcher;
    bool claims(const Touch* touch) const;
    void unclaim(const Touch* touch);

    bool _swallowTouches = false;
    std::vector<const Touch*> _claimedTouches;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_touch_all_at_once";
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

    bool checkAvailable() override;
    EventListenerTouchAllAtOnce* clone() override;

protected:
    EventListenerTouchAllAtOnce();
};

} // namespace engine
