/*
 * Moves track entries along in time and turns what each step passes into queued events. update
 * calls step for the live entries, and step only queues; drainEvents has to be called afterwards
 * to run the listener, and apply to pose the skeleton from the entries' times. Setting or clearing
 * a track drains by itself, so events still waiting from an update are delivered first, in order.
 * These paths share _queue and _draining, which lets a listener change tracks without starting a
 * second drain inside the first.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Frame steps are float sums of 1/30 s: a key counts as reached within this margin,
// and the same margin is used on both ends of a step so no key fires twice.
constexpr double kEpsilon = 1e-5;
// A looping animation far shorter than a frame reports at most this many loops per step.
constexpr int kMaxLoopsPerStep = 100;
constexpr int kMaxTracks = 64;

int loopCount(long n) {
    return n > 2147483646L ? 2147483646 : static_cast<int>(n);
}
} // namespace

AnimationState::AnimationState(std::shared_ptr<SkeletonData> data) : _data(std::move(data)) {}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& animationName, bool loop) {
    std::shared_ptr<SkeletonMotion> animation = _data ? _data->findAnimation(animationName) : nullptr;
    if (!animation) {
        log(LogLevel::Warn, "AnimationState: no animation \"%s\"", animationName.c_str());
        return nullptr;
    }
    return setAnimation(trackIndex, std::move(animation), loop);
}

TrackEntry* AnimationState::setAnimation(int trackIndex, std::shared_ptr<SkeletonMotion> animation,
                                         bool loop) {
    if (!animation) return nullptr;
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        log(LogLevel::Error, "AnimationState: track %d out of range", trackIndex);
        return nullptr;
    }
    endEntry(trackIndex);
    if (static_cast<std::size_t>(trackIndex) >= _tracks.size())
        _tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->_trackIndex = trackIndex;
    entry->_animation = std::move(animation);
    entry->_loop = loop;
    _tracks[static_cast<std::size_t>(trackIndex)] = entry;
    queue(entry, SKELETON_EVENT_START, 0);
    drainEvents();
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(trackIndex)].get();
}

void AnimationState::endEntry(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return;
    auto& slot = _tracks[static_cast<std::size_t>(trackIndex)];
    if (!slot) return;
    // The slot is emptied here, but END is reported only in a drain: after setAnimation the
    // listener already finds the new entry on the track.
    std::shared_ptr<TrackEntry> old = std::move(slot);
    slot.reset();
    old->_ended = true;
    queue(old, SKELETON_EVENT_END, old->_loops);
}

void AnimationState::clearTrack(int trackIndex) {
    endEntry(trackIndex);
    drainEvents();
}

void AnimationState::clearTracks() {
    for (std::size_t i = 0; i < _tracks.size(); ++i)
        endEntry(static_cast<int>(i));
    // Emptied before the drain, so an animation that a listener starts on END is kept.
    _tracks.clear();
    drainEvents();
}

void AnimationState::queue(const std::shared_ptr<TrackEntry>& entry, SkeletonEventType type, int loopCount,
                           const SkeletonEvent* event) {
    // The event is copied because step passes a local that is gone by the time of the drain.
    Queued q{entry->_trackIndex, type, entry, event != nullptr, event ? *event : SkeletonEvent{}, loopCount};
    _queue.push_back(std::move(q));
}

void AnimationState::update(float delta) {
    double d = static_cast<double>(delta) * _timeScale;
    // Copy: a track may be replaced while its events are queued.
    auto tracks = _tracks;
    for (auto& entry : tracks)
        if (entry && !entry->_ended) step(entry, d * entry->_timeScale);
}

void AnimationState::step(const std::shared_ptr<TrackEntry>& entry, double delta) {
    // The negated test also catches NaN. A negative product of delta and scales holds the track
    // still instead of playing it backwards.
    if (!(delta >= 0) || !std::isfinite(delta)) delta = 0;
    const SkeletonMotion& anim = *entry->_animation;
    double last = entry->_last;
    double now = entry->_time + delta;
    double duration = anim.getDuration();
    entry->_time = now;
    entry->_last = now;

    // Fires what lies in (last, now], each point shifted by the margin.
    auto reached = [&](double t) { return t - kEpsilon > last && t - kEpsilon <= now; };

    if (duration <= 0) {
        // Nothing to play: a loop completes on every step, a single play once.
        if (entry->_loop || entry->_loops == 0) {
            // Only the first step finds last below 0, so a loop reports its keys once while
            // COMPLETE repeats on every step.
            if (last < 0)
                for (const EventKey& k : anim.getEvents()) {
                    SkeletonEvent e{k.data, k.time, k.intValue, k.floatValue, k.stringValue};
                    queue(entry, SKELETON_EVENT_EVENT, entry->_loops, &e);
                }
            entry->_loops = loopCount(static_cast<long>(entry->_loops) + 1);
            queue(entry, SKELETON_EVENT_COMPLETE, entry->_loops);
        }
        return;
    }

    // With duration 0.5, a step from 0.9 to 1.1 covers loops 1 and 2: the end of loop 1 at 1.0 is
    // reported as COMPLETE with count 2, then a key at time 0 fires for loop 2. The margin is
    // taken off as in reached, so the loops visited match the points tested.
    long firstLoop = last < 0 ? 0 : animjson::loopIndex(last - kEpsilon, duration);
    if (firstLoop < 0) firstLoop = 0;
    long lastLoop = animjson::loopIndex(now - kEpsilon, duration);
    // A single play stays in loop 0. Its time runs on past the end, but last then lies beyond the
    // end too, so COMPLETE is not repeated.
    if (!entry->_loop) {
        firstLoop = 0;
        lastLoop = 0;
    }
    // Keeps the newest 100 loops: for loops 0 to 250 it starts at 151. Keys and ends of the
    // dropped loops go unreported, yet _loops stays right because it is set from n rather than
    // counted up.
    if (lastLoop - firstLoop >= kMaxLoopsPerStep) firstLoop = lastLoop - kMaxLoopsPerStep + 1;
    for (long n = firstLoop; n <= lastLoop; ++n) {
        double base = static_cast<double>(n) * duration;
        for (const EventKey& k : anim.getEvents()) {
            if (!reached(base + k.time)) continue;
            SkeletonEvent e{k.data, k.time, k.intValue, k.floatValue, k.stringValue};
            queue(entry, SKELETON_EVENT_EVENT, loopCount(n), &e);
        }
        if (reached(base + duration)) {
            entry->_loops = loopCount(n + 1);
            queue(entry, SKELETON_EVENT_COMPLETE, entry->_loops);
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (auto& entry : _tracks) {
        if (!entry) continue;
        const SkeletonMotion& anim = *entry->_animation;
        double duration = anim.getDuration();
        double t = entry->_time;
        if (duration <= 0) {
            t = 0;
        } else if (entry->_loop) {
            // With duration 2, a time of 2.5 shows 0.5, while 4.000001 leaves a remainder under
            // the margin and shows 2.
            t = std::fmod(t, duration);
            // A loop that just wrapped shows its last frame, not its first.
            if (t < kEpsilon && entry->_time > kEpsilon) t = duration;
        } else if (t > duration) {
            t = duration;
        }
        anim.apply(skeleton, static_cast<float>(t));
    }
}

void AnimationState::drainEvents() {
    if (_draining) return;
    _draining = true;
    while (!_queue.empty()) {
        // Taken off the queue before the call, which may add to it. The event pointer given to the
        // listener points into this local, so it is good only during the call.
        Queued q = std::move(_queue.front());
        _queue.pop_front();
        // A copy: the listener may replace itself.
        Listener listener = _listener;
        if (listener) listener(q.trackIndex, q.type, q.hasEvent ? &q.event : nullptr, q.loopCount);
    }
    _draining = false;
}

} // namespace engine
