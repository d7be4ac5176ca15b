/*
 * Plays an animation on a sprite by turning the action's progress from 0 to 1 into a loop number
 * and a position within that loop. Initialisation stores each frame's start as a fraction of one
 * loop, and update walks those starts with a cursor that rewinds at each new loop. Starting resets
 * the cursor and shows the first frame; stopping can put back the sprite frame seen at the start.
 * The action holds references to the animation and to that saved frame.
 */
#include "engine/2d/Animate.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    if (a->initWithAnimation(animation)) {
        a->autorelease();
        return a;
    }
    // A failed action was never autoreleased, so it is deleted directly. The destructor copes with
    // the animation still being null.
    delete a;
    return nullptr;
}

Animate::~Animate() {
    if (_animation) _animation->release();
    if (_origFrame) _origFrame->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    float loopDuration = animation->getDuration();
    // The duration spans all loops: 0.5 s played three times gives 1.5 s.
    initWithDuration(loopDuration * static_cast<float>(animation->getLoops()));
    // Retained before the old one is released, so passing the animation already held cannot free
    // it.
    animation->retain();
    if (_animation) _animation->release();
    _animation = animation;
    _splitTimes.clear();
    _splitTimes.reserve(animation->getFrames().size());
    float accumulated = 0.f;
    float total = animation->getTotalDelayUnits();
    for (AnimationFrame* f : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. With no total delay all
        // starts are 0, and the first update runs through to the last frame.
        _splitTimes.push_back(total > 0.f ? accumulated / total : 0.f);
        accumulated += f->getDelayUnits();
    }
    return true;
}

Animate* Animate::clone() const {
    return create(_animation->clone());
}

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames(_animation->getFrames().rbegin(), _animation->getFrames().rend());
    Animation* a = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    a->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(a);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A new run may be on a node made where an earlier target was freed: look it up afresh.
    Sprite* sprite = _sprite.reset(target);
    if (_origFrame) {
        _origFrame->release();
        _origFrame = nullptr;
    }
    if (sprite && _animation->getRestoreOriginalFrame()) {
        // Must be read before the update below puts the animation's first frame on the sprite.
        _origFrame = sprite->getSpriteFrame();
        _origFrame->retain();
    }
    _nextFrame = 0;
    _currentFrameIndex = -1;
    _executedLoops = 0;
    // The first frame shows at once.
    update(0.f);
}

void Animate::stop() {
    // Restoring comes before the base class's stop, because the sprite is looked up through
    // _target.
    if (Sprite* sprite = _sprite.of(_target); sprite && _animation->getRestoreOriginalFrame() && _origFrame)
        sprite->setSpriteFrame(_origFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    Sprite* sprite = _sprite.of(_target);
    if (!sprite || _splitTimes.empty()) return;
    // Zero loops count as one, which also keeps loops - 1 from wrapping around.
    unsigned int loops = _animation->getLoops() ? _animation->getLoops() : 1;
    // Frame starts are met within the time tolerance, so a frame due on this very
    // frame boundary is not put off by rounding.
    if (std::bit_cast<std::uint32_t>(_duration) != std::bit_cast<std::uint32_t>(_toleranceFor)) {
        _toleranceFor = _duration;
        _tolerance = _duration > 0.f ? static_cast<float>(timeTolerance() / _duration) : 0.f;
    }
    const float eps = _tolerance;
    // With two loops, t = 0.75 gives 1.5 apart from the tolerance: loop 1, halfway through.
    float scaled = t * static_cast<float>(loops) + eps * static_cast<float>(loops);
    unsigned int loopNumber = static_cast<unsigned int>(std::floor(scaled));
    // At the end the floor would name a loop past the last, so the last loop is used with its
    // position set to 1.
    if (t >= 1.f) loopNumber = loops - 1;
    if (loopNumber > _executedLoops) {
        _nextFrame = 0;
        _executedLoops = loopNumber;
    }
    float local = t >= 1.f ? 1.f : scaled - static_cast<float>(loopNumber);
    const auto& frames = _animation->getFrames();
    int n = static_cast<int>(frames.size());
    // Every frame now due is set in order and the last one stays. With starts 0, 0.25 and 0.75, a
    // first position of 0.5 sets frames 0 and 1, and the next call resumes at frame 2.
    for (int i = _nextFrame; i < n; ++i) {
        if (_splitTimes[static_cast<std::size_t>(i)] <= local) {
            sprite->setSpriteFrame(frames[static_cast<std::size_t>(i)]->getSpriteFrame());
            _currentFrameIndex = i;
            _nextFrame = i + 1;
        } else {
            break;
        }
    }
}

} // namespace engine
