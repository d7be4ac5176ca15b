/*
 * Shows an HP value by scaling sprites horizontally. init builds the pictures once; afterwards
 * setValue, called directly or from the observer's update, scales the front bar at once and lets
 * the back bar follow. The maximum must be set before the first value, because setValue caps to it
 * and draws nothing while it is 0.
 */
#include "Classes/pelmora/battle/QuestEnemyHP.h"

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

namespace {
// The event that carries a new value.
constexpr int kEventSetValue = 65548;

const char* barPicture(int attribute) {
    switch (attribute) {
    case 1:
        return "pelmora/images/quest/enemyHP_RE.png";
    case 3:
        return "pelmora/images/quest/enemyHP_GR.png";
    case 4:
        return "pelmora/images/quest/enemyHP_YE.png";
    case 5:
        return "pelmora/images/quest/enemyHP_PU.png";
    // Attribute 2 and every value without a case of its own get this picture.
    default:
        return "pelmora/images/quest/enemyHP_BL.png";
    }
}
} // namespace

QuestEnemyHP* QuestEnemyHP::create(int attribute, bool wide) {
    auto* gauge = new QuestEnemyHP();
    if (!gauge->init(attribute, wide)) {
        delete gauge;
        return nullptr;
    }
    gauge->autorelease();
    return gauge;
}

bool QuestEnemyHP::init(int attribute, bool wide) {
    if (!engine::Node::init()) return false;
    _attribute = attribute;
    _wide = wide;
    buildViews();
    return true;
}

void QuestEnemyHP::buildViews() {
    const float k = _wide ? 2.0f : 1.0f;
    if ((_base = engine::Sprite::create(_wide ? "pelmora/images/quest/raidBossHP_base.png"
                                              : "pelmora/images/quest/enemyHP_base.png"))) {
        _base->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _base->setPosition(engine::Vec2::ZERO);
        addChild(_base, 0);
    }
    _bar = engine::Sprite::create(barPicture(_attribute));
    if (!_bar) return;
    // Both bars are anchored at their left edge, so a smaller scale shortens them from the right.
    // Half the scaled width to the left centres them: a picture 100 wide on a wide gauge starts at
    // x = -100.5.
    const engine::Vec2 at(-(k * _bar->getContentSize().width / 2) - 0.5f, -4.5f);
    _bar->setAnchorPoint(engine::Vec2(0, 0.5f));
    _bar->setPosition(at);
    if (_wide) _bar->setScaleX(k);
    addChild(_bar, 2);
    if ((_back = engine::Sprite::create("pelmora/images/quest/enemyHP_back.png"))) {
        _back->setAnchorPoint(engine::Vec2(0, 0.5f));
        _back->setPosition(at);
        if (_wide) _back->setScaleX(k);
        addChild(_back, 1);
    }
}

void QuestEnemyHP::setValue(int v) {
    if (v == _value) return;
    const int old = _value;
    _value = v > _maxValue ? _maxValue : v;
    if (!_bar || _maxValue <= 0) return;
    const float k = _wide ? 2.0f : 1.0f;
    const float max = static_cast<float>(_maxValue);
    _bar->setScaleX(k * static_cast<float>(_value) / max);
    if (!_back) return;
    // A change that comes while the back bar still moves ends that move; the bar then starts from
    // the value just replaced. With a maximum of 200, going from 150 to 100 sets it to 0.75 and
    // shrinks it to 0.5 after the pause, doubled on a wide gauge.
    _back->stopAllActions();
    _back->setScaleX(k * static_cast<float>(old) / max);
    _back->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                              engine::EaseCubicActionOut::create(engine::ScaleTo::create(
                                                  1.0f, k * static_cast<float>(_value) / max, 1.0f))));
}

void QuestEnemyHP::update(ISubject*, int eventId, void* data) {
    // The value travels in the pointer itself: 0 arrives as a null pointer.
    if (eventId == kEventSetValue) setValue(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

void QuestEnemyHP::setColor(const engine::Color3B& colour) {
    engine::Node::setColor(colour);
    for (engine::Sprite* s : {_base, _bar, _back})
        if (s) s->setColor(colour);
}

engine::Rect QuestEnemyHP::getBoundingBox() const {
    // Only the base picture counts, so callers that lay things out by this size are not affected
    // by the shrinking bars.
    return _base ? _base->getBoundingBox() : engine::Rect::ZERO;
}
