/*
 * Wraps an interval action and bends its time: update() passes the progress through easeTime() and
 * hands the result to the inner action, which is thus driven by update() and not by step(). The
 * shared base retains the inner action, forwards start and stop to it and takes over its duration.
 * The concrete eases differ in their curve, in the parameter they store (a rate, a period or none)
 * and in the class their reverse() creates; macros generate that code. An ease must be initialised
 * with an action before it is started, since the inner one is then used unchecked.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/Easing.h"
#include "engine/base/Log.h"

namespace engine {

// --- ActionEase ---

bool ActionEase::initWithAction(ActionInterval* action) {
    // On null nothing is retained, and the false result makes makeAction() delete the new ease, so
    // create() returns null.
    if (!action) {
        log(LogLevel::Error, "ActionEase: null action");
        return false;
    }
    // Retained before the old one is released, so that passing the action already held does not
    // free it in between.
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    // The duration is read once, here; a later setDuration() on the inner action does not reach
    // the ease.
    return ActionInterval::initWithDuration(action->getDuration());
}

// The inner action is null when init refused its argument, as makeAction() then deletes the ease.
ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action gets only update() calls from here on, so this is its one chance to record
    // the state it begins from.
    _inner->startWithTarget(target);
}

// The inner action stops first, while the ease still has its own target.
void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Without a target, as after stop(), there is nothing to change.
    if (!_target) return;
    // An inner action that was stopped on its own has lost its target; it gets the pointer back
    // here, without its startWithTarget() running again.
    if (!_inner->getTarget()) _inner->setTarget(_target);
    // The eased value is passed on unclamped, so a curve that overshoots, as back and elastic ones
    // do, gives the inner action times below 0 or above 1.
    _inner->update(easeTime(t));
}

// The rate is stored as given, with no range check, and goes to the curve at each update and on to
// clones and reversed eases.
bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

// Same scheme with the period of the elastic curves, for which the create() without a period
// passes 0.3.
bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    _period = period;
    return ActionEase::initWithAction(action);
}

// --- rate curves ---

#define ENGINE_RATE_EASE_IMPL(Name, Curve, Reverse)                                                          \
    Name* Name::create(ActionInterval* action, float rate) {                                                 \
        return detail::makeAction<Name>([&](Name* e) { return e->initWithAction(action, rate); });           \
    }                                                                                                        \
    Name* Name::clone() const {                                                                              \
        return Name::create(_inner->clone(), _rate);                                                         \
    }                                                                                                        \
    EaseRateAction* Name::reverse() const {                                                                  \
        ActionInterval* r = _inner->reverse();                                                               \
        return r ? Reverse::create(r, _rate) : nullptr;                                                      \
    }                                                                                                        \
    float Name::easeTime(float t) const {                                                                    \
        return easing::Curve(t, _rate);                                                                      \
    }

// Each line names the class, its curve and the class that reverse() builds: in and out swap,
// in-out stays itself. Reversing an EaseIn of rate 2 gives an EaseOut of rate 2 around the
// reversed inner action, or null when that action has no reverse. clone() wraps a clone of the
// inner action, so that two eases do not drive the same one; a null clone makes create() log and
// return null. The elastic and fixed families further down follow the same pattern, with a period
// or with no parameter.
ENGINE_RATE_EASE_IMPL(EaseIn, easeIn, EaseOut)
ENGINE_RATE_EASE_IMPL(EaseOut, easeOut, EaseIn)
ENGINE_RATE_EASE_IMPL(EaseInOut, easeInOut, EaseInOut)
#undef ENGINE_RATE_EASE_IMPL

// --- elastic curves ---

#define ENGINE_ELASTIC_EASE_IMPL(Name, Curve, Reverse)                                                       \
    Name* Name::create(ActionInterval* action) {                                                             \
        return create(action, 0.3f);                                                                         \
    }                                                                                                        \
    Name* Name::create(ActionInterval* action, float period) {                                               \
        return detail::makeAction<Name>([&](Name* e) { return e->initWithAction(action, period); });         \
    }                                                                                                        \
    Name* Name::clone() const {                                                                              \
        return Name::create(_inner->clone(), _period);                                                       \
    }                                                                                                        \
    EaseElastic* Name::reverse() const {                                                                     \
        ActionInterval* r = _inner->reverse();                                                               \
        return r ? Reverse::create(r, _period) : nullptr;                                                    \
    }                                                                                                        \
    float Name::easeTime(float t) const {                                                                    \
        return easing::Curve(t, _period);                                                                    \
    }

ENGINE_ELASTIC_EASE_IMPL(EaseElasticIn, elasticIn, EaseElasticOut)
ENGINE_ELASTIC_EASE_IMPL(EaseElasticOut, elasticOut, EaseElasticIn)
ENGINE_ELASTIC_EASE_IMPL(EaseElasticInOut, elasticInOut, EaseElasticInOut)
#undef ENGINE_ELASTIC_EASE_IMPL

// --- fixed curves ---

#define ENGINE_SIMPLE_EASE_IMPL(Name, Curve, Reverse)                                                        \
    Name* Name::create(ActionInterval* action) {                                                             \
        return detail::makeAction<Name>([&](Name* e) { return e->initWithAction(action); });                 \
    }                                                                                                        \
    Name* Name::clone() const {                                                                              \
        return Name::create(_inner->clone());                                                                \
    }                                                                                                        \
    ActionEase* Name::reverse() const {                                                                      \
        ActionInterval* r = _inner->reverse();                                                               \
        return r ? Reverse::create(r) : nullptr;                                                             \
    }                                                                                                        \
    float Name::easeTime(float t) const {                                                                    \
        return easing::Curve(t);                                                                             \
    }

// Walked backwards, an in curve is the matching out curve.
ENGINE_SIMPLE_EASE_IMPL(EaseSineIn, sineIn, EaseSineOut)
ENGINE_SIMPLE_EASE_IMPL(EaseSineOut, sineOut, EaseSineIn)
ENGINE_SIMPLE_EASE_IMPL(EaseSineInOut, sineInOut, EaseSineInOut)
ENGINE_SIMPLE_EASE_IMPL(EaseQuadraticActionIn, quadraticIn, EaseQuadraticActionOut)
ENGINE_SIMPLE_EASE_IMPL(EaseQuadraticActionOut, quadraticOut, EaseQuadraticActionIn)
ENGINE_SIMPLE_EASE_IMPL(EaseQuadraticActionInOut, quadraticInOut, EaseQuadraticActionInOut)
ENGINE_SIMPLE_EASE_IMPL(EaseCubicActionIn, cubicIn, EaseCubicActionOut)
ENGINE_SIMPLE_EASE_IMPL(EaseCubicActionOut, cubicOut, EaseCubicActionIn)
ENGINE_SIMPLE_EASE_IMPL(EaseCubicActionInOut, cubicInOut, EaseCubicActionInOut)
ENGINE_SIMPLE_EASE_IMPL(EaseQuinticActionIn, quinticIn, EaseQuinticActionOut)
ENGINE_SIMPLE_EASE_IMPL(EaseQuinticActionOut, quinticOut, EaseQuinticActionIn)
ENGINE_SIMPLE_EASE_IMPL(EaseQuinticActionInOut, quinticInOut, EaseQuinticActionInOut)
ENGINE_SIMPLE_EASE_IMPL(EaseExponentialIn, exponentialIn, EaseExponentialOut)
ENGINE_SIMPLE_EASE_IMPL(EaseExponentialOut, exponentialOut, EaseExponentialIn)
ENGINE_SIMPLE_EASE_IMPL(EaseExponentialInOut, exponentialInOut, EaseExponentialInOut)
ENGINE_SIMPLE_EASE_IMPL(EaseBackIn, backIn, EaseBackOut)
ENGINE_SIMPLE_EASE_IMPL(EaseBackOut, backOut, EaseBackIn)
ENGINE_SIMPLE_EASE_IMPL(EaseBackInOut, backInOut, EaseBackInOut)
ENGINE_SIMPLE_EASE_IMPL(EaseBounceIn, bounceIn, EaseBounceOut)
ENGINE_SIMPLE_EASE_IMPL(EaseBounceOut, bounceOut, EaseBounceIn)
ENGINE_SIMPLE_EASE_IMPL(EaseBounceInOut, bounceInOut, EaseBounceInOut)
#undef ENGINE_SIMPLE_EASE_IMPL

} // namespace engine
