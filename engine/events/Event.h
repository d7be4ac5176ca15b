/*
 * Plain carriers of event data: a base with a kind, a stop flag and a current target, and one
 * subclass per payload. The dispatcher reads the kind to choose the cast and the listeners, sets
 * the target before a callback and reads the stop flag after it. Pointers held here (target,
 * touches, user data) are borrowed, so whoever sends the event keeps them alive while it is
 * handled.
 */
#pragma once
// Events handed to listeners by the event dispatcher.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };
    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    // Takes effect once the running callback returns: the dispatcher tests the flag between calls.
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }
    void resetStopped() { _isStopped = false; }
    // The node of the listener being called (scene-graph listeners), else null.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _isStopped = false;
    Node* _currentTarget = nullptr;
};

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}
    // Stored as a bare pointer: the event neither frees it nor knows its type, so sender and
    // listener must agree on both.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    const std::string& getEventName() const { return _eventName; }

private:
    void* _userData = nullptr;
    std::string _eventName;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _eventCode; }
    void setEventCode(EventCode code) { _eventCode = code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    // Copies the list but not the touches, which are not retained.
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _eventCode = EventCode::BEGAN;
    std::vector<Touch*> _touches;
};

class EventKeyboard : public Event {
public:
    // The platform's back key shares code 6 with escape.
    enum class KeyCode { KEY_NONE = 0, KEY_BACK = 6, KEY_ESCAPE = 6, KEY_MENU = 15, KEY_ENTER = 35 };
    // Since back and escape compare equal, a switch cannot have a case for both, and a listener
    // cannot tell them apart.
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _keyCode(code), _isPressed(pressed) {}
    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _isPressed; }

private:
    KeyCode _keyCode;
    bool _isPressed;
};

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), _acc(acc) {}
    const Acceleration& getAcceleration() const { return _acc; }

private:
    Acceleration _acc;
};

// Names of the engine's own custom events.
inline constexpr const char* EVENT_COME_TO_BACKGROUND = "event_come_to_background";
inline constexpr const char* EVENT_COME_TO_FOREGROUND = "event_come_to_foreground";
inline constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";

} // namespace engine
