#pragma once
// Plays animations of a skeleton on numbered tracks and reports what happens on
// frame time: start, end, complete (the end of every loop) and event keys.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

// The kinds of animation-state events, with the values the listeners compare against.
enum SkeletonEventType : int {
    SKELETON_EVENT_START = 0,
    SKELETON_EVENT_END = 1,
    SKELETON_EVENT_COMPLETE = 2,
    SKELETON_EVENT_EVENT = 3,
};

class TrackEntry {
public:
    int getTrackIndex() const { return _trackIndex; }
    SkeletonMotion* getAnimation() const { return _animation.get(); }
    const std::string& getAnimationName() const { return _animation->getName(); }
    float getDuration() const { return _animation->getDuration(); }
    bool getLoop() const { return _loop; }
    // Seconds played since the entry was set (not wrapped).
    float getTrackTime() const { return static_cast<float>(_time); }
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    // Loops completed so far.
    int getLoopCount() const { return _loops; }
    // True once the entry was replaced or cleared.
    bool isEnded() const { return _ended; }

private:
    friend class AnimationState;
    int _trackIndex = 0;
    std::shared_ptr<SkeletonMotion> _animation;
    bool _loop = false;
    double _time = 0;
    double _last = -1; // below 0 until the first step: keys at 0 still fire
    float _timeScale = 1.f;
    int _loops = 0;
    bool _ended = false;
};

class AnimationState {
public:
    using Listener = std::function<void(int trackIndex, SkeletonEventType type, const SkeletonEvent* event,
                                        int loopCount)>;

    explicit AnimationState(std::shared_ptr<SkeletonData> data);

    // Null, and nothing changes, for a name the data lacks. Otherwise the track's
    // current entry ends and the new one starts (both reported at once).
    TrackEntry* setAnimation(int trackIndex, const std::string& animationName, bool loop);
    TrackEntry* setAnimation(int trackIndex, std::shared_ptr<SkeletonMotion> animation, bool loop);
    TrackEntry* getCurrent(int trackIndex) const;
    // Ends the track's entry; the pose it left stays.
    void clearTrack(int trackIndex);
    void clearTracks();

    // Advances every track by delta x the state's time scale x the entry's, queueing
    // the events that fall into the step.
    void update(float delta);
    // Poses the skeleton from every track, lowest track first.
    void apply(Skeleton& skeleton) const;
    // Reports the queued events in order. Listeners may set or clear animations: what
    // that queues is reported in the same drain.
    void drainEvents();

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }
    void setListener(Listener listener) { _listener = std::move(listener); }
    const std::shared_ptr<SkeletonData>& getData() const { return _data; }
    std::size_t getTrackCount() const { return _tracks.size(); }

private:
    struct Queued {
        int trackIndex;
        SkeletonEventType type;
        std::shared_ptr<TrackEntry> entry;
        bool hasEvent;
        SkeletonEvent event;
        int loopCount;
    };
    void queue(const std::shared_ptr<TrackEntry>& entry, SkeletonEventType type, int loopCount,
               const SkeletonEvent* event = nullptr);
    void endEntry(int trackIndex);
    void step(const std::shared_ptr<TrackEntry>& entry, double delta);

    std::shared_ptr<SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::deque<Queued> _queue;
    bool _draining = false;
    float _timeScale = 1.f;
    Listener _listener;
};

} // namespace engine
