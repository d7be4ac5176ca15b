/*
 * Holds the base action's target bookkeeping and Speed, which steps an inner action with scaled
 * time. Speed needs a successful initWithAction() before other calls, as they use the inner action
 * unchecked.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

// Only the current target is cleared; getOriginalTarget() still answers afterwards.
void Action::stop() {
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

// --- Speed ---

Speed* Speed::create(ActionInterval* action, float speed) {
    return detail::makeAction<Speed>([&](Speed* s) { return s->initWithAction(action, speed); });
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) {
        log(LogLevel::Error, "Speed: null action");
        return false;
    }
    // Retaining first keeps the action alive when it is the one already held.
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    _speed = speed;
    return true;
}

Speed::~Speed() {
    if (_inner) _inner->release();
}

Speed* Speed::clone() const {
    return Speed::create(_inner->clone(), _speed);
}

Speed* Speed::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? Speed::create(r, _speed) : nullptr;
}

bool Speed::isDone() const {
    return _inner->isDone();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 2, a frame of 0.1 s advances the inner action by 0.2 s.
    _inner->step(dt * _speed);
}

} // namespace engine
