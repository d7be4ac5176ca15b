/*
 * Builds an enemy's skeletal figure and plays its battle motions. Body, shadow and back effect
 * each hang in a holder under the monster node; an attack moves the holders while the monster node
 * itself stays in place. playMotion starts an animation and notes where the body bone stands, and
 * updateShadow measures the bone's travel from that point. The action methods report progress
 * through callbacks, and without a body holder the attack and the knock-back call them at once, so
 * the battle does not wait for an animation that cannot run.
 */
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/battle/QuestDamage.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
// Callbacks may be empty; going through here lets the actions below pass them along without
// testing each one.
void call(const QuestMonster::CallFunc& f) {
    if (f) f();
}
float contentScale() {
    return engine::Director::getInstance()->getContentScaleFactor();
}
} // namespace

// A failed init deletes the object and gives null. On success the object is autoreleased, so the
// caller has to add it to a parent or retain it.
QuestSDCharaMonster* QuestSDCharaMonster::create(ConfigMonster* config) {
    auto* enemy = new QuestSDCharaMonster();
    if (!enemy->initWithConfig(config)) {
        delete enemy;
        return nullptr;
    }
    enemy->autorelease();
    return enemy;
}

std::int64_t QuestSDCharaMonster::getDispCardId() const {
    return _config ? _config->_imageCardId : 0;
}

// A card the table does not know counts as type 0. doAttackAction singles out type 2 alone, so
// such an enemy hops toward the party.
int QuestSDCharaMonster::getAttackMotionType() const {
    const std::int64_t id = getDispCardId();
    return MCardDao::isById(id) ? MCardDao::selectById(id).attackMotionType : 0;
}

int QuestSDCharaMonster::getDamageAtPlayerEffectId() const {
    const std::int64_t id = getDispCardId();
    if (MCardDao::isById(id) && MCardDao::selectById(id).attackMotionEffectId > 0)
        return MCardDao::selectById(id).attackMotionEffectId;
    // Reached for a card missing from the table and for an effect id of 0 or below.
    return 5;
}

// A nominal square, whatever the figure's real extent: 150 divided by the content scale, so 75 by
// 75 at scale 2. Without a body it is zero, and getBodyOffset becomes zero with it.
engine::Size QuestSDCharaMonster::getMonsterObjectContentSize() const {
    if (!getBody()) return engine::Size::ZERO;
    const float s = 150.0f / contentScale();
    return engine::Size(s, s);
}

// Half the nominal height downward, 37.5 at content scale 2. Body and shadow are both placed with
// it, so a change here moves the two together.
engine::Vec2 QuestSDCharaMonster::getBodyOffset() const {
    return engine::Vec2(0, -getMonsterObjectContentSize().height * 0.5f);
}

engine::Vec2 QuestSDCharaMonster::getMonsterPos() const {
    return getBody() ? getPosition() : engine::Vec2::ZERO;
}

void QuestSDCharaMonster::playMotion(int motion, const char* name) {
    _motion = motion;
    playAnimation(name);
    // The bone's place at the start of this motion becomes the zero point for updateShadow. Kept
    // from the previous motion, it would shift and shrink the shadow by the difference between the
    // two poses.
    if (_bodyBone) {
        _boneStartX = _bodyBone->x;
        _boneStartY = _bodyBone->y;
    }
}

void QuestSDCharaMonster::onAnimationEnded() {
    GameObject::onAnimationEnded();
    // An attack falls back to waiting by itself. Other motions stay until another call replaces
    // them, as the run does at the end of a hop.
    if (_motion == kAttack) doWaitMotion();
}

bool QuestSDCharaMonster::createMonsterObject(int zOrder) {
    _bodyHolder = engine::Node::create();
    addChild(_bodyHolder, zOrder);
    auto* files = engine::FileUtils::getInstance();
    std::string json = PelmoraResourceUtil::getSpineJsonPath(getDispCardId());
    std::string atlas = PelmoraResourceUtil::getSpineAtlasPath(getDispCardId());
    // Skeleton and atlas are replaced as a pair even when one of them exists, because an atlas of
    // one card does not fit the skeleton of another.
    if (!files->isFileExist(json) || !files->isFileExist(atlas)) {
        json = PelmoraResourceUtil::getSpineJsonPath(0);
        atlas = PelmoraResourceUtil::getSpineAtlasPath(0);
    }
    loadSpine(json, atlas, 1.35f);
    engine::Node* body = getBodyNode();
    if (!body) return false;
    // The flip has a node of its own, so the setScale on the body below cannot undo it.
    auto* mirror = engine::Node::create();
    mirror->setScaleX(-1);
    _bodyHolder->addChild(mirror);
    body->removeFromParent();
    body->setPosition(basePos + getBodyOffset());
    body->setScale(getBaseScale());
    mirror->addChild(body, 5, kBodyTag);
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(body))
        _bodyBone = skeleton->findBone("body");
    // Has to follow findBone: playMotion records the bone's starting point only once the bone is
    // known.
    doWaitMotion();
    return true;
}

