#pragma once
// Timers and per-frame updates, driven once per frame by the director, plus the
// queue through which other threads hand work to the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/AddressIndex.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

// Scheduled with this repeat count a timer never ends.
inline constexpr unsigned int kRepeatForever = 4294967294u;

class Scheduler : public Ref {
public:
    // Lower priorities run first; every-frame updates run before timers.
    static constexpr int PRIORITY_SYSTEM = INT32_MIN;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    Scheduler();
    ~Scheduler() override;

    // One frame of time: every-frame updates by priority, then timers in order of
    // scheduling. dt is scaled by the time scale first.
    void update(float dt);
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Targets are never retained: a target unschedules itself before it goes
    // (removeTarget). Callbacks are copied and kept until unscheduled.
    // Member-function timers. repeat counts the calls after the first (0: once);
    // interval 0 calls every frame. Scheduling an existing selector again only
    // updates its interval.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // Keyed function timers; one timer per (target, key).
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);

    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const void* target) const;

    // Every-frame update of a target; the callback gets dt.
    void scheduleUpdate(void* target, int priority, bool paused, const ccSchedulerFunc& callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // Timers and update of a target.
    void unscheduleAllForTarget(void* target);
    // Everything the scheduler knows of a target, its pause included (targets that
    // are being destroyed call this; targets are not retained).
    void removeTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: the function runs on the main thread at the start of a later
    // frame, in posting order.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs the functions queued so far (called by the director at frame start).
    void runFunctionsInMainThread();
    std::size_t pendingMainThreadFunctions() const;

    // Number of live timers and updates (for tests and the frame benchmark).
    std::size_t timerCount() const;

private:
    struct TargetEntry;
    struct Timer {
        void* target = nullptr;
        TargetEntry* entry = nullptr; // the target's entry, there while the timer lives
        SEL_SCHEDULE selector = nullptr;
        ccSchedulerFunc callback;
        std::string key;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned int repeat = 0;
        unsigned int timesExecuted = 0;
        bool useDelay = false;
        bool forever = false;
        bool cancelled = false;
    };
    struct TargetEntry {
        void* target = nullptr;
        bool paused = false;
        std::vector<Timer*> timers;
        bool hasUpdate = false;
        int priority = 0;
        std::uint64_t updateOrder = 0;
        ccSchedulerFunc updateCallback;
        // While the update callback runs it is not replaced: a change waits here.
        int callingUpdate = 0;
        bool hasPendingCallback = false;
        ccSchedulerFunc pendingCallback;
    };

    // Every target the scheduler knows, by address: its entry, or, for a target with
    // nothing scheduled, the pause state an empty entry would keep (most nodes that leave
    // the stage schedule nothing, so they get no entry). A pause, a resume or a lookup is
    // one probe.
    struct Slot {
        void* target = nullptr;
        TargetEntry* entry = nullptr; // null: only a pause is recorded
        bool paused = false;          // the recorded pause, while there is no entry
    };

    TargetEntry& entryFor(void* target, bool paused);
    TargetEntry* findEntry(const void* target) const;
    Timer* findTimer(const void* target, SEL_SCHEDULE selector) const;
    Timer* findTimer(const void* target, const std::string& key) const;
    void addTimer(std::unique_ptr<Timer> t, bool paused, double interval, unsigned int repeat, double delay);
    void cancelTimer(Timer* t);
    // Returns true when the timer has run its course.
    bool advanceTimer(Timer* t, double dt);
    void trigger(Timer* t, float dt);
    void setUpdateCallback(TargetEntry& e, const ccSchedulerFunc& callback);
    void collectGarbage();
    void dropEntryIfEmpty(void* target);

    // Entries are erased only when garbage is collected, never during a frame, so
    // timers, the update list and the index hold them by address.
    std::unordered_map<void*, TargetEntry> _targets;
    AddressIndex<Slot> _index; // a slot for each entry and for each pause without one
    // The scheduler owns its timers; the per-target lists point into this one.
    std::vector<std::unique_ptr<Timer>> _timers; // in order of scheduling
    std::vector<TargetEntry*> _updateTargets;    // sorted by (priority, order) when not dirty
    std::vector<void*> _forgotten;
    // Storage kept between garbage passes, empty between them.
    std::vector<std::unique_ptr<Timer>> _deadScratch;
    std::vector<void*> _touchedScratch;
    bool _updateOrderDirty = false;
    float _timeScale = 1.f;
    int _updating = 0; // depth of update() calls
    bool _garbage = false;
    std::uint64_t _nextOrder = 1;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _mainThreadQueue;
};

} // namespace engine
