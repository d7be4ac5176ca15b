/*
 * Shakes a node along a fixed angle with a sine that fades out as progress runs from 0 to 1.
 * startWithTarget notes where the node stands, and each update adds any movement made by others
 * since its last write to _base before putting the new offset on top. _last must therefore hold
 * exactly the position written last.
 */
#include "Classes/pelmora/battle/QuestDamage.h"

#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/scene/Node.h"

namespace {
// The shake's own constant, not pi.
constexpr float kPi = 3.14f;
} // namespace

QuestDamage* QuestDamage::create(float duration, float angle, float amplitude, float frequency,
                                 bool resetOnStop) {
    auto* action = new QuestDamage();
    if (!action->initWithDuration(duration, angle, amplitude, frequency, resetOnStop)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool QuestDamage::initWithDuration(float duration, float angle, float amplitude, float frequency,
                                   bool resetOnStop) {
    _angle = angle;
    _amplitude = amplitude;
    _frequency = frequency;
    _resetOnStop = resetOnStop;
    return ActionInterval::initWithDuration(duration);
}

QuestDamage* QuestDamage::clone() const {
    return create(_duration, _angle, _amplitude, _frequency, _resetOnStop);
}

QuestDamage* QuestDamage::reverse() const {
    return create(_duration, _angle + 180, _amplitude, _frequency, _resetOnStop);
}

void QuestDamage::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _base = _last = target->getPosition();
}

engine::Vec2 QuestDamage::position(float t) const {
    // The first sine is the fade, the second the swing. With duration 0.4, frequency 10 and
    // amplitude 10 there are four swings; at t = 0.0625 the first peaks at about 9.95.
    const float r =
        std::sin((1 - t) * kPi * 0.5f) * _amplitude * std::sin(t * _duration * _frequency * 2 * kPi);
    const float a = _angle * kPi / 180.0f;
    return engine::Vec2(r * std::cos(a), r * std::sin(a));
}

void QuestDamage::update(float t) {
    if (!_target) return;
    _base += _target->getPosition() - _last;
    _last = _base + position(t);
    _target->setPosition(_last);
}

void QuestDamage::stop() {
    // At progress 1 the fade is sin(0), so this puts the node back on its base even when stopped
    // halfway.
    if (_resetOnStop) update(1);
    ActionInterval::stop();
}
