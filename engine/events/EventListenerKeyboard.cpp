/*
 * Creates, checks and runs keyboard listeners. Each event goes to the pressed or the released
 * handler, depending on its state.
 */
#include "engine/events/EventListenerKeyboard.h"

#include "engine/base/Log.h"

namespace engine {

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

bool EventListenerKeyboard::checkAvailable() {
    // One handler is enough: a listener that sets just onKeyPressed passes, and onEvent skips
    // releases for it.
    if (!onKeyPressed && !onKeyReleased) {
        log(LogLevel::Error, "EventListenerKeyboard: neither onKeyPressed nor onKeyReleased is set");
        return false;
    }
    return true;
}

// The copy gets its own handler objects, so replacing one later leaves the other listener
// unchanged.
EventListenerKeyboard* EventListenerKeyboard::clone() {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

void EventListenerKeyboard::onEvent(Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    // A copy: the handler may replace itself while it runs.
    auto handler = key->isPressed() ? onKeyPressed : onKeyReleased;
    if (handler) handler(key->getKeyCode(), event);
}

} // namespace engine
