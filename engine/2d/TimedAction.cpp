/*
 * Turns elapsed seconds into progress from 0 to 1 for update(); a zero or negative duration
 * finishes on the first step.
 */
#include "engine/2d/TimedAction.h"

#include <algorithm>

namespace engine {

bool TimedAction::initWithDuration(float duration) {
    _duration = duration > 0.f ? duration : 0.f;
    _elapsed = 0.f;
    _done = false;
    return true;
}

bool TimedAction::isDone() const { return _done; }

void TimedAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.f;
    _done = false;
}

void TimedAction::step(float dt) {
    _elapsed += dt;
    float t = 1.f;
    if (_duration > 0.f && _elapsed < _duration - kTimeTolerance) t = std::clamp(_elapsed / _duration, 0.f, 1.f);
    // Set before update(), so an override already sees isDone() true on the last frame.
    if (t >= 1.f) _done = true;
    update(t);
}

}  // namespace engine
