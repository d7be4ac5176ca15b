/*
 * Creates, checks and clones the two kinds of touch listener and keeps the list of touches that a
 * one-by-one listener has claimed. Handlers are public members set after create, so checkAvailable
 * can succeed only once they are in place.
 */
#include "engine/events/EventListenerTouch.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::checkAvailable() {
    // Without a began handler the listener could never claim a touch.
    if (!onTouchBegan) {
        log(LogLevel::Error, "EventListenerTouchOneByOne: onTouchBegan is not set");
        return false;
    }
    return true;
}

// Handlers and the swallow flag are copied, but _claimedTouches is not: a clone starts with no
// claims, even when the original is in the middle of a touch.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallowTouches = _swallowTouches;
    return copy;
}

// Touches are compared by address, not by their id, so a new touch that reuses an id does not
// inherit a claim.
bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

// Does nothing when the touch is not in the list.
void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
    auto& claimed = _claimedTouches;
    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
}

EventListenerTouchAllAtOnce::EventListenerTouchAllAtOnce()
    : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchAllAtOnce::checkAvailable() {
    // Any one of the four handlers makes the listener usable.
    if (!onTouchesBegan && !onTouchesMoved && !onTouchesEnded && !onTouchesCancelled) {
        log(LogLevel::Error, "EventListenerTouchAllAtOnce: no touch handler is set");
        return false;
    }
    return true;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

} // namespace engine
