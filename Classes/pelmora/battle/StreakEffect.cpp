/*
 * Plays one flight in three parts that run their own action sequences side by side: a streak and a
 * light follow the same curve, and a ring bursts where they arrive. Nothing links the sequences
 * except their timings, which share an opening of 0.25 s and the duration given to start. Changing
 * one delay therefore means adjusting the others. Each start first resets the three children, so
 * the same effect can be launched again, even during a flight.
 */
#include "Classes/pelmora/battle/StreakEffect.h"

#include <vector>

#include "engine/2d/MotionStreak.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
// The streak's own picture.
constexpr const char* kStreakImage = "pelmora/images/quest/streak_ball_typeA.png";
// The light that travels with the streak and the ring that bursts at the target.
constexpr const char* kLightImage = "pelmora/images/quest/streak_light.png";
constexpr const char* kRingImage = "pelmora/images/quest/streak_ring.png";

// Adds the picture's colour, weighted by its alpha, to what lies behind, so overlapping parts
// brighten and black adds nothing.
const engine::BlendFunc kAdditive{engine::GL_SRC_ALPHA, engine::GL_ONE};

engine::Sprite* additiveSprite(const char* path) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (sprite) sprite->setBlendFunc(kAdditive);
    return sprite;
}

} // namespace

StreakEffect* StreakEffect::create() {
    auto* effect = new StreakEffect();
    if (!effect->init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

engine::MotionStreak* StreakEffect::createStreak(float fade, float minSegment, float stroke) {
    return createStreakBySprite(fade, minSegment, stroke, kStreakImage);
}

engine::MotionStreak* StreakEffect::createStreakBySprite(float fade, float minSegment, float stroke,
                                                         const std::string& texturePath) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(texturePath);
    if (!texture) return nullptr;
    engine::MotionStreak* streak =
        engine::MotionStreak::create(fade, minSegment, stroke, engine::Color3B::WHITE, texture);
    if (!streak) return nullptr;
    streak->setBlendFunc(kAdditive);
    // Drops points already laid, so that the tail begins at the next position given and not at an
    // old one.
    streak->reset();
    return streak;
}

bool StreakEffect::init() {
    if (!engine::Node::init()) return false;
    _streak = createStreak(0.3f, 0.0001f, 25);
    _light = additiveSprite(kLightImage);
    _ring = additiveSprite(kRingImage);
    // The effect needs its three parts together. None is a child yet, so on failure nothing holds
    // them, and the pointers are cleared before the autoreleased objects go.
    if (!_streak || !_light || !_ring) {
        _streak = nullptr;
        _light = _ring = nullptr;
        return false;
    }
    addChild(_streak);
    addChild(_light);
    addChild(_ring);
    reset();
    _srcCtrl = engine::Vec2(-150, 0);
    _dstCtrl = engine::Vec2(-50, 0);
    return true;
}

// Restores visibility, scale and the tail, but not opacity, which start sets itself for the light
// and the ring.
void StreakEffect::reset() {
    for (engine::Sprite* sprite : {_light, _ring}) {
        if (!sprite) continue;
        sprite->stopAllActions();
        sprite->setVisible(false);
        sprite->setScale(1);
    }
    if (_streak) {
        _streak->stopAllActions();
        _streak->setVisible(false);
        _streak->reset();
    }
}

void StreakEffect::start(float duration, const engine::Vec2& from, const engine::Vec2& to,
                         engine::FiniteTimeAction* endCall) {
    if (!_streak || !_light || !_ring) return;
    // reset stops the ring's old sequence, which may hold the last reference to this same action
    // when a caller passes it again.
    engine::RefPtr<engine::FiniteTimeAction> keepEnd(endCall);
    reset();
    _duration = duration;
    _streak->setPosition(from);
    _light->setPosition(from);
    _ring->setPosition(to);

    engine::ccBezierConfig curve;
    // The control vectors are relative to the two ends: from (0, 0) to (300, 100) the defaults
    // give control points (-150, 0) and (250, 100).
    curve.controlPoint_1 = from + _srcCtrl;
    curve.controlPoint_2 = to + _dstCtrl;
    curve.endPosition = to;
    // Builds a new action on each call, because an action holds the state of one running target
    // and cannot drive both the streak and the light.
    const auto path = [&] {
        return engine::EaseQuadraticActionIn::create(engine::BezierTo::create(duration, curve));
    };

    _streak->setVisible(true);
    std::vector<engine::FiniteTimeAction*> streakSteps;
    // The streak waits while the light shrinks and fades in at the start; both then set off at
    // 0.25 s.
    streakSteps.push_back(engine::DelayTime::create(0.25f));
    streakSteps.push_back(path());
    if (_impact) {
        // The callback is copied, so replacing it during a flight affects only later starts. An
        // empty one is never queued, as calling it would throw.
        std::function<void()> impact = _impact;
        streakSteps.push_back(engine::CallFunc::create([impact] { impact(); }));
    }
    // Waits longer than the 0.3 s fade of the tail, so that the tail has died away before the
    // streak is hidden.
    streakSteps.push_back(engine::DelayTime::create(0.5f));
    streakSteps.push_back(engine::Hide::create());
    _streak->runAction(engine::Sequence::create(streakSteps));

    _light->setScale(5.5f);
    _light->setOpacity(0);
    _light->setVisible(true);
    // The middle spawn lasts as long as its longer part. For a duration of 0.5 the light arrives
    // with the streak at 0.75 s; for 0.2 the streak arrives at 0.45 s, while the light goes on
    // growing at the target until 0.6 s.
    _light->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseCubicActionIn::create(engine::ScaleTo::create(0.25f, 0.275f)),
                              engine::EaseCubicActionOut::create(engine::FadeTo::create(0.25f, 255))),
        engine::Spawn::create(engine::ScaleTo::create(0.35f, 2.75f), path()),
        engine::ScaleTo::create(0.35f, 0), engine::Hide::create()));

    // The last burst left the ring at opacity 0, and reset does not bring it back.
    _ring->setOpacity(255);
    _ring->setScale(0.8f);
    std::vector<engine::FiniteTimeAction*> ringSteps;
    // Matches the streak's arrival: with a duration of 0.5 the ring appears at 0.75 s and the end
    // call runs at 1.25 s.
    ringSteps.push_back(engine::DelayTime::create(duration + 0.25f));
    ringSteps.push_back(engine::Show::create());
    ringSteps.push_back(
        engine::Spawn::create(engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.5f, 3.2f)),
                              engine::FadeTo::create(0.5f, 0)));
    ringSteps.push_back(engine::Hide::create());
    if (endCall) ringSteps.push_back(endCall);
    _ring->runAction(engine::Sequence::create(ringSteps));
}
