#pragma once
#include <functional>

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

// Key presses and releases (on a phone: the back and menu keys).
class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_keyboard";
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

    bool checkAvailable() override;
    EventListenerKeyboard* clone() override;

protected:
    EventListenerKeyboard();
    void onEvent(Event* event) override;
};

} // namespace engine
