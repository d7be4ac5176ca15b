#pragma once
// Scales a node towards a target while it wobbles with an amplitude that grows or
// shrinks from the first to the second value; the bomb detonation of a piece uses it.
#include "engine/actions/ActionInterval.h"

class VergeScaleTo : public engine::ActionInterval {
public:
    static VergeScaleTo* create(float duration, float targetScale, float amplitude1, float amplitude2,
                                float frequency);
    bool initWithDuration(float duration, float targetScale, float amplitude1, float amplitude2,
                          float frequency);
    VergeScaleTo* clone() const override;
    // There is no way back from a wobble.
    VergeScaleTo* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    float _start = 1;
    float _targetScale = 1;
    float _change = 0;
    float _amplitude1 = 0;
    float _amplitude2 = 0;
    float _frequency = 0;
};
