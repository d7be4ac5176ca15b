#pragma once
// Base of every action: something that changes a node over time, stepped once per
// frame by the action manager.
#include "engine/base/Ref.h"

namespace engine {

class Node;
class ActionInterval;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called when the action finishes; the target is forgotten.
    virtual void stop();
    // dt is the time of this frame in seconds.
    virtual void step(float dt);
    // time runs 0..1 over the action's duration.
    virtual void update(float time);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }

protected:
    friend class ActionManager;
    Action() = default;
    // Set by a sequence as it is made: the action manager steps it without the virtual calls,
    // and takes the steps of a delay under way itself (Sequence::stepQuietly). First, so that
    // it fills the base's spare bytes.
    bool _sequence = false;
    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    friend class Sequence;
    float _duration = 0.f;
    // Set on a plain delay as it is made (not on kinds derived from it): a sequence
    // skips its steps between its start and its end, which change nothing.
    bool _idleSteps = false;
};

// Runs an interval action faster (speed > 1) or slower; never done before it.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed); // retains the inner action
    bool initWithAction(ActionInterval* action, float speed);
    ~Speed() override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }

    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    Speed() = default;

private:
    ActionInterval* _inner = nullptr;
    float _speed = 1.f;
};

namespace detail {
// new + init + autorelease, null (and deleted) when init fails.
template <class T, class Init> T* makeAction(Init&& init) {
    T* a = new T; // every action member has its own initialiser: no zeroing first
    if (init(a)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}
} // namespace detail

} // namespace engine
