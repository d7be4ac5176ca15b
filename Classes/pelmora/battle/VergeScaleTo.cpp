/*
 * Interpolates the scale linearly from its value at the start to the target and multiplies it by a
 * sine wobble that is worked out from the elapsed fraction alone.
 */
#include "Classes/pelmora/battle/VergeScaleTo.h"

#include <cmath>

#include "engine/scene/Node.h"

VergeScaleTo* VergeScaleTo::create(float duration, float targetScale, float amplitude1, float amplitude2,
                                   float frequency) {
    auto* action = new VergeScaleTo();
    if (!action->initWithDuration(duration, targetScale, amplitude1, amplitude2, frequency)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool VergeScaleTo::initWithDuration(float duration, float targetScale, float amplitude1, float amplitude2,
                                    float frequency) {
    _targetScale = targetScale;
    _amplitude1 = amplitude1;
    _amplitude2 = amplitude2;
    _frequency = frequency;
    return ActionInterval::initWithDuration(duration);
}

VergeScaleTo* VergeScaleTo::clone() const {
    return create(_duration, _targetScale, _amplitude1, _amplitude2, _frequency);
}

void VergeScaleTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Only the x scale is read, and update writes it to both axes, so a node with unequal scales
    // becomes uniform at the first step.
    _start = target->getScaleX();
    _change = _targetScale - _start;
}

void VergeScaleTo::update(float t) {
    if (!_target) return;
    // The wobble's own constant is 3.14, not pi.
    const float factor =
        1 + _amplitude1 + (_amplitude2 - _amplitude1) * t * std::sin(t * _duration * _frequency * 2 * 3.14f);
    // From 1 to 2 with amplitudes 0 and 0.2, halfway through at a sine of 1, this gives 1.5 * 1.1
    // = 1.65.
    const float scale = (_start + _change * t) * factor;
    _target->setScaleX(scale);
    _target->setScaleY(scale);
}
