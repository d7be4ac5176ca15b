/*
 * Shows a number between two ends on a label while the action runs. startWithTarget puts up the
 * start value, then update turns the progress t into a value, and both pass it through show and
 * format to the label. A formatter, when set, takes over the text completely and the sign flag has
 * no effect.
 */
#include "Classes/pelmora/battle/AnimNumber.h"

#include <cstdio>

#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"

AnimNumber* AnimNumber::create(float duration, std::int64_t from, std::int64_t to, Formatter formatter) {
    auto* action = new AnimNumber();
    if (!action->initWithDuration(duration, from, to, std::move(formatter))) {
        // Not yet in the autorelease pool, so it has to be deleted directly.
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool AnimNumber::initWithDuration(float duration, std::int64_t from, std::int64_t to, Formatter formatter) {
    _from = from;
    _to = to;
    _formatter = std::move(formatter);
    // Initialising switches the sign off, which is why clone and reverse set it again on the new
    // action.
    _sign = false;
    return ActionInterval::initWithDuration(duration);
}

AnimNumber* AnimNumber::clone() const {
    AnimNumber* copy = create(_duration, _from, _to);
    if (copy) copy->setSign(_sign);
    return copy;
}

AnimNumber* AnimNumber::reverse() const {
    AnimNumber* back = create(_duration, _to, _from);
    if (back) back->setSign(_sign);
    return back;
}

std::string AnimNumber::format(std::int64_t v) const {
    if (_formatter) return _formatter(v);
    char text[32];
    // With the flag set, 5 gives "+5" and -5 gives "-5"; zero stays a plain "0".
    std::snprintf(text, sizeof text, (v != 0 && _sign) ? "%+lld" : "%lld", static_cast<long long>(v));
    return text;
}

void AnimNumber::show(std::int64_t v) {
    // Only labels count; another target is left alone rather than misused.
    if (auto* label = dynamic_cast<engine::Label*>(_target)) label->setString(format(v));
}

void AnimNumber::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Shows the start value at once, so the label does not keep its old text until the first
    // update.
    show(_from);
}

void AnimNumber::update(float t) {
    // Taken in double: the ends may lie farther apart than a 64-bit difference holds.
    const double span = static_cast<double>(_to) - static_cast<double>(_from);
    // From 100 to 200 at t = 0.25 the span is 100, the step 25 and the value 125.
    const std::int64_t v = saturate::add(_from, saturate::clamp<std::int64_t>(span * static_cast<double>(t)));
    // At the end _to itself is shown, because a double cannot hold every whole number beyond 2^53
    // and the computed value could be slightly off.
    show((v > _to || t >= 1 || isDone()) ? _to : v);
}
