/*
 * Holds one callback for accelerometer samples. The callback is handed over in create and has no
 * setter, so changing the handler means making a new listener; clone and checkAvailable are the
 * usual listener overrides.
 */
#pragma once
#include <functional>

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

// Accelerometer samples, while the accelerometer is switched on.
class EventListenerAcceleration : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_acceleration";
    using Callback = std::function<void(Acceleration*, Event*)>;
    static EventListenerAcceleration* create(Callback callback);

    bool checkAvailable() override;
    EventListenerAcceleration* clone() override;

protected:
    explicit EventListenerAcceleration(Callback callback);
    void onEvent(Event* event) override;

private:
    Callback _callback;
};

} // namespace engine