// The nested nodes keep separate movements apart: the holder follows the hop, the mirror turns the
// bone's x the same way as the figure's, the scaler is rewritten by updateShadow, and the sprite
// itself takes the knock-back shake. Merged into one node, the per-frame update would overwrite
// the others.
bool QuestSDCharaMonster::createShadowObject(int zOrder) {
    _shadow = engine::Sprite::create("images/questEffect/shadow_small.png");
    if (!_shadow) return false;
    _shadow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _shadowScaler = engine::Node::create();
    _shadowScaler->addChild(_shadow);
    auto* mirror = engine::Node::create();
    mirror->setScaleX(-1);
    mirror->addChild(_shadowScaler);
    _shadowHolder = engine::Node::create();
    _shadowHolder->setPosition(basePos + getBodyOffset());
    _shadowHolder->addChild(mirror);
    addChild(_shadowHolder, zOrder);
    schedule([this](float dt) { updateShadow(dt); }, "sdShadowUpdate");
    return true;
}

// The higher the bone rises above its start, the smaller the shadow: a rise of 3 gives 0.9 - 0.3 =
// 0.6, and from 9 on it is gone. A bone below its start leaves the scale at 0.9.
void QuestSDCharaMonster::updateShadow(float) {
    if (!_bodyBone || !_shadowScaler) return;
    const float dy = _bodyBone->y - _boneStartY;
    _shadowScaler->setScale(std::clamp(0.9f - 0.1f * dy, 0.0f, 0.9f));
    _shadowScaler->setPositionX(_bodyBone->x - _boneStartX);
}

bool QuestSDCharaMonster::createBackEffectObject(int zOrder, int kind) {
    if (!QuestMonster::createBackEffectObject(zOrder, kind) || !_backEffect) return false;
    _backEffectHolder = engine::Node::create();
    addChild(_backEffectHolder, _backEffect->getLocalZOrder());
    // Leaving the old parent may drop the last reference, so this one keeps the effect alive until
    // the holder takes it. Removal without cleanup leaves its running actions in place.
    engine::RefPtr<engine::Node> keep(_backEffect);
    _backEffect->removeFromParentAndCleanup(false);
    _backEffectHolder->addChild(_backEffect);
    return true;
}

void QuestSDCharaMonster::hideShadowAndBack(bool hide) {
    if (_shadow) _shadow->setVisible(!hide);
    if (_backEffect) _backEffect->setVisible(!hide);
}

// After the delay the body hops out in 0.2 s, strikes, and calls done1 and done2 0.2 s later. It
// waits 0.5 s, hops back in 0.2 s and calls done3 after another 0.1 s, so done3 comes 1.2 s after
// the delay.
void QuestSDCharaMonster::doAttackAction(int, float delay, CallFunc done1, CallFunc done2, CallFunc done3,
                                         const engine::Vec2& target) {
    if (!_bodyHolder) {
        call(done1);
        call(done2);
        call(done3);
        return;
    }
    // A zero target is the sign for a skill, not a place to go to; the enemy then hops on the
    // spot.
    const bool skill = target.equals(engine::Vec2::ZERO);
    const bool inPlace = skill || getAttackMotionType() == 2;
    const float p = static_cast<float>(DebugParam::getInstance()->getUpper("Player2"));
    // The x comes from the screen's right edge and only y from the target. With a width of 640, p
    // at 150 and scale 2 it is 640 - 200 / 2 = 540; an enemy at x 100 then hops 440 to the right.
    const engine::Vec2 approach(
        engine::Director::getInstance()->getVisibleSize().width - (p + 50) / contentScale(), target.y);
    const engine::Vec2 delta = inPlace ? engine::Vec2(20, 0) : approach - getPosition();
    const float height = inPlace ? 2.0f : 30.0f;
    // Captures by reference, which works because it is called while the sequence is being built.
    // It must not be stored in an action; run below is, and so copies what it needs.
    auto hop = [&](const engine::Vec2& by) -> engine::FiniteTimeAction* {
        std::vector<engine::FiniteTimeAction*> moves{engine::JumpBy::create(0.2f, by, height, 1)};
        // On the spot the shadow and the back effect stay visible and have to travel with the
        // body. On a long hop they are hidden instead and keep their place.
        if (inPlace) {
            if (_shadowHolder)
                moves.push_back(
                    engine::TargetedAction::create(_shadowHolder, engine::MoveBy::create(0.2f, by)));
            if (_backEffectHolder)
                moves.push_back(
                    engine::TargetedAction::create(_backEffectHolder, engine::MoveBy::create(0.2f, by)));
        }
        return engine::Spawn::create(moves);
    };
    auto run = [this, inPlace] {
        doRunMotion();
        if (!inPlace) hideShadowAndBack(true);
    };
    _bodyHolder->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create(run), hop(delta),
        engine::Spawn::create(engine::CallFunc::create([this, skill] {
                                  skill ? doAttackMotionAfterPoseWithCurrent() : doAttackMotion();
                              }),
                              engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                       engine::CallFunc::create([done1, done2] {
                                                           call(done1);
                                                           call(done2);
                                                       }))),
        engine::DelayTime::create(0.5f), engine::CallFunc::create(run), hop(engine::Vec2(-delta.x, -delta.y)),
        engine::CallFunc::create([this, inPlace] {
            doWaitMotion();
            if (!inPlace) hideShadowAndBack(false);
        }),
        engine::DelayTime::create(0.1f), engine::CallFunc::create([done3] { call(done3); })));
}

