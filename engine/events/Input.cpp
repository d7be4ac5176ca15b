/*
 * Turns injected fingers, keys, lifecycle changes and accelerometer samples into engine events and
 * sends them through the director's dispatcher. Touches that are down live in one shared map by
 * id: touchBegan adds an entry, and continueTouch updates it and removes it on ended or cancelled.
 * The accelerometer switch and interval sit in the same shared state, which reset puts back to its
 * defaults.
 */
#include "engine/events/Input.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine::input {

namespace {

struct State {
    std::map<int, RefPtr<Touch>> touches;
    bool accelerometerEnabled = false;
    double accelerometerInterval = 1.0 / 60.0;
};

State& state() {
    static State s;
    return s;
}

void dispatch(Event* event) {
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
}

// The event lives on this stack frame, so a listener must not keep a pointer to it after its
// handler returns.
void dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch});
    dispatch(&event);
}

const char* codeName(EventTouch::EventCode code) {
    switch (code) {
    case EventTouch::EventCode::BEGAN:
        return "began";
    case EventTouch::EventCode::MOVED:
        return "moved";
    case EventTouch::EventCode::ENDED:
        return "ended";
    case EventTouch::EventCode::CANCELLED:
        return "cancelled";
    }
    // Reached only by a value outside the enum; it gives the log's %s a valid string.
    return "?";
}

// Moved, ended and cancelled of a finger that is down.
void continueTouch(EventTouch::EventCode code, int id, float x, float y) {
    auto& touches = state().touches;
    auto it = touches.find(id);
    if (it == touches.end()) {
        log(LogLevel::Warn, "input: touch %s for id %d, which is not down; ignored", codeName(code), id);
        return;
    }
    // Held here so that the touch outlives the dispatch even if the id is reused inside it.
    RefPtr<Touch> touch = it->second;
    touch->setTouchInfo(id, Vec2(x, y));
    bool finished = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    // Removed before the dispatch, so a handler already sees the finger gone from activeTouchCount
    // and may begin a new touch with the same id.
    if (finished) touches.erase(it);
    dispatchTouch(code, touch.get());
}

} // namespace

void touchBegan(int id, float x, float y) {
    auto& touches = state().touches;
    if (auto it = touches.find(id); it != touches.end()) {
        // The end of the earlier touch was lost: whoever holds it hears it cancelled.
        log(LogLevel::Warn, "input: touch began for id %d, which is already down; cancelling the old one",
            id);
        // Copied first, since continueTouch drops the map entry. The cancel is reported at the old
        // touch's last point, not at the new one.
        Vec2 last = it->second->getLocation();
        continueTouch(EventTouch::EventCode::CANCELLED, id, last.x, last.y);
    }
    RefPtr<Touch> touch;
    {
        auto* t = new Touch();
        touch = t;
        // The RefPtr holds its own reference by now, so the one from new is given up; without this
        // the touch would leak.
        t->release();
    }
    touch->setTouchInfo(id, Vec2(x, y));
    // Stored before the dispatch, so that a began handler that ends or moves this id finds it. The
    // local RefPtr keeps the touch alive meanwhile.
    touches[id] = touch;
    dispatchTouch(EventTouch::EventCode::BEGAN, touch.get());
}

void touchMoved(int id, float x, float y) {
    continueTouch(EventTouch::EventCode::MOVED, id, x, y);
}
void touchEnded(int id, float x, float y) {
    continueTouch(EventTouch::EventCode::ENDED, id, x, y);
}
void touchCancelled(int id, float x, float y) {
    continueTouch(EventTouch::EventCode::CANCELLED, id, x, y);
}

void tap(float x, float y, int id) {
    touchBegan(id, x, y);
    touchEnded(id, x, y);
}

std::size_t activeTouchCount() {
    return state().touches.size();
}

void keyBack() {
    EventKeyboard pressed(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatch(&pressed);
    EventKeyboard released(EventKeyboard::KeyCode::KEY_BACK, false);
    dispatch(&released);
}

void customEvent(const std::string& eventName, void* userData) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, userData);
}

void appBackground() {
    app::enterBackground();
}
void appForeground() {
    app::enterForeground();
}

void stepFrames(int n) {
    Director::getInstance()->stepFrames(n);
}

void setAccelerometerEnabled(bool enabled) {
    state().accelerometerEnabled = enabled;
}
bool isAccelerometerEnabled() {
    return state().accelerometerEnabled;
}

void setAccelerometerInterval(double seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0)) {
        log(LogLevel::Error, "input: accelerometer interval %f is not a time; kept %f", seconds,
            state().accelerometerInterval);
        return;
    }
    state().accelerometerInterval = seconds;
}

double getAccelerometerInterval() {
    return state().accelerometerInterval;
}

void injectAcceleration(double x, double y, double z) {
    if (!state().accelerometerEnabled) {
        log(LogLevel::Debug, "input: accelerometer is off; sample dropped");
        return;
    }
    Director* director = Director::getInstance();
    Acceleration sample;
    sample.x = x;
    sample.y = y;
    sample.z = z;
    // Time is counted in frames, not read from a clock: 120 frames at an interval of 1/60 give 2.0
    // seconds, and samples injected in the same frame share a timestamp.
    sample.timestamp = static_cast<double>(director->getTotalFrames()) * director->getAnimationInterval();
    EventAcceleration event(sample);
    dispatch(&event);
}

void reset() {
    // Dropped silently: listeners get no cancelled event for these touches.
    state().touches.clear();
    state().accelerometerEnabled = false;
    state().accelerometerInterval = 1.0 / 60.0;
}

} // namespace engine::input
