/*
 * Builds listeners that pair an event name with a callback; create returns them autoreleased, so
 * whoever keeps one must retain it.
 */
#include "Classes/zelklib/scene/ApplicationEventListener.h"

ApplicationEventListener* ApplicationEventListener::create(const std::string& name, Callback callback) {
    auto* listener = new ApplicationEventListener();
    if (!listener->init(name, std::move(callback))) {
        delete listener;
        return nullptr;
    }
    listener->autorelease();
    return listener;
}

bool ApplicationEventListener::init(const std::string& name, Callback cb) {
    eventName = name;
    callback = std::move(cb);
    return true;
}

void ApplicationEventListener::notify() {
    // Calling an empty std::function throws, so a listener without a callback does nothing.
    if (callback) callback(this);
}
