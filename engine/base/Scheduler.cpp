#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
// Frame steps are floats; a timer due "at" a frame boundary must fire on that frame.
constexpr double kEpsilon = 1e-6;
} // namespace

// --- scheduler ---

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    unscheduleAll();
    collectGarbage();
}

Scheduler::TargetEntry& Scheduler::entryFor(void* target, bool paused) {
    bool added = false;
    Slot* slot = _index.findOrAdd(target, &added);
    if (slot->entry) return *slot->entry;
    // A target without a slot has no entry either.
    TargetEntry& e = _targets[target];
    e.target = target;
    // A pause recorded without an entry holds, as an entry's would.
    e.paused = added ? paused : slot->paused;
    slot->entry = &e;
    return e;
}

Scheduler::TargetEntry* Scheduler::findEntry(const void* target) const {
    const Slot* slot = _index.find(target);
    return slot ? slot->entry : nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector) const {
    const TargetEntry* e = findEntry(target);
    if (!e) return nullptr;
    for (Timer* t : e->timers)
        if (!t->cancelled && !t->callback && t->selector == selector) return t;
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
    const TargetEntry* e = findEntry(target);
    if (!e) return nullptr;
    for (Timer* t : e->timers)
        if (!t->cancelled && t->callback && t->key == key) return t;
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> t, bool paused, double interval, unsigned int repeat,
                         double delay) {
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->useDelay = delay > 0;
    t->forever = repeat == kRepeatForever;
    TargetEntry& e = entryFor(t->target, paused);
    t->entry = &e;
    e.timers.push_back(t.get());
    _timers.push_back(std::move(t));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    if (Timer* existing = findTimer(target, selector)) {
        existing->interval = interval;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->selector = selector;
    addTimer(std::move(t), paused, interval, repeat, delay);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) return;
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->callback = callback;
    t->key = key;
    addTimer(std::move(t), paused, interval, repeat, delay);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.f, paused, key);
}

void Scheduler::cancelTimer(Timer* t) {
    if (t->cancelled) return;
    t->cancelled = true;
    _garbage = true;
    if (!_updating) collectGarbage();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* t = findTimer(target, selector)) cancelTimer(t);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(target, key)) cancelTimer(t);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const ccSchedulerFunc& callback) {
    if (!target) return;
    TargetEntry& e = entryFor(target, paused);
    if (e.hasUpdate) {
        if (e.priority == priority) {
            setUpdateCallback(e, callback);
            return;
        }
    } else if (std::find(_updateTargets.begin(), _updateTargets.end(), &e) == _updateTargets.end()) {
        // Dropped earlier in this frame, the entry may still be listed: once is enough.
        _updateTargets.push_back(&e);
    }
    e.hasUpdate = true;
    e.priority = priority;
    e.updateOrder = _nextOrder++;
    setUpdateCallback(e, callback);
    _updateOrderDirty = true;
}

void Scheduler::unscheduleUpdate(void* target) {
    TargetEntry* e = findEntry(target);
    if (!e || !e->hasUpdate) return;
    e->hasUpdate = false;
    setUpdateCallback(*e, nullptr);
    _garbage = true;
    if (!_updating) collectGarbage();
}

void Scheduler::setUpdateCallback(TargetEntry& e, const ccSchedulerFunc& callback) {
    // The running callback is not destroyed under its own feet; it is swapped when it returns.
    if (e.callingUpdate > 0) {
        e.pendingCallback = callback;
        e.hasPendingCallback = true;
        return;
    }
    e.updateCallback = callback;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    const TargetEntry* e = findEntry(target);
    return e && e->hasUpdate;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    const Slot* slot = _index.find(target);
    if (!slot || !slot->entry) {
        // A target only paused has nothing to cancel, as an empty entry.
        if (_garbage && !_updating && slot) collectGarbage();
        return;
    }
    TargetEntry& e = *slot->entry;
    for (Timer* t : e.timers) {
        if (!t->cancelled) {
            t->cancelled = true;
            _garbage = true;
        }
    }
    if (e.hasUpdate) {
        e.hasUpdate = false;
        setUpdateCallback(e, nullptr);
        _garbage = true;
    }
    // A target with nothing scheduled (one only paused) leaves nothing to collect.
    if (_garbage && !_updating) collectGarbage();
}

