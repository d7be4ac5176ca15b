#pragma once
// A glowing streak that flies along a curve from one point to another, a light that
// travels with it and a ring that bursts at the target; it calls back at the impact.
// One effect is reused: every start begins from a reset.
#include <functional>
#include <string>

#include "Classes/zelklib/node/GameObject.h"

namespace engine {
class FiniteTimeAction;
class MotionStreak;
class Sprite;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class StreakEffect : public GameObject {
public:
    static StreakEffect* create();
    // White, additive, reset; none when the texture is missing.
    static engine::MotionStreak* createStreak(float fade, float minSegment, float stroke);
    static engine::MotionStreak* createStreakBySprite(float fade, float minSegment, float stroke,
                                                      const std::string& texturePath);
    const char* getTypeName() const override { return "StreakEffect"; }
    bool init() override;

    void setSrcCtrlVec(const engine::Vec2& v) { _srcCtrl = v; }
    void setDstCtrlVec(const engine::Vec2& v) { _dstCtrl = v; }
    void setImpactCallback(std::function<void()> call) { _impact = std::move(call); }
    // The end call runs after the ring's burst; it may be none.
    void start(float duration, const engine::Vec2& from, const engine::Vec2& to,
               engine::FiniteTimeAction* endCall);
    void reset();

    float getDuration() const { return _duration; }

private:
    friend struct testsupport::TestAccess;

    // Children (not owned).
    engine::MotionStreak* _streak = nullptr;
    engine::Sprite* _light = nullptr;
    engine::Sprite* _ring = nullptr;
    std::function<void()> _impact;
    float _duration = 0;
    engine::Vec2 _srcCtrl{-150, 0};
    engine::Vec2 _dstCtrl{-50, 0};
};
