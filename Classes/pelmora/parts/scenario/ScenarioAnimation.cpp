/*
 * Turns an animation number into ready-made actions and runs them on the given node. The node's
 * position, and for some cases its scale or colour, is read at the moment of the call, and the
 * moves are built from there, so the way back is fixed before a delay has passed. The call returns
 * at once and leaves actions already running on the node alone, so animations can overlap.
 */
#include "Classes/pelmora/parts/scenario/ScenarioAnimation.h"

#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

// The shakes' actions, found again by these tags.
constexpr int kSmallShakeTag = 1004;
constexpr int kLargeShakeTag = 1005;

using engine::FiniteTimeAction;
using engine::Vec2;

// A wait of the delay first, when there is one.
FiniteTimeAction* delayed(float delay, std::vector<FiniteTimeAction*> chain) {
    // The chain is a copy, so the wait goes in without changing the caller's list; a zero or
    // negative delay adds no action.
    if (delay > 0.f) chain.insert(chain.begin(), engine::DelayTime::create(delay));
    return engine::Sequence::create(chain);
}

FiniteTimeAction* doubleBlink() {
    return engine::Sequence::create(engine::FadeOut::create(0.08f), engine::FadeIn::create(0.08f),
                                    engine::FadeOut::create(0.08f), engine::FadeIn::create(0.08f));
}

// Visits the offsets in the order 0, 1, 2, 0 and returns to the resting place after each, so eight
// moves end where the node stood: 8 x 0.03 = 0.24 s for the small shake, 8 x 0.045 = 0.36 s for
// the large. The action is returned, not run, so that the caller can tag it first.
FiniteTimeAction* shake(engine::Node* node, float step, const Vec2 (&offsets)[3], float delay) {
    const Vec2 at = node->getPosition();
    const Vec2 order[] = {offsets[0], offsets[1], offsets[2], offsets[0]};
    std::vector<FiniteTimeAction*> chain;
    for (const Vec2& o : order) {
        chain.push_back(engine::MoveTo::create(step, at + o));
        chain.push_back(engine::MoveTo::create(step, at));
    }
    return delayed(delay, chain);
}

// x is a place in the parent's coordinates, not a distance. Fade and move run side by side, each
// with the delay in front so that they start together; 2 s after the fade the zero-length FadeTo
// puts the opacity back to full.
void drift(engine::Node* node, float fade, float x, float delay) {
    const Vec2 at = node->getPosition();
    node->runAction(delayed(delay, {engine::FadeOut::create(fade), engine::DelayTime::create(2.0f),
                                    engine::FadeTo::create(0.f, 255)}));
    node->runAction(delayed(delay, {engine::MoveTo::create(6.0f, Vec2(x, at.y))}));
}

// Entering takes the node's present place as the goal and starts offset away from it; leaving ends
// offset away, with the node transparent. After an exit the node has to be put back before it
// enters again, or it comes to rest at the shifted place.
void slide(engine::Node* node, bool enter, float seconds, float offset) {
    const Vec2 at = node->getPosition();
    node->setVisible(true);
    if (enter) {
        node->setPosition(Vec2(at.x + offset, at.y));
        node->setOpacity(0);
        node->runAction(
            engine::Spawn::create(engine::MoveTo::create(seconds, at), engine::FadeIn::create(seconds)));
        return;
    }
    node->runAction(engine::Spawn::create(engine::MoveTo::create(seconds, Vec2(at.x + offset, at.y)),
                                          engine::FadeOut::create(seconds)));
}

} // namespace

