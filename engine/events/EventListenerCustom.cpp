/*
 * Builds, checks and runs listeners for named custom events. The event name doubles as the
 * listener ID, so clone can rebuild a listener from that ID and its callback.
 */
#include "engine/events/EventListenerCustom.h"

#include "engine/base/Log.h"
#include "engine/events/Event.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), _callback(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    listener->autorelease();
    return listener;
}

bool EventListenerCustom::checkAvailable() {
    // The name is tested first because the message for a missing callback prints it.
    if (getListenerID().empty()) {
        log(LogLevel::Error, "EventListenerCustom: no event name");
        return false;
    }
    if (!_callback) {
        log(LogLevel::Error, "EventListenerCustom \"%s\": no callback", getListenerID().c_str());
        return false;
    }
    return true;
}

EventListenerCustom* EventListenerCustom::clone() {
    auto* copy = create(getListenerID(), _callback);
    return copy;
}

// The cast is unchecked: it relies on being handed an EventCustom.
void EventListenerCustom::onEvent(Event* event) {
    if (_callback) _callback(static_cast<EventCustom*>(event));
}

} // namespace engine