void Scheduler::unscheduleAll() {
    std::vector<void*> targets;
    targets.reserve(_targets.size());
    for (auto& [target, entry] : _targets)
        targets.push_back(target);
    for (void* t : targets)
        unscheduleAllForTarget(t);
}

void Scheduler::pauseTarget(void* target) {
    if (!target) return;
    bool added = false;
    Slot* slot = _index.findOrAdd(target, &added);
    (slot->entry ? slot->entry->paused : slot->paused) = true;
}

void Scheduler::resumeTarget(void* target) {
    if (Slot* slot = _index.find(target)) (slot->entry ? slot->entry->paused : slot->paused) = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const Slot* slot = _index.find(target);
    return slot && (slot->entry ? slot->entry->paused : slot->paused);
}

void Scheduler::trigger(Timer* t, float dt) {
    // Timers are freed only when garbage is collected, which waits for the end of the
    // frame, so the callback may cancel its own timer.
    if (t->callback) {
        t->callback(dt);
    } else {
        (static_cast<Ref*>(t->target)->*(t->selector))(dt);
    }
}

bool Scheduler::advanceTimer(Timer* t, double dt) {
    t->elapsed += dt;
    if (t->useDelay) {
        if (t->elapsed + kEpsilon < t->delay) return false;
        t->elapsed -= t->delay;
        t->useDelay = false;
        trigger(t, static_cast<float>(t->delay));
        if (t->cancelled) return true;
        ++t->timesExecuted;
        if (!t->forever && t->timesExecuted > t->repeat) return true;
        // The interval counts from the first call.
        if (t->interval > 0) return false;
    }
    double interval = t->interval > 0 ? t->interval : t->elapsed;
    if (t->interval <= 0) {
        trigger(t, static_cast<float>(interval));
        if (t->cancelled) return true;
        t->elapsed = 0;
        ++t->timesExecuted;
        return !t->forever && t->timesExecuted > t->repeat;
    }
    // A long frame may owe several calls; each gets the interval as its dt.
    while (t->elapsed + kEpsilon >= interval) {
        t->elapsed -= interval;
        if (t->elapsed < 0) t->elapsed = 0;
        trigger(t, static_cast<float>(interval));
        if (t->cancelled) return true;
        ++t->timesExecuted;
        if (!t->forever && t->timesExecuted > t->repeat) return true;
    }
    return false;
}

namespace {
// Counts a callback of an entry as running, also when it unwinds.
struct CallingUpdate {
    explicit CallingUpdate(int& n) : n(n) { ++n; }
    ~CallingUpdate() { --n; }
    int& n;
};
} // namespace

void Scheduler::update(float dt) {
    ++_updating;
    double step = static_cast<double>(dt) * _timeScale;

    if (_updateOrderDirty) {
        std::stable_sort(_updateTargets.begin(), _updateTargets.end(),
                         [](const TargetEntry* a, const TargetEntry* b) {
                             if (a->priority != b->priority) return a->priority < b->priority;
                             return a->updateOrder < b->updateOrder;
                         });
        _updateOrderDirty = false;
    }
    // Updates added during this pass wait for the next frame.
    std::size_t updates = _updateTargets.size();
    for (std::size_t i = 0; i < updates && i < _updateTargets.size(); ++i) {
        TargetEntry& e = *_updateTargets[i];
        if (!e.hasUpdate || e.paused || !e.updateCallback) continue;
        {
            CallingUpdate calling(e.callingUpdate);
            e.updateCallback(static_cast<float>(step));
        }
        if (e.callingUpdate == 0 && e.hasPendingCallback) {
            e.hasPendingCallback = false;
            e.updateCallback = std::move(e.pendingCallback);
            e.pendingCallback = nullptr;
        }
    }

    std::size_t timers = _timers.size();
    for (std::size_t i = 0; i < timers && i < _timers.size(); ++i) {
        Timer* t = _timers[i].get(); // stays valid when a callback schedules more
        if (t->cancelled || t->entry->paused) continue;
        if (advanceTimer(t, step) && !t->cancelled) {
            t->cancelled = true;
            _garbage = true;
        }
        if (t->cancelled) _garbage = true;
    }

    --_updating;
    if (_garbage && !_updating) collectGarbage();
}

