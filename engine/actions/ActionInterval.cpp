/*
 * Interval actions turn elapsed time into a normalised t and apply it to a node: startWithTarget()
 * records the start values, step() advances the clock, and update(t) computes the state from both.
 * Containers retain their inner actions and start, update and stop them; RepeatForever alone steps
 * its inner action by that action's own clock. Under an overshooting ease t can leave 0..1 or run
 * back, so update() must cope with both. A reverse is a new action, or null where an absolute goal
 * leaves nothing to go back to.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Takes a double so that the caller's division keeps its precision; the narrowing to float comes
// last.
float clamp01(double v) {
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

// Stopped children lose their target; a container that takes one up again (time
// running back under an overshooting ease) hands its own target back.
void ensureTarget(Action* a, Node* target) {
    if (!a->getTarget()) a->setTarget(target);
}

// A "to" value that is reached exactly at t = 1; an overshooting ease goes past it.
float lerp(float from, float to, float t) {
    // The sum alone can miss the goal by rounding: from 1e8 to 1, the float difference rounds to
    // -1e8 and the sum gives 0.
    return t == 1.f ? to : from + (to - from) * t;
}

Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return t == 1.f ? to : from + (to - from) * t;
}

// Clamped because an overshooting t leaves the byte range: 200 to 250 at t = 1.2 gives 260, stored
// as 255. Halves round up, so 0 to 255 at t = 0.5 gives 128.
unsigned char lerpByte(unsigned char from, unsigned char to, float t) {
    if (t == 1.f) return to;
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 255.f)));
}

// Cubic Bezier on one axis, from a at t = 0 to d at t = 1; b and c pull the curve without lying on
// it. The weights sum to 1: for 0, 0, 10, 10 at t = 0.5 they are 1/8, 3/8, 3/8, 1/8 and give 5.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

// The start value is known only once the action runs on a node, so there is no goal to build a
// reverse from. The containers' reverse() pass the null on.
template <class T> T* noReverse(const char* name) {
    log(LogLevel::Error, "%s::reverse: an absolute action has no reverse", name);
    return nullptr;
}

// The list's actions, retained, replace the slots' earlier ones (released).
template <class Slot>
void retainAll(FiniteTimeAction* const* in, std::size_t count, detail::ActionSlots<Slot>& out,
               const char* who) {
    // Counted first because the slots are sized in one go. Every new action is retained before an
    // old one is released, so a list that reuses a current action can't destroy it. An action
    // listed twice is retained twice, matching one release per slot.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in[i]) {
            log(LogLevel::Error, "%s: null action in the list, skipped", who);
            continue;
        }
        in[i]->retain();
        ++kept;
    }
    for (Slot& slot : out)
        slot.action->release();
    out.reset(kept);
    std::size_t j = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (in[i]) out[j++].action = in[i];
}

// The pointers are borrowed: the caller gets no reference of its own and must retain what it wants
// to keep past the container's life.
template <class Slot> std::vector<FiniteTimeAction*> actionsOf(const detail::ActionSlots<Slot>& slots) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(slots.size());
    for (const Slot& slot : slots)
        out.push_back(slot.action);
    return out;
}

// A copied container needs children of its own, since start values and progress live in each
// child.
template <class Slot> std::vector<FiniteTimeAction*> cloneAll(const detail::ActionSlots<Slot>& slots) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(slots.size());
    for (const Slot& slot : slots)
        out.push_back(slot.action->clone());
    return out;
}

} // namespace

// --- ActionInterval ---

bool ActionInterval::initWithDuration(float duration) {
    // Zero, negative or NaN durations complete on the first step.
    _duration = duration > 0.f ? duration : 0.f;
    _elapsed = 0.0;
    return true;
}

// t reaches update() as a float, so t * duration can fall short of the real time by an amount that
// grows with the duration. For a duration of 1000 the second term adds 0.00012; with the fixed
// part alone, a long action could miss a child's end by a rounding error.
double ActionInterval::timeTolerance() const {
    return kTimeEpsilon + static_cast<double>(_duration) * 1.2e-7;
}

void ActionInterval::step(float dt) {
    update(advance(dt));
}

// Derived classes call this first and then read the node's start values. Resetting the clock lets
// the same action be run again.
void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

// --- Sequence ---

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return create(actions.data(), actions.size());
}

Sequence* Sequence::create(FiniteTimeAction* const* actions, std::size_t count) {
    return detail::makeAction<Sequence>([&](Sequence* s) { return s->initWithActions(actions, count); });
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    FiniteTimeAction* list[] = {one, two};
    return create(list, 2);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return initWithActions(actions.data(), actions.size());
}

bool Sequence::initWithActions(FiniteTimeAction* const* actions, std::size_t count) {
    retainAll(actions, count, _slots, "Sequence");
    // Durations are cached as a running sum, so changing a child's duration later does not move
    // the schedule. Children of 1, 0 and 2 get starts 0, 1 and 1 and a total of 3. An empty list
    // gives a total of 0.
    double total = 0.0;
    for (Slot& slot : _slots) {
        slot.start = total;
        slot.duration = slot.action->getDuration();
        // Marks a child whose updates do nothing between its start and its end, as
        // DelayTime::create() declares; updateAt() and walk() then leave it alone.
        slot.idle = slot.action->_idleSteps;
        total += slot.duration;
    }
    _current = 0;
    _currentStarted = false;
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
    for (Slot& slot : _slots)
        slot.action->release();
}

std::vector<FiniteTimeAction*> Sequence::getActions() const {
    return actionsOf(_slots);
}

Sequence* Sequence::clone() const {
    return Sequence::create(cloneAll(_slots));
}

// Both the order and each child are reversed: A, B becomes reversed B, reversed A. A single child
// without a reverse makes the whole result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> list;
    for (std::size_t i = _slots.size(); i-- > 0;) {
        FiniteTimeAction* r = _slots[i].action->reverse();
        if (!r) return nullptr;
        list.push_back(r);
    }
    return Sequence::create(list);
}

// No child is started here. Each one starts when time reaches it, so it records the node as its
// predecessors left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _quietBelow = 0.0;
    _current = 0;
    _currentStarted = false;
    for (Slot& slot : _slots)
        slot.fired = false;
}

// Only the child under way needs stopping: walk() stops each child as it finishes, and later ones
// have not started.
void Sequence::stop() {
    if (_current < _slots.size() && _currentStarted) _slots[_current].action->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

// Takes its own path to updateAt() because time from this action's own steps moves forward, which
// the quiet bound for delays relies on. Through update() the time comes from outside and may run
// back, so no bound is set there.
void Sequence::step(float dt) {
    updateAt(advance(dt), true);
}

void Sequence::update(float t) {
    updateAt(t, false);
}

void Sequence::updateAt(float t, bool stepping) {
    // A bound from an earlier step no longer holds; it is set again below if a delay is still
    // under way.
    _quietBelow = 0.0;
    if (!_target) return;
    // In double, like the slots' starts, so that subtracting a late start does not lose the small
    // remainder.
    const double now = static_cast<double>(t) * _duration;
    const double tol = timeTolerance();
    // Most updates fall inside the action under way: that action alone is updated, or left
    // alone if it is a delay, as the walk would do. An action's start is the end of the one
    // before it to the bit (both are the same running sum), so time has not run back past it.
    if (_currentStarted && _current < _slots.size() && t <= 1.f) {
        Slot& slot = _slots[_current];
        const double d = slot.duration;
        // Uses the same end test as walk(), so both agree on when a child is finished. An instant
        // can't pass both halves, as its start and end are equal, so the division below is by a
        // positive duration.
        if (now + tol >= slot.start && now + tol < slot.start + d) {
            if (slot.idle) {
                // The steps after this one count more time, so they start no earlier in the
                // delay. Below this bound they are still short of its end and of the sequence's,
                // with room for the rounding of t: t * duration is within a relative 1.2e-7 of
                // the elapsed time.
                if (stepping)
                    _quietBelow = std::min((slot.start + d - tol) * (1.0 - 2.4e-7),
                                           (static_cast<double>(_duration) - kTimeEpsilon) * (1.0 - 1e-9));
                return;
            }
            ensureTarget(slot.action, _target);
            double local = (now - slot.start) / d;
            // Within the tolerance now may lie just before the start, which would give a later
            // child a negative time. The first child keeps it, to follow a curve that dips below
            // 0.
            if (!(_current == 0 && local < 0.0)) local = std::clamp(local, 0.0, 1.0);
            slot.action->update(static_cast<float>(local));
            return;
        }
    }
    walk(t, now, tol);
}

// Goes back over children that time has left, then forward, finishing each one it passes with
// update(1) and stop(), so a long frame skips no end. With durations 1, 0 and 2 and time going
// from 0.5 to 2, the first child ends, the instant starts and fires, and the third starts and gets
// (2 - 1) / 2 = 0.5. When _current equals n, all children are finished.
[[gnu::noinline]] void Sequence::walk(float t, double now, double tol) {
    const std::size_t n = _slots.size();
    auto endOf = [&](std::size_t i) { return _slots[i].start + _slots[i].duration; };

    // Time ran back into an action already finished (an ease that overshoots):
    // take it up again where it ended, undoing the one that had started.
    // Actions of no duration run once per run of the sequence, however often time
    // crosses them.
    while (_current > 0 && now + tol < endOf(_current - 1)) {
        if (_current < n && _currentStarted) {
            FiniteTimeAction* undone = _slots[_current].action;
            // Puts the node back where this child found it, before the earlier child takes over
            // again.
            if (_slots[_current].duration > 0.f) undone->update(0.f);
            undone->stop();
        }
        --_current;
        // A child with a duration counts as started, so it resumes with the start values it
        // recorded; starting it again would take the present state as its start. An instant is
        // left unstarted, and its fired flag stops it from running twice.
        _currentStarted = _slots[_current].duration > 0.f;
        if (_currentStarted) _slots[_current].action->setTarget(_target);
    }

    while (_current < n) {
        Slot& slot = _slots[_current];
        FiniteTimeAction* a = slot.action;
        const double d = slot.duration;
        // Past the end (an overshooting ease) the last action follows the curve
        // instead of finishing; it finishes when t comes to 1.
        const bool overshoot = _current + 1 == n && t > 1.f;
        // The tolerance finishes a child whose end is missed by a rounding error in this frame,
        // instead of leaving a sliver for the next one.
        const bool reached = !overshoot && now + tol >= slot.start + d;
        if (d <= 0.0 && slot.fired) {
            if (!reached) break;
            ++_current;
            continue;
        }
        if (!_currentStarted) {
            a->startWithTarget(_target);
            _currentStarted = true;
        } else if (reached || !slot.idle) {
            // A delay under way is left alone until its end: it gets its target back then.
            ensureTarget(a, _target);
        }
        if (reached) {
            if (d <= 0.0) slot.fired = true;
            a->update(1.f);
            a->stop();
            ++_current;
            _currentStarted = false;
            if (!_target) return; // a callback stopped this sequence
            continue;
        }
        if (d <= 0.0) break; // an instant whose time has not come
        // The delay had to be started and given its target, but it has nothing to update before
        // its end.
        if (slot.idle) break;
        double local = (now - slot.start) / d;
        // Before the start only the first action follows the curve.
        if (!overshoot && !(_current == 0 && local < 0.0)) local = std::clamp(local, 0.0, 1.0);
        a->update(static_cast<float>(local));
        break;
    }
}

// --- Spawn ---

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return create(actions.data(), actions.size());
}

Spawn* Spawn::create(FiniteTimeAction* const* actions, std::size_t count) {
    return detail::makeAction<Spawn>([&](Spawn* s) { return s->initWithActions(actions, count); });
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    FiniteTimeAction* list[] = {one, two};
    return create(list, 2);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return initWithActions(actions.data(), actions.size());
}

bool Spawn::initWithActions(FiniteTimeAction* const* actions, std::size_t count) {
    retainAll(actions, count, _slots, "Spawn");
    // The spawn lasts as long as its longest child; an empty list gives 0.
    float longest = 0.f;
    for (Slot& slot : _slots) {
        slot.duration = slot.action->getDuration();
        longest = std::max(longest, slot.duration);
    }
    return ActionInterval::initWithDuration(longest);
}

Spawn::~Spawn() {
    for (Slot& slot : _slots)
        slot.action->release();
}

std::vector<FiniteTimeAction*> Spawn::getActions() const {
    return actionsOf(_slots);
}

Spawn* Spawn::clone() const {
    return Spawn::create(cloneAll(_slots));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> list;
    for (const Slot& slot : _slots) {
        FiniteTimeAction* r = slot.action->reverse();
        if (!r) return nullptr;
        list.push_back(r);
    }
    return Spawn::create(list);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // All flags are cleared before the first child starts, so nothing that runs during a start
    // sees a flag left from an earlier run.
    for (Slot& slot : _slots)
        slot.finished = false;
    for (Slot& slot : _slots)
        slot.action->startWithTarget(target);
}

// Finished children were already stopped by update() and must not be stopped twice.
void Spawn::stop() {
    for (Slot& slot : _slots)
        if (!slot.finished) slot.action->stop();
    ActionInterval::stop();
}

// Each child gets the spawn's time over its own duration. With children of 1 and 3 at t = 0.5, now
// is 1.5: the first gets its final update(1) and stop(), the second gets 0.5.
void Spawn::update(float t) {
    if (!_target) return;
    const double now = static_cast<double>(t) * _duration;
    const double tol = timeTolerance();
    const bool outside = t < 0.f || t > 1.f;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        FiniteTimeAction* a = _slots[i].action;
        const double d = _slots[i].duration;
        // The exact comparison works because _duration is a copy of the longest child's duration,
        // not a computed value. Shorter children don't follow the overshoot; they are held at
        // their end or start below.
        if (outside && d > 0.0 && d == _duration) {
            // The longest actions follow an overshooting ease past their ends.
            if (_slots[i].finished) {
                a->setTarget(_target);
                _slots[i].finished = false;
            }
            ensureTarget(a, _target);
            a->update(t);
        } else if (d <= 0.0 || now + tol >= d) {
            if (_slots[i].finished) continue;
            ensureTarget(a, _target);
            // Set before the update: if a callback in it stops the spawn, stop() passes over this
            // child, which is then stopped once, below.
            _slots[i].finished = true;
            a->update(1.f);
            a->stop();
        } else {
            // Time ran back before this child's end, so it is taken up again with the start values
            // it still has. An instant can't get here, so it fires once per run of the spawn.
            if (_slots[i].finished) {
                a->setTarget(_target);
                _slots[i].finished = false;
            }
            ensureTarget(a, _target);
            a->update(clamp01(now / d));
        }
        if (!_target) return; // a callback stopped this spawn
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return detail::makeAction<Repeat>([&](Repeat* r) { return r->initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log(LogLevel::Error, "Repeat: null action");
        return false;
    }
    // Retained before the old one is released, so passing the current inner action again does not
    // destroy it.
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    _times = times;
    // With times 0 the duration is 0 and the loop in update() never starts the inner action.
    return ActionInterval::initWithDuration(
        static_cast<float>(static_cast<double>(action->getDuration()) * static_cast<double>(times)));
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

Repeat* Repeat::clone() const {
    return Repeat::create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? Repeat::create(r, _times) : nullptr;
}

// The inner action is started by update() at the beginning of each run, so a relative action sets
// out from where the last run left the node.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _total = 0;
    _innerRunning = false;
}

void Repeat::stop() {
    if (_innerRunning) _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

// One update can finish several runs. With an inner duration of 1, 3 times, and now at 2.5, two
// runs are started, brought to 1 and stopped, and the third starts and gets 0.5. An inner action
// of no duration does all its runs in the first update. Finished runs are not taken back when time
// runs back: the run under way is held at its start.
void Repeat::update(float t) {
    if (!_target) return;
    const double now = static_cast<double>(t) * _duration;
    const double tol = timeTolerance();
    const double d = _inner->getDuration();
    while (_total < _times) {
        if (!_innerRunning) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        } else {
            ensureTarget(_inner, _target);
        }
        const double runStart = d * _total;
        if (now + tol >= runStart + d) {
            _inner->update(1.f);
            _inner->stop();
            _innerRunning = false;
            ++_total;
            // The callback may have stopped this action, and stop() clears the target; going on
            // would start another run.
            if (!_target) return;
            continue;
        }
        _inner->update(d > 0.0 ? clamp01((now - runStart) / d) : 1.f);
        break;
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return detail::makeAction<RepeatForever>([&](RepeatForever* r) { return r->initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log(LogLevel::Error, "RepeatForever: null action");
        return false;
    }
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    // The duration is that of a single run; step() does the repeating.
    return ActionInterval::initWithDuration(action->getDuration());
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? RepeatForever::create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Started at once, not on the first update, because step() drives the inner action through its
    // own step() and clock.
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    if (dt > 0.f) _elapsed += dt;
    ensureTarget(_inner, _target);
    _inner->step(dt);
    // Time left over after a run carries into the next one; a frame longer than
    // the inner action runs it several times, each to its end.
    constexpr int kMaxRunsPerStep = 10000;
    for (int runs = 0; _target && _inner->isDone(); ++runs) {
        // Read before the restart below, which sets the inner clock back to 0. With a duration of
        // 1 and the clock at 2.5, 1.5 is left over; that fills another run and leaves 0.5 for the
        // one after.
        const double over = _inner->_elapsed - static_cast<double>(_inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        // The inner action is already restarted here, so a break leaves it ready for the next
        // step. An inner action of no duration runs once per step, as it would otherwise be done
        // again forever; the run limit bounds the work of a huge dt and drops the time still left.
        if (_inner->getDuration() <= 0.f || over <= 0.0 || runs >= kMaxRunsPerStep) break;
        _inner->step(static_cast<float>(over));
    }
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    return detail::makeAction<DelayTime>([&](DelayTime* d) {
        // Tells Sequence that the steps inside this action do nothing. clone() and reverse() go
        // through create(), so their results carry the flag too.
        d->_idleSteps = true;
        return d->initWithDuration(duration);
    });
}

DelayTime* DelayTime::clone() const {
    return DelayTime::create(_duration);
}

DelayTime* DelayTime::reverse() const {
    return DelayTime::create(_duration);
}

// --- TargetedAction ---

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return detail::makeAction<TargetedAction>(
        [&](TargetedAction* a) { return a->initWithTarget(target, action); });
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    if (!target || !action) {
        log(LogLevel::Error, "TargetedAction: null %s", target ? "action" : "target");
        return false;
    }
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    // Retained by this action, so the forced node outlives any removal from the scene while the
    // action exists.
    setForcedTarget(target);
    return ActionInterval::initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction() {
    if (_inner) _inner->release();
    if (_forcedTarget) _forcedTarget->release();
}

void TargetedAction::setForcedTarget(Node* target) {
    if (target == _forcedTarget) return;
    if (target) target->retain();
    if (_forcedTarget) _forcedTarget->release();
    _forcedTarget = target;
}

TargetedAction* TargetedAction::clone() const {
    return TargetedAction::create(_forcedTarget, _inner->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? TargetedAction::create(_forcedTarget, r) : nullptr;
}

// The inner action runs on the forced node, while this action keeps the node it was started on as
// its own target. update() tests that one to tell whether the action is still running.
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_forcedTarget) _inner->startWithTarget(_forcedTarget);
}

void TargetedAction::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    if (!_target || !_forcedTarget) return;
    ensureTarget(_inner, _forcedTarget);
    _inner->update(t);
}

// --- RotateTo / RotateBy ---

RotateTo* RotateTo::create(float duration, float dstAngle) {
    // The flag is set after the call because the two-angle create() clears it. It lets update()
    // use a single setRotation() and clone() pick the same overload.
    RotateTo* r = create(duration, dstAngle, dstAngle);
    if (r) r->_uniform = true;
    return r;
}

RotateTo* RotateTo::create(float duration, float dstAngleX, float dstAngleY) {
    return detail::makeAction<RotateTo>([&](RotateTo* r) {
        r->_uniform = false;
        return r->initWithDuration(duration, dstAngleX, dstAngleY);
    });
}

bool RotateTo::initWithDuration(float duration, float dstAngleX, float dstAngleY) {
    _dstX = dstAngleX;
    _dstY = dstAngleY;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return _uniform ? RotateTo::create(_duration, _dstX) : RotateTo::create(_duration, _dstX, _dstY);
}

RotateTo* RotateTo::reverse() const {
    return noReverse<RotateTo>("RotateTo");
}

namespace {
// Start angle folded into (-360, 360) and the short way round to the goal; the end
// is the goal itself, moved by a whole turn when that is shorter.
void shortTurn(float from, float to, float& start, float& diff, float& end) {
    // From 350 to 10: the difference of -340 becomes +20 and the end 370, so the node turns 20
    // forward instead of 340 back. From 730 to 0 the start folds to 10 and the difference is -10.
    // A difference of exactly 180 either way is kept as it is.
    start = std::fmod(from, 360.f);
    diff = to - start;
    end = to;
    if (diff > 180.f) {
        diff -= 360.f;
        end = to - 360.f;
    } else if (diff < -180.f) {
        diff += 360.f;
        end = to + 360.f;
    }
}
} // namespace

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    shortTurn(target->getRotationSkewX(), _dstX, _startX, _diffX, _endX);
    shortTurn(target->getRotationSkewY(), _dstY, _startY, _diffY, _endY);
}

void RotateTo::update(float t) {
    if (!_target) return;
    // At the end the shifted goal is used, such as 370 for a goal of 10: jumping to 10 would
    // change the value by a whole turn.
    float x = t == 1.f ? _endX : _startX + _diffX * t;
    float y = t == 1.f ? _endY : _startY + _diffY * t;
    // Even with one goal for both axes the node may have started with different angles on each;
    // until they meet, each axis is set on its own.
    if (_uniform && x == y) {
        _target->setRotation(x);
    } else {
        _target->setRotationSkewX(x);
        _target->setRotationSkewY(y);
    }
}

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    RotateBy* r = create(duration, deltaAngle, deltaAngle);
    if (r) r->_uniform = true;
    return r;
}

RotateBy* RotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
    return detail::makeAction<RotateBy>([&](RotateBy* r) {
        r->_uniform = false;
        return r->initWithDuration(duration, deltaAngleX, deltaAngleY);
    });
}

bool RotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
    _deltaX = deltaAngleX;
    _deltaY = deltaAngleY;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return _uniform ? RotateBy::create(_duration, _deltaX) : RotateBy::create(_duration, _deltaX, _deltaY);
}

RotateBy* RotateBy::reverse() const {
    return _uniform ? RotateBy::create(_duration, -_deltaX) : RotateBy::create(_duration, -_deltaX, -_deltaY);
}

// Unlike RotateTo the start is not folded and no shorter way is looked for: a delta of 720 makes
// two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getRotationSkewX();
    _startY = target->getRotationSkewY();
}

void RotateBy::update(float t) {
    if (!_target) return;
    float x = _startX + _deltaX * t;
    float y = _startY + _deltaY * t;
    if (_uniform && x == y) {
        _target->setRotation(x);
    } else {
        _target->setRotationSkewX(x);
        _target->setRotationSkewY(y);
    }
}

// --- MoveBy / MoveTo ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return detail::makeAction<MoveBy>([&](MoveBy* m) { return m->initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const {
    return MoveBy::create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // _previous is the position this action last set or saw; update() measures foreign movement
    // against it.
    _start = _previous = target->getPosition();
}

// With a delta of (10, 0) from 0, t = 0.2 puts the node at 2. If something else then moves it to
// 5, the next update shifts the start by 3, and t = 0.4 gives 3 + 4 = 7. Two relative moves on one
// node therefore add up.
void MoveBy::update(float t) {
    if (!_target) return;
    // What others moved the node since the last step is kept.
    _start += _target->getPosition() - _previous;
    Vec2 p = _start + _delta * t;
    _target->setPosition(p);
    _previous = p;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return detail::makeAction<MoveTo>([&](MoveTo* m) { return m->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(_duration, _end);
}

MoveTo* MoveTo::reverse() const {
    return noReverse<MoveTo>("MoveTo");
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

// Works from the fixed start and goal, so movement by others is overwritten, unlike in MoveBy.
void MoveTo::update(float t) {
    if (_target) _target->setPosition(lerp(_start, _end, t));
}

// --- SkewTo / SkewBy ---

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return detail::makeAction<SkewTo>([&](SkewTo* s) { return s->initWithDuration(duration, skewX, skewY); });
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    _endX = skewX;
    _endY = skewY;
    return ActionInterval::initWithDuration(duration);
}

SkewTo* SkewTo::clone() const {
    return SkewTo::create(_duration, _endX, _endY);
}

SkewTo* SkewTo::reverse() const {
    return noReverse<SkewTo>("SkewTo");
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getSkewX();
    _startY = target->getSkewY();
}

void SkewTo::update(float t) {
    if (!_target) return;
    _target->setSkewX(lerp(_startX, _endX, t));
    _target->setSkewY(lerp(_startY, _endY, t));
}

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
    return detail::makeAction<SkewBy>(
        [&](SkewBy* s) { return s->initWithDuration(duration, deltaSkewX, deltaSkewY); });
}

bool SkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
    _deltaX = deltaSkewX;
    _deltaY = deltaSkewY;
    return ActionInterval::initWithDuration(duration);
}

SkewBy* SkewBy::clone() const {
    return SkewBy::create(_duration, _deltaX, _deltaY);
}

SkewBy* SkewBy::reverse() const {
    return SkewBy::create(_duration, -_deltaX, -_deltaY);
}

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getSkewX();
    _startY = target->getSkewY();
}

void SkewBy::update(float t) {
    if (!_target) return;
    _target->setSkewX(_startX + _deltaX * t);
    _target->setSkewY(_startY + _deltaY * t);
}

// --- JumpBy / JumpTo ---

namespace {
// Each jump is the parabola 4h * f * (1 - f), 0 at both ends and h at f = 0.5, on top of a
// straight line along delta. With height 40 and 2 jumps, t = 0.25 gives f = 0.5 and a rise of 40.
// At t = 1 f is 0 again, so the node lands on delta. With 0 jumps only the line is left.
Vec2 jumpOffset(const Vec2& delta, float height, int jumps, float t) {
    float frac = std::fmod(t * static_cast<float>(jumps), 1.f);
    float y = height * 4.f * frac * (1.f - frac) + delta.y * t;
    return {delta.x * t, y};
}
} // namespace

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return detail::makeAction<JumpBy>(
        [&](JumpBy* j) { return j->initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    _delta = delta;
    _height = height;
    _jumps = std::max(jumps, 0);
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(_duration, _delta, _height, _jumps);
}

// The arcs are symmetric, so the same height and count with the opposite delta retrace the path.
JumpBy* JumpBy::reverse() const {
    return JumpBy::create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    // Takes over movement by others since the last update, as in MoveBy::update().
    _start += _target->getPosition() - _previous;
    Vec2 p = _start + jumpOffset(_delta, _height, _jumps, t);
    _target->setPosition(p);
    _previous = p;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return detail::makeAction<JumpTo>(
        [&](JumpTo* j) { return j->initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    _height = height;
    _jumps = std::max(jumps, 0);
    return ActionInterval::initWithDuration(duration);
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(_duration, _end, _height, _jumps);
}

JumpTo* JumpTo::reverse() const {
    return noReverse<JumpTo>("JumpTo");
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void JumpTo::update(float t) {
    if (!_target) return;
    // Start plus offset may round away from the goal, so the last position is set directly.
    if (t == 1.f) {
        _target->setPosition(_end);
        return;
    }
    _target->setPosition(_start + jumpOffset(_end - _start, _height, _jumps, t));
}

// --- BezierBy / BezierTo ---

namespace {
// The curve begins at the origin, so the config has to be relative to the node's start; callers
// add that start.
Vec2 bezierPoint(const ccBezierConfig& c, float t) {
    return {bezierAt(0.f, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
            bezierAt(0.f, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t)};
}
} // namespace

BezierBy* BezierBy::create(float duration, const ccBezierConfig& config) {
    return detail::makeAction<BezierBy>([&](BezierBy* b) { return b->initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const ccBezierConfig& config) {
    _config = config;
    return ActionInterval::initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return BezierBy::create(_duration, _config);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked back: from the end to the start, relative to the end.
    ccBezierConfig r;
    // The control points trade places, as the old second one is met first on the way back. With
    // points (0, 10) and (10, 10) and end (10, 0), the reverse has points (0, 10) and (-10, 10)
    // and end (-10, 0).
    r.endPosition = -_config.endPosition;
    r.controlPoint_1 = _config.controlPoint_2 - _config.endPosition;
    r.controlPoint_2 = _config.controlPoint_1 - _config.endPosition;
    return BezierBy::create(_duration, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = _previous = target->getPosition();
}

void BezierBy::update(float t) {
    if (!_target) return;
    _start += _target->getPosition() - _previous;
    Vec2 p = _start + bezierPoint(_config, t);
    _target->setPosition(p);
    _previous = p;
}

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config) {
    return detail::makeAction<BezierTo>([&](BezierTo* b) { return b->initWithDuration(duration, config); });
}

bool BezierTo::initWithDuration(float duration, const ccBezierConfig& config) {
    _toConfig = config;
    return ActionInterval::initWithDuration(duration);
}

BezierTo* BezierTo::clone() const {
    return BezierTo::create(_duration, _toConfig);
}

BezierTo* BezierTo::reverse() const {
    return noReverse<BezierTo>("BezierTo");
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = target->getPosition();
    // The absolute points are made relative in a separate config. _toConfig stays as given, so
    // clones and later runs from another place still aim at the same points.
    _relative.controlPoint_1 = _toConfig.controlPoint_1 - _start;
    _relative.controlPoint_2 = _toConfig.controlPoint_2 - _start;
    _relative.endPosition = _toConfig.endPosition - _start;
}

void BezierTo::update(float t) {
    if (!_target) return;
    _target->setPosition(t == 1.f ? _toConfig.endPosition : _start + bezierPoint(_relative, t));
}

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return detail::makeAction<ScaleTo>(
        [&](ScaleTo* s) { return s->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(_duration, _endX, _endY);
}

ScaleTo* ScaleTo::reverse() const {
    return noReverse<ScaleTo>("ScaleTo");
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return detail::makeAction<ScaleBy>(
        [&](ScaleBy* s) { return s->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleBy::initWithDuration(float duration, float scaleX, float scaleY) {
    _byX = scaleX;
    _byY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(_duration, _byX, _byY);
}

ScaleBy* ScaleBy::reverse() const {
    // The reverse uses reciprocals, 0.5 for a scale by 2, and 0 has none. One zero axis is enough
    // to refuse.
    if (_byX == 0.f || _byY == 0.f) {
        log(LogLevel::Error, "ScaleBy::reverse: a scale by 0 has no reverse");
        return nullptr;
    }
    return ScaleBy::create(_duration, 1.f / _byX, 1.f / _byY);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // Fixed at the start from the node's scale at that moment: 1.5 scaled by 2 goes to 3, and a
    // second run goes on to 6. update() then moves between the two in a straight line.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

void ScaleBy::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

// --- Blink ---

Blink* Blink::create(float duration, int blinks) {
    return detail::makeAction<Blink>([&](Blink* b) { return b->initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, int blinks) {
    // At least 1, because update() divides by the count.
    _times = std::max(blinks, 1);
    return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const {
    return Blink::create(_duration, _times);
}

Blink* Blink::reverse() const {
    return Blink::create(_duration, _times);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _originalVisible = target->isVisible();
}

void Blink::stop() {
    // Done before the base stop(), which drops the target. A blink cut short in its hidden half
    // would otherwise leave the node hidden.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target) return;
    // Handled apart because the remainder at t = 1 may be 0, which would count as hidden. The node
    // gets back the visibility it had at the start, even if that was hidden.
    if (t >= 1.f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    float slice = 1.f / static_cast<float>(_times);
    float m = std::fmod(t, slice);
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1 and hides the node, t = 0.8 leaves 0.3,
    // past 0.25, and shows it.
    _target->setVisible(m > slice / 2.f);
}

// --- FadeTo / FadeIn / FadeOut ---

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    return detail::makeAction<FadeTo>([&](FadeTo* f) { return f->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, unsigned char opacity) {
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(_duration, _toOpacity);
}

FadeTo* FadeTo::reverse() const {
    return noReverse<FadeTo>("FadeTo");
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_fromOpacity, _toOpacity, t));
}

// A fade to 255 from whatever opacity the node has at the start; it does not set 0 first, so a
// node already opaque shows no change.
FadeIn* FadeIn::create(float duration) {
    return detail::makeAction<FadeIn>([&](FadeIn* f) { return f->initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const {
    return FadeIn::create(_duration);
}

// Has a reverse, unlike FadeTo, because the opposite goal is fixed: it fades to 0 whatever the
// opacity was before the fade in.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration) {
    return detail::makeAction<FadeOut>([&](FadeOut* f) { return f->initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const {
    return FadeOut::create(_duration);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

// --- TintTo / TintBy ---

TintTo* TintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return detail::makeAction<TintTo>([&](TintTo* a) { return a->initWithDuration(duration, color); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return TintTo::create(_duration, _to);
}

TintTo* TintTo::reverse() const {
    return noReverse<TintTo>("TintTo");
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

// Each channel is interpolated, rounded and clamped on its own, so an overshooting ease can
// saturate one channel while the others go on.
void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(
        Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)));
}

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
    return detail::makeAction<TintBy>(
        [&](TintBy* a) { return a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool TintBy::initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
    _deltaR = deltaRed;
    _deltaG = deltaGreen;
    _deltaB = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return TintBy::create(_duration, _deltaR, _deltaG, _deltaB);
}

// Negating a short yields an int, hence the casts. The reverse brings a channel back exactly
// unless it was cut at 0 or 255: 200 plus 100 ends at 255, and minus 100 from there gives 155.
TintBy* TintBy::reverse() const {
    return TintBy::create(_duration, static_cast<short>(-_deltaR), static_cast<short>(-_deltaG),
                          static_cast<short>(-_deltaB));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    const Color3B& c = target->getColor();
    _fromR = c.r;
    _fromG = c.g;
    _fromB = c.b;
}

void TintBy::update(float t) {
    if (!_target) return;
    // The clamp applies to the result alone and the start value stays untouched, so a channel that
    // saturates for a while still follows the curve when t runs back. From 200 with a delta of 100
    // it reads 250 at t = 0.5 and 255 at t = 0.8.
    auto channel = [t](short from, short delta) {
        float v = static_cast<float>(from) + static_cast<float>(delta) * t;
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 255.f)));
    };
    _target->setColor(Color3B(channel(_fromR, _deltaR), channel(_fromG, _deltaG), channel(_fromB, _deltaB)));
}

} // namespace engine
