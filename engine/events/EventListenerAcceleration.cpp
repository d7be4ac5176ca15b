/*
 * Wraps one callback as a listener for acceleration events, filed under a fixed id that the
 * dispatcher looks up.
 */
#include "engine/events/EventListenerAcceleration.h"

#include "engine/base/Log.h"

namespace engine {

EventListenerAcceleration::EventListenerAcceleration(Callback callback)
    : EventListener(Type::ACCELERATION, LISTENER_ID), _callback(std::move(callback)) {}

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    auto* listener = new EventListenerAcceleration(std::move(callback));
    // Autoreleased, so the listener goes away unless a dispatcher or the caller retains it.
    listener->autorelease();
    return listener;
}

bool EventListenerAcceleration::checkAvailable() {
    if (!_callback) {
        log(LogLevel::Error, "EventListenerAcceleration: no callback");
        return false;
    }
    return true;
}

EventListenerAcceleration* EventListenerAcceleration::clone() {
    // Goes through create, so only the callback carries over; registration, priority and pause
    // state start at their defaults.
    auto* copy = create(_callback);
    return copy;
}

void EventListenerAcceleration::onEvent(Event* event) {
    // The sample is copied so that a callback may adjust what it was handed.
    Acceleration sample = static_cast<EventAcceleration*>(event)->getAcceleration();
    if (_callback) _callback(&sample, event);
}

} // namespace engine
