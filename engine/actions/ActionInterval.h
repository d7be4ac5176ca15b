#pragma once
// Actions that run over a duration. An action of duration d is updated every frame
// with t = elapsed / d clamped to 0..1; the first step already counts its frame's
// time, and the step on which the elapsed time reaches d (within a microsecond, so
// float frame times add up) applies t = 1, the final value exactly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/SmallObjectPool.h"
#include "engine/math/Geometry.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    // Slack on the time comparisons, in seconds: 30 frames of 1/30 s end a 1 s action.
    static constexpr double kTimeEpsilon = 1e-6;

    bool initWithDuration(float duration);
    float getElapsed() const { return static_cast<float>(_elapsed); }

    bool isDone() const override { return _elapsed + kTimeEpsilon >= static_cast<double>(_duration); }
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    friend class RepeatForever;
    // Tolerance in seconds for boundaries inside this action (slack plus the
    // precision of a float t over the duration).
    double timeTolerance() const;
    // Counts a step's time and returns the t it updates with.
    float advance(float dt) {
        if (dt > 0.f) _elapsed += dt;
        if (_elapsed + kTimeEpsilon < static_cast<double>(_duration))
            return static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0));
        return 1.f;
    }

    double _elapsed = 0.0;
};

namespace detail {
// How many actions a nullptr-ended argument list holds: those before the first null.
inline std::size_t countUntilNull(FiniteTimeAction* const* list, std::size_t size) {
    std::size_t n = 0;
    while (n < size && list[n])
        ++n;
    return n;
}

// The actions of a container, each with the container's state for it. A container
// of a few actions keeps them inside itself: it is made, stepped and freed without
// reaching for more memory.
template <class Slot> class ActionSlots {
    static_assert(std::is_trivially_destructible_v<Slot>);

public:
    ActionSlots() = default;
    ActionSlots(const ActionSlots&) = delete;
    ActionSlots& operator=(const ActionSlots&) = delete;
    ~ActionSlots() { drop(); }

    // n fresh slots; the earlier ones are dropped.
    void reset(std::size_t n) {
        drop();
        if (n > kInline) {
            // Longer lists are still small blocks, made and freed with their container.
            _data = PoolAllocator<Slot>().allocate(n);
            for (std::size_t i = 0; i < n; ++i)
                new (_data + i) Slot{};
        } else {
            std::fill(_inline, _inline + kInline, Slot{});
        }
        _size = n;
    }
    std::size_t size() const { return _size; }
    Slot& operator[](std::size_t i) { return _data[i]; }
    const Slot& operator[](std::size_t i) const { return _data[i]; }
    Slot* begin() { return _data; }
    Slot* end() { return _data + _size; }
    const Slot* begin() const { return _data; }
    const Slot* end() const { return _data + _size; }

private:
    static constexpr std::size_t kInline = 4;
    void drop() {
        if (_data != _inline) PoolAllocator<Slot>().deallocate(_data, _size);
        _data = _inline;
        _size = 0;
    }
    // The list's place and length first: a step reads them next to its container's state.
    Slot* _data = _inline;
    std::size_t _size = 0;
    Slot _inline[kInline];
};
} // namespace detail

// Runs actions one after the other. On each step every action whose end has been
// reached gets its final update before the next one starts, so no end value is
// skipped, however long the frame. Nothing derives from it: the action manager calls its
// step and end directly.
class Sequence final : public ActionInterval {
public:
    // A list ended by nullptr: Sequence::create(a, b, c, nullptr). Each action is retained.
    template <class... Rest> static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        FiniteTimeAction* list[] = {first, rest...};
        return create(list, detail::countUntilNull(list, 1 + sizeof...(Rest)));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(FiniteTimeAction* const* actions, std::size_t count);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(FiniteTimeAction* const* actions, std::size_t count);
    ~Sequence() override;

    std::vector<FiniteTimeAction*> getActions() const;

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    // A step that would only count time, a delay under way being the action in hand and its
    // end surely not reached: it is taken here, without the virtual calls. False: nothing is
    // done, step() takes it.
    bool stepQuietly(float dt) {
        const double elapsed = dt > 0.f ? _elapsed + dt : _elapsed;
        if (!(elapsed < _quietBelow)) return false;
        _elapsed = elapsed;
        return true;
    }

    Sequence() { _sequence = true; }

private:
    void updateAt(float t, bool stepping);
    // Every case of update(): hand-overs, actions of no duration, time running back.
    void walk(float t, double now, double tol);
    // The timeline is fixed when the list is set: each action's start and length are
    // kept here, so a step reads only the action it runs.
    struct Slot {
        FiniteTimeAction* action = nullptr; // retained
        double start = 0.0;                 // start time of the action
        float duration = 0.f;               // the action's duration
        bool fired = false;                 // an action of no duration has run in this run
        bool idle = false;                  // a plain delay: its steps between start and end change nothing
    };
    std::uint32_t _current = 0; // first action not finished
    bool _currentStarted = false;
    // Set by a step that found a delay under way: elapsed times below it leave the step as
    // quiet as that one (0: none).
    double _quietBelow = 0.0;
    detail::ActionSlots<Slot> _slots;
};

