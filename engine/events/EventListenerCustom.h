/*
 * Declares a listener bound to one event name. The name is kept as the base class's listener ID,
 * which getEventName simply returns.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

// A forward declaration is enough here, as the callback type names just a pointer.
class EventCustom;

// Receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    bool checkAvailable() override;
    EventListenerCustom* clone() override;
    const std::string& getEventName() const { return getListenerID(); }

protected:
    EventListenerCustom(const std::string& eventName, Callback callback);
    void onEvent(Event* event) override;

private:
    Callback _callback;
};

} // namespace engine
