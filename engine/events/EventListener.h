#pragma once
// What the event dispatcher calls: one listener per kind of event. A listener is
// registered with one dispatcher at a time, either at a fixed priority or bound to a
// node (scene-graph priority, front-most node first).
#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, ACCELERATION, CUSTOM };
    // Listeners of one id receive the same events: the event name for custom
    // listeners, a fixed id for the other kinds.
    using ListenerID = std::string;

    // False (with a logged reason) when the listener lacks the callbacks it needs.
    virtual bool checkAvailable() = 0;
    // An unregistered, enabled copy with the same callbacks (and swallow setting), autoreleased.
    virtual EventListener* clone() = 0;

    // A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    // Scene-graph listeners are paused while their node is off the stage or paused.
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _isRegistered; }

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return _fixedPriority; }
    // The node of a scene-graph listener, else null.
    Node* getAssociatedNode() const { return _node; }

protected:
    EventListener(Type type, ListenerID id) : _type(type), _listenerID(std::move(id)) {}
    // Hands the event to the listener's callback (touch listeners are driven by the
    // dispatcher touch by touch instead).
    virtual void onEvent(Event* event) { (void)event; }

private:
    friend class EventDispatcher;

    Type _type;
    ListenerID _listenerID;
    bool _isEnabled = true;
    bool _paused = false;
    bool _isRegistered = false;
    int _fixedPriority = 0;
    Node* _node = nullptr;
    // Order of registration; breaks ties between equal priorities.
    unsigned long long _serial = 0;
};

} // namespace engine