// Runs actions together; it lasts as long as the longest one.
class Spawn : public ActionInterval {
public:
    template <class... Rest> static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        FiniteTimeAction* list[] = {first, rest...};
        return create(list, detail::countUntilNull(list, 1 + sizeof...(Rest)));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(FiniteTimeAction* const* actions, std::size_t count);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(FiniteTimeAction* const* actions, std::size_t count);
    ~Spawn() override;

    std::vector<FiniteTimeAction*> getActions() const;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Spawn() = default;

private:
    struct Slot {
        FiniteTimeAction* action = nullptr; // retained
        float duration = 0.f;               // the action's duration, fixed when the list is set
        bool finished = false;
    };
    detail::ActionSlots<Slot> _slots;
};

// Runs an action a number of times, applying its end value each time.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Repeat() = default;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 1;
    unsigned int _total = 0; // runs completed
    bool _innerRunning = false;
};

// Runs an interval action again and again; never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    ActionInterval* getInnerAction() const { return _inner; }

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    RepeatForever() = default;

private:
    ActionInterval* _inner = nullptr;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float) override {}
};

// Runs an action on another node than the one it is run on.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool initWithTarget(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    Node* getForcedTarget() const { return _forcedTarget; }
    void setForcedTarget(Node* target);

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    TargetedAction() = default;

private:
    FiniteTimeAction* _inner = nullptr;
    Node* _forcedTarget = nullptr; // retained
};

// --- geometry ---

// Rotations in degrees, clockwise. RotateTo turns the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float dstAngle);
    static RotateTo* create(float duration, float dstAngleX, float dstAngleY);
    bool initWithDuration(float duration, float dstAngleX, float dstAngleY);
    RotateTo* clone() const override;
    RotateTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _dstX = 0.f, _dstY = 0.f;
    float _startX = 0.f, _startY = 0.f;
    float _diffX = 0.f, _diffY = 0.f;
    float _endX = 0.f, _endY = 0.f;
    bool _uniform = true;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    static RotateBy* create(float duration, float deltaAngleX, float deltaAngleY);
    bool initWithDuration(float duration, float deltaAngleX, float deltaAngleY);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _deltaX = 0.f, _deltaY = 0.f;
    float _startX = 0.f, _startY = 0.f;
    bool _uniform = true;
};

// Relative moves add up with other moves running on the same node.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
    Vec2 _start;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    SkewTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX = 0.f, _endY = 0.f;
    float _startX = 0.f, _startY = 0.f;
};

class SkewBy : public ActionInterval {
public:
    static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);
    bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY);
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _deltaX = 0.f, _deltaY = 0.f;
    float _startX = 0.f, _startY = 0.f;
};

// Jumps along a line: `jumps` arcs of `height` over the move.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    float _height = 0.f;
    int _jumps = 1;
    Vec2 _start;
    Vec2 _previous;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
    float _height = 0.f;
    int _jumps = 1;
    Vec2 _start;
};

// A cubic Bezier curve: two control points and the end point.
struct ccBezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// Points relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ccBezierConfig _config;
    Vec2 _start;
    Vec2 _previous;
};

// Points in the parent's space.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ccBezierConfig _toConfig; // absolute
    ccBezierConfig _relative;
    Vec2 _start;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX = 1.f, _endY = 1.f;
    float _startX = 1.f, _startY = 1.f;
};

// Multiplies the scale at start.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _byX = 1.f, _byY = 1.f;
    float _startX = 1.f, _startY = 1.f;
    float _endX = 1.f, _endY = 1.f;
};

// Hides and shows the node `blinks` times; the node's visibility at start is
// restored at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int _times = 1;
    bool _originalVisible = true;
};

// --- colour and opacity ---

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    bool initWithDuration(float duration, unsigned char opacity);
    FadeTo* clone() const override;
    FadeTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    unsigned char _toOpacity = 255;
    unsigned char _fromOpacity = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override; // a FadeOut
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override; // a FadeIn
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    TintTo* clone() const override;
    TintTo* reverse() const override; // none: logs and returns null
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

// Adds to each channel of the colour at start, clamped to 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
    bool initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    short _deltaR = 0, _deltaG = 0, _deltaB = 0;
    short _fromR = 0, _fromG = 0, _fromB = 0;
};

} // namespace engine