void Scheduler::collectGarbage() {
    _garbage = false;
    // Cancelled timers leave the list in place, the others keep their order. The
    // lists borrow the storage of earlier passes (a pass may run inside another, from
    // a destructor that a dead timer's callback runs).
    std::vector<std::unique_ptr<Timer>> dead;
    dead.swap(_deadScratch);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        if (_timers[i]->cancelled) {
            dead.push_back(std::move(_timers[i]));
        } else {
            if (kept != i) _timers[kept] = std::move(_timers[i]);
            ++kept;
        }
    }
    _timers.resize(kept);
    std::vector<void*> touched;
    touched.swap(_touchedScratch);
    for (const auto& owned : dead) {
        Timer* t = owned.get();
        // A cancelled timer is still on its entry's list, so the entry is there.
        auto& v = t->entry->timers;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
        touched.push_back(t->target);
    }
    _updateTargets.erase(std::remove_if(_updateTargets.begin(), _updateTargets.end(),
                                        [&](TargetEntry* e) {
                                            if (e->hasUpdate) return false;
                                            touched.push_back(e->target);
                                            return true;
                                        }),
                         _updateTargets.end());
    dead.clear();
    for (void* target : _forgotten)
        touched.push_back(target);
    _forgotten.clear();
    for (void* target : touched)
        dropEntryIfEmpty(target);
    touched.clear();
    if (touched.capacity() > _touchedScratch.capacity()) _touchedScratch.swap(touched);
    if (dead.capacity() > _deadScratch.capacity()) _deadScratch.swap(dead);
}

void Scheduler::dropEntryIfEmpty(void* target) {
    Slot* slot = _index.find(target);
    if (!slot) return;
    if (!slot->entry) {
        if (!slot->paused) _index.eraseSlot(slot);
        return;
    }
    const TargetEntry& e = *slot->entry;
    if (!e.timers.empty() || e.hasUpdate) return;
    // A pause is kept so that it holds for what the target schedules next.
    if (e.paused) {
        slot->entry = nullptr;
        slot->paused = true;
    } else {
        _index.eraseSlot(slot);
    }
    _targets.erase(target);
}

void Scheduler::removeTarget(void* target) {
    Slot* slot = _index.find(target);
    if (!slot) return;
    // Most targets that go have been off the stage: only their pause is left, with
    // nothing to cancel or collect.
    if (slot->entry && (!slot->entry->timers.empty() || slot->entry->hasUpdate || _garbage)) {
        unscheduleAllForTarget(target);
        slot = _index.find(target);
        if (!slot) return;
    }
    // The pause goes with the target, also one its collected entry left behind: a new
    // target at the same address starts as its own caller says.
    if (!slot->entry) {
        // Only a pause: its slot goes at once, also inside a frame, as the frame's walks
        // hold entries and never slots.
        _index.eraseSlot(slot);
        return;
    }
    slot->entry->paused = false;
    if (!_updating) {
        dropEntryIfEmpty(target);
    } else {
        _garbage = true;
        _forgotten.push_back(target);
    }
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _mainThreadQueue.push_back(std::move(function));
}

void Scheduler::runFunctionsInMainThread() {
    std::vector<std::function<void()>> queue;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        queue.swap(_mainThreadQueue);
    }
    for (auto& fn : queue)
        if (fn) fn();
}

std::size_t Scheduler::pendingMainThreadFunctions() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _mainThreadQueue.size();
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto& t : _timers)
        if (!t->cancelled) ++n;
    for (auto& [target, e] : _targets)
        if (e.hasUpdate) ++n;
    return n;
}

} // namespace engine
