#pragma once
// Animates the displacement of the board's displacement node; other targets are left alone.
#include "engine/actions/ActionInterval.h"

class DisplaceTo : public engine::ActionInterval {
public:
    static DisplaceTo* create(float duration, float displacement);
    bool initWithDuration(float duration, float displacement);
    DisplaceTo* clone() const override;
    // The way back depends on where the node was: there is no reverse.
    DisplaceTo* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    float _start = 0;
    float _displacement = 0;
};