// The delay counts only in the cases that pass it on: the icon pop, the rise, the slow fade-in,
// the endless blink and the slides start at once whatever it says.
void ScenarioAnimation::animationSelect(engine::Node* node, AnimSelect select, float delay) {
    if (!node) return;
    const Vec2 at = node->getPosition();
    const float width = engine::Director::getInstance()->getWinSize().width;
    switch (select) {
    case ICON_POP:
        node->setVisible(true);
        node->runAction(doubleBlink());
        return;
    case DOUBLE_BLINK_1:
    case DOUBLE_BLINK_2:
    case DOUBLE_BLINK_3:
        node->runAction(delayed(delay, {doubleBlink()}));
        return;
    case SHAKE_SMALL: {
        static const Vec2 small[3] = {Vec2(-6.f, -1.f), Vec2(2.f, 6.f), Vec2(2.f, -6.f)};
        FiniteTimeAction* a = shake(node, 0.03f, small, delay);
        a->setTag(kSmallShakeTag);
        node->runAction(a);
        return;
    }
    case SHAKE_LARGE: {
        static const Vec2 large[3] = {Vec2(-28.f, -23.f), Vec2(24.f, 28.f), Vec2(24.f, -28.f)};
        FiniteTimeAction* a = shake(node, 0.045f, large, delay);
        a->setTag(kLargeShakeTag);
        node->runAction(a);
        return;
    }
    case DRIFT_OUT_RIGHT:
        drift(node, 1.5f, 900.f, delay);
        return;
    case DRIFT_OUT_LEFT:
        drift(node, 1.0f, -900.f, delay);
        return;
    case DIP:
        node->runAction(delayed(delay, {engine::MoveTo::create(0.1f, Vec2(at.x, at.y - 10.f)),
                                        engine::MoveTo::create(0.1f, at)}));
        return;
    case SWAY:
        // Any delay at all waits half a second.
        node->runAction(delayed(
            delay > 0.f ? 0.5f : 0.f,
            {engine::MoveTo::create(0.1f, Vec2(at.x - 10.f, at.y)), engine::MoveTo::create(0.1f, at),
             engine::MoveTo::create(0.1f, Vec2(at.x + 10.f, at.y)), engine::MoveTo::create(0.1f, at)}));
        return;
    case PULSE: {
        // The 1.03 is a scale set outright, not a factor on the node's own, so the own scales are
        // read first to end on.
        const float sx = node->getScaleX();
        const float sy = node->getScaleY();
        node->runAction(delayed(
            delay, {engine::ScaleTo::create(0.1f, 1.03f, 1.03f), engine::ScaleTo::create(0.1f, sx, sy)}));
        return;
    }
    case RISE:
        node->runAction(engine::Spawn::create(engine::MoveTo::create(1.0f, Vec2(at.x, at.y + 30.f)),
                                              engine::FadeOut::create(1.5f)));
        return;
    case HIT: {
        // Read before the flicker starts, as the last tint has to lead back to it; seven tints of
        // 0.1 s take 0.7 s.
        const engine::Color3B colour = node->getColor();
        std::vector<FiniteTimeAction*> tint;
        for (int i = 0; i < 3; ++i) {
            tint.push_back(engine::TintTo::create(0.1f, 104, 100, 100));
            tint.push_back(engine::TintTo::create(0.1f, 190, 190, 190));
        }
        tint.push_back(engine::TintTo::create(0.1f, colour));
        node->runAction(delayed(delay, tint));
        // The blow knocks the node down to its parent's floor for a moment.
        node->runAction(delayed(delay, {engine::MoveTo::create(0.09f, Vec2(at.x - 30.f, 0.f)),
                                        engine::MoveTo::create(0.1f, at)}));
        return;
    }
    case FADE_OUT_AND_BACK:
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::FadeOut::create(1.0f), engine::FadeIn::create(1.0f)));
        return;
    case SLOW_FADE_IN:
        node->runAction(engine::FadeIn::create(3.0f));
        return;
    case BLINK_FOREVER:
        // Blink switches visibility and leaves opacity alone, so a node faded out earlier is first
        // made opaque. Ten blinks in 6.5 s make 0.65 s each, repeated until the action is stopped.
        node->runAction(engine::FadeTo::create(0.f, 255));
        node->runAction(engine::RepeatForever::create(engine::Blink::create(6.5f, 10)));
        return;
    case ENTER_RIGHT_FAST:
        slide(node, true, 0.3f, width);
        return;
    case ENTER_RIGHT_SLOW:
        slide(node, true, 1.0f, width);
        return;
    case EXIT_RIGHT_FAST:
        slide(node, false, 0.3f, width);
        return;
    case EXIT_RIGHT_SLOW:
        slide(node, false, 1.0f, width);
        return;
    case ENTER_LEFT_FAST:
        slide(node, true, 0.3f, -width);
        return;
    case ENTER_LEFT_SLOW:
        slide(node, true, 1.0f, -width);
        return;
    case EXIT_LEFT_FAST:
        slide(node, false, 0.3f, -width);
        return;
    case EXIT_LEFT_SLOW:
        slide(node, false, 1.0f, -width);
        return;
    default:
        return;
    }
}
