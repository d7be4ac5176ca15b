/*
 * Loads a card's skeletal figure into this node and switches it between named motions. Each motion
 * change goes through play, which records the state before starting the animation, so
 * onAnimationEnded can tell which motion has finished. Touches are answered only once setupView
 * has found a body and a touch callback is set.
 */
#include "Classes/pelmora/battle/ChibiSelfy.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

ChibiSelfy* ChibiSelfy::create() {
    auto* figure = new ChibiSelfy();
    if (!figure->init()) {
        delete figure;
        return nullptr;
    }
    figure->autorelease();
    return figure;
}

void ChibiSelfy::setupView(std::int64_t cardId) {
    m_cardId = cardId;
    loadSpine(PelmoraResourceUtil::getSpineJsonPath(cardId), PelmoraResourceUtil::getSpineAtlasPath(cardId),
              1.0f);
    placeBody();
}

void ChibiSelfy::setupView(std::int64_t cardId, const engine::Color3B& colour) {
    m_cardId = cardId;
    loadSpine(PelmoraResourceUtil::getSpineJsonPath(cardId), PelmoraResourceUtil::getSpineAtlasPath(cardId),
              colour, 1.0f);
    placeBody();
}

void ChibiSelfy::placeBody() {
    engine::Node* body = getBodyNode();
    // Without a body nothing is played and the recorded motion stays as it was.
    if (!body) {
        engine::log(engine::LogLevel::Warn, "ChibiSelfy: no figure for card %lld",
                    static_cast<long long>(m_cardId));
        return;
    }
    body->setPosition(engine::Vec2(0, -14));
    addChild(body);
    play(kWait);
}

namespace {
// Indexed by the Motion enum, so the order must match it: kPose is 3 and picks "pose". A motion
// added to one must be added to the other.
const char* const kMotionNames[] = {"run", "wait", "attack", "pose", "damage", "win"};
} // namespace

std::string ChibiSelfy::getCurrentMotion() const {
    // The state is a plain int, so the range is checked before it is used as an index.
    return m_motionState >= kRun && m_motionState <= kWin ? kMotionNames[m_motionState] : "";
}

void ChibiSelfy::play(Motion motion) {
    m_motionState = motion;
    playAnimation(kMotionNames[motion]);
}

void ChibiSelfy::doRunAction() {
    play(kRun);
}
void ChibiSelfy::doWaitAction() {
    play(kWait);
}
void ChibiSelfy::doAttackAction() {
    play(kAttack);
}
void ChibiSelfy::doPoseAction() {
    play(kPose);
}
void ChibiSelfy::doDamageAction() {
    play(kDamage);
}
void ChibiSelfy::doVictoryAction() {
    play(kWin);
}

void ChibiSelfy::onAnimationEnded() {
    GameObject::onAnimationEnded();
    // The return to waiting is handed over as an action and not played here, inside the end event
    // of the animation it replaces.
    if (m_motionState == kAttack) runAction(engine::CallFunc::create([this] { play(kWait); }));
    if (m_animEnded) {
        // Cleared before the call: a callback that sets the next one from inside itself
        // would otherwise lose it, and clearing the running function would destroy it.
        std::function<void()> once = std::move(m_animEnded);
        m_animEnded = nullptr;
        once();
    }
}

void ChibiSelfy::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* body = getBodyNode();
    if (!m_onTouch || !body || !touch) return;
    // The body is a child of this node and its bounding box is in its parent's space, so the touch
    // is converted to this node's space and not the body's.
    if (body->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) m_onTouch(this);
}

void ChibiSelfy::dumpProperties(engine::DumpWriter& out) const {
    GameObject::dumpProperties(out);
    out.add("card", static_cast<int>(m_cardId));
    out.add("motion", getCurrentMotion());
}
