#pragma once
// The interval base of the widgets' own actions: time t = elapsed / duration,
// reaching 1 exactly on the frame whose elapsed time is within 1e-6 s of the
// duration.
#include "engine/actions/Action.h"

namespace engine {

class TimedAction : public FiniteTimeAction {
public:
    static constexpr float kTimeTolerance = 1e-6f;

    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return _elapsed; }

protected:
    float _elapsed = 0.f;
    bool _done = false;
};

}  // namespace engine