void QuestSDCharaMonster::doAttackNoAction(CallFunc done1, CallFunc done2, CallFunc done3) {
    // Run as actions, after the caller has returned, in order up to the first one not given.
    std::vector<engine::FiniteTimeAction*> steps;
    for (CallFunc* f : {&done1, &done2, &done3}) {
        if (!*f) break;
        steps.push_back(engine::CallFunc::create(std::move(*f)));
    }
    // An empty done1 ends the loop at its first step, and there is nothing to run.
    if (steps.empty()) return;
    (_bodyHolder ? _bodyHolder : static_cast<engine::Node*>(this))
        ->runAction(engine::Sequence::create(steps));
}

void QuestSDCharaMonster::doKnockBackAction(CallFunc done) {
    if (!_bodyHolder) return call(done);
    auto* shake = QuestDamage::create(0.4f, 0, 10, 10, false);
    _bodyHolder->runAction(engine::Sequence::create(engine::CallFunc::create([this] { doDamageMotion(); }),
                                                    shake, engine::CallFunc::create([this, done] {
                                                        doWaitMotion();
                                                        call(done);
                                                    })));
    // A shake cut short leaves the sprite off centre, so it is put back before the next one. The
    // shadow gets a clone because one action object cannot run on two nodes.
    if (_shadow) {
        _shadow->stopAllActions();
        _shadow->setPosition(engine::Vec2::ZERO);
        _shadow->runAction(shake->clone());
    }
}

void QuestSDCharaMonster::doDefeatedAction(CallFunc done) {
    doDamageMotion();
    if (_backEffect) _backEffect->removeFromParent();
    // Cleared so that hideShadowAndBack no longer reaches for the removed effect.
    _backEffect = nullptr;
    hideControlItem();
    hideTargetMark();
    // A hook takes over the rest of the defeat, including the duty to call done.
    if (defeatedHook) {
        defeatedHook(this, std::move(done));
        return;
    }
    // Without a callback the figure just holds its damage motion; the shake and fade below are
    // skipped.
    if (!done) return;
    if (!_bodyHolder || !getBody()) return done();
    auto* shake = engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(-32, 0)),
                                           engine::MoveBy::create(0.1f, engine::Vec2(32, 0)));
    // Takes 2.5 s before done: 0.4 of reddening, three shakes of 0.2 each, 0.5 of rest and 1.0 of
    // fading out.
    _bodyHolder->runAction(engine::Sequence::create(
        engine::TargetedAction::create(getBody(), engine::TintTo::create(0.4f, 255, 0, 0)),
        engine::Repeat::create(shake, 3), engine::DelayTime::create(0.5f),
        engine::TargetedAction::create(getBody(), engine::FadeTo::create(1.0f, 0)),
        engine::CallFunc::create([done] { done(); })));
}

// The shadow's visibility is saved around the base call, whatever that call does to it. Otherwise
// a shadow hidden for an approach could reappear on its own under the empty place.
void QuestSDCharaMonster::showControlItem() {
    const bool shadowShown = _shadow && _shadow->isVisible();
    QuestMonster::showControlItem();
    if (_shadow) _shadow->setVisible(shadowShown);
}

void QuestSDCharaMonster::hideControlItem() {
    const bool shadowShown = _shadow && _shadow->isVisible();
    QuestMonster::hideControlItem();
    if (_shadow) _shadow->setVisible(shadowShown);
}
