#pragma once
// Shows the frames of an animation on a sprite, each for its delay units times the
// delay per unit, over all loops.
#include <vector>

#include "engine/2d/TargetCast.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation); // retains the animation
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return _animation; }
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrameIndex; }
    unsigned int getExecutedLoops() const { return _executedLoops; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animation* _animation = nullptr; // retained
    std::vector<float> _splitTimes;  // start of each frame as a fraction of one loop
    int _nextFrame = 0;
    int _currentFrameIndex = -1;
    SpriteFrame* _origFrame = nullptr; // retained while running with restore
    TargetCast<Sprite> _sprite;
    unsigned int _executedLoops = 0;
    // The time tolerance as a fraction of the duration, made again when the duration changes.
    float _toleranceFor = -1.f; // the duration it was made for (-1 also has 0)
    float _tolerance = 0.f;
};

} // namespace engine
