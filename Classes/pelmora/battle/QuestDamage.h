#pragma once
// Shakes a node along one direction with a decaying sine; the shake rides on top of
// whatever else moves the node meanwhile.
#include "engine/actions/ActionInterval.h"

class QuestDamage : public engine::ActionInterval {
public:
    static QuestDamage* create(float duration, float angle, float amplitude, float frequency,
                               bool resetOnStop);
    bool initWithDuration(float duration, float angle, float amplitude, float frequency, bool resetOnStop);
    QuestDamage* clone() const override;
    QuestDamage* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;
    // The offset from the base position at progress t; zero at both ends.
    engine::Vec2 position(float t) const;

private:
    engine::Vec2 _base;
    engine::Vec2 _last;
    float _angle = 0;
    float _amplitude = 0;
    float _frequency = 0;
    bool _resetOnStop = false;
};
