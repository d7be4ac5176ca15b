/*
 * Draws a prince's skill button and turns taps on it into skill use. setSkillRate animates the
 * gauge, and on a full one onSkillFull shows the effect, whose visibility is what handleTouch
 * takes as ready. A seal or a lock hides the effect again, and the overlay's fade-out brings it
 * back if the gauge is still full. Effect, overlays and attack number sit in the battle layout
 * beside the button, so setEffect should come before the calls that use them, and delayed
 * callbacks first test whether the button still exists.
 */
#include "Classes/pelmora/battle/QuestSkillPeace.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigGameState.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

// Serves as the clipping shape and again as the dark gauge over the portrait, so the two outlines
// match.
constexpr const char* kMaskPath = "pelmora/images/quest/skill_peace_mask.png";

} // namespace

namespace {
// The gauge's frame.
constexpr const char* kFramePath = "images/ui/q109_prince_gage2.png";

// Both labels of an attack number take the attribute's number font, when it has one.
void applyAttributeFont(PartsBase* part, int attr) {
    if (!part) return;
    // An attribute without an entry, or whose font file is absent, leaves the labels with the font
    // of their layout.
    const auto font = DispUtils::s_fntPathMap.find(attr);
    if (font == DispUtils::s_fntPathMap.end() || !engine::FileUtils::getInstance()->isFileExist(font->second))
        return;
    for (const char* name : {"_txtNumber1", "_txtNumber2"})
        if (auto* label = dynamic_cast<engine::Label*>(part->getObject(name)))
            label->setBMFontFilePath(font->second, engine::Vec2::ZERO);
}

constexpr const char* kTapStart = "ccbi/parts/quest/skilActivation/TapStart";
constexpr const char* kTapAvailable = "ccbi/parts/quest/skilActivation/TapAvailable";
constexpr const char* kSealLayout = "ccbi/parts/quest/skilActivation/skillSeal";
constexpr const char* kParalysisLayout = "ccbi/parts/quest/skilActivation/skillParalysis";
constexpr const char* kAttackNumber = "ccbi/parts/quest/attackNumberEffect/AttackNumber";

// Attributes outside 1 to 5 have no frame, and setEffect then adds none.
const char* framePicture(int attr) {
    switch (attr) {
    case 1:
        return "images/ui/fra_passion_quest.png";
    case 2:
        return "images/ui/fra_cool_quest.png";
    case 3:
        return "images/ui/fra_gentle_quest.png";
    case 4:
        return "images/ui/fra_cute_quest.png";
    case 5:
        return "images/ui/fra_sexy_quest.png";
    default:
        return nullptr;
    }
}

// Hides the effect and quiets its children; the effect's own actions belong to the layout.
void hideWithChildren(engine::Node* node) {
    if (!node) return;
    node->setVisible(false);
    for (engine::Node* child : node->getChildren()) {
        child->setVisible(false);
        child->stopAllActions();
    }
}

void stopAndHideWithChildren(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    hideWithChildren(node);
}

// Puts an overlay or number beside the effect in the battle layout. Without an effect in
// a layout it goes on the button itself: an overlay added nowhere would be freed at the
// frame's end while the button still points at it.
void placeBesideEffect(PartsBase* effect, engine::Node* button, engine::Node* node, int z,
                       const engine::Vec2& offset) {
    if (!node) return;
    engine::Node* parent = effect && effect->getParent() ? effect->getParent() : button;
    parent->addChild(node, z);
    // The offset alone is right on the button, whose own origin is the centre of the picture. In
    // the layout the effect's position has to be added.
    node->setPosition(parent == button ? offset : effect->getPosition() + offset);
}
} // namespace

QuestSkillPeace* QuestSkillPeace::createWithCardId(std::int64_t cardId, int attr) {
    auto* button = new QuestSkillPeace();
    if (!button->initWithCardId(cardId, attr)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

// Delayed callbacks hold a weak_ptr to _alive and test whether it has expired, not the value. A
// shared copy kept elsewhere would make a destroyed button look alive to them.
QuestSkillPeace::~QuestSkillPeace() {
    *_alive = false;
}

bool QuestSkillPeace::initWithCardId(std::int64_t cardId, int attr) {
    if (!engine::Node::init()) return false;
    _cardId = cardId;
    _attr = attr;
    engine::Sprite* portrait = engine::Sprite::create(PelmoraResourceUtil::getCardImagePath(cardId, 1));
    engine::Sprite* mask = engine::Sprite::create(kMaskPath);
    // Portrait and mask are required. The gauge and its frame below are optional, which is why
    // later code tests both for null.
    if (!portrait || !mask) return false;
    portrait->setScale(0.7f);
    _maskSize = mask->getContentSize();
    auto* clip = engine::ClippingNode::create(mask);
    clip->setAlphaThreshold(0.01f);
    clip->addChild(portrait);
    addChild(clip);
    // The gauge shows what is still missing: at 100 percent the dark picture covers the whole
    // portrait, and it shrinks vertically as the skill charges. Opacity 153 of 255 lets the
    // portrait show through at 40 percent.
    if (engine::Sprite* overlay = engine::Sprite::create(kMaskPath)) {
        overlay->setOpacity(153);
        _skillGauge = engine::ProgressTimer::create(overlay);
        _skillGauge->setType(engine::ProgressTimer::Type::BAR);
        _skillGauge->setBarChangeRate(engine::Vec2(0, 1));
        _skillGauge->setMidpoint(engine::Vec2(0.5f, 1));
        _skillGauge->setAnchorPoint(engine::Vec2(0.5f, 0));
        _skillGauge->setPosition(engine::Vec2(0, -overlay->getContentSize().height * 0.5f));
        _skillGauge->setPercentage(100);
        clip->addChild(_skillGauge, 1);
    }
    if ((_gaugeFrame = engine::Sprite::create(kFramePath))) {
        _gaugeFrame->setAnchorPoint(engine::Vec2(0.5f, 0));
        _gaugeFrame->setPosition(engine::Vec2(0, -_gaugeFrame->getContentSize().height * 0.5f));
        _gaugeFrame->setVisible(false);
        _gaugeFrame->setBlendFunc(engine::BlendFunc{1, 1});
        clip->addChild(_gaugeFrame);
    }
    return true;
}

// Takes the position as the centre and the mask as the size. A mask of 100 by 80 at (200, 100)
// gives a box starting at (150, 60).
engine::Rect QuestSkillPeace::getBoundingBox() const {
    const engine::Vec2 p = getPosition();
    return engine::Rect(p.x - _maskSize.width * 0.5f, p.y - _maskSize.height * 0.5f, _maskSize.width,
                        _maskSize.height);
}

void QuestSkillPeace::setTapCheckCallback(TapCheckCallback callback) {
    // An empty callback is ignored and the earlier one stays, so this cannot be used to clear the
    // check. Without a check a tap never starts the skill.
    if (callback) _tapCheck = std::move(callback);
}

void QuestSkillPeace::setEffect(PartsBase* effect) {
    _effect = effect;
    if (!effect) return;
    hideWithChildren(effect);
    // The layers beside the effect depend on these numbers: frame 800, effect 801, seal and lock
    // 803, rating 804, attack number 805.
    effect->setLocalZOrder(801);
    if (const char* frame = framePicture(_attr))
        if (engine::Sprite* s = engine::Sprite::create(frame))
            placeBesideEffect(effect, this, s, 800, engine::Vec2::ZERO);
    // Built once and kept when another effect is set; onExit forgets it, and the next setEffect
    // makes a new one. It sits half the gauge frame's height above the effect, 60 for a frame 120
    // high.
    if (!_attackPointParts && (_attackPointParts = DispUtils::PartsCreate(kAttackNumber))) {
        const float half = _gaugeFrame ? _gaugeFrame->getContentSize().height * 0.5f : 0.0f;
        placeBesideEffect(effect, this, _attackPointParts, 805, engine::Vec2(0, half));
        _attackPointParts->setVisible(false);
        applyAttributeFont(_attackPointParts, _attr);
    }
    if ((_tapAvailableParts = DispUtils::PartsCreate(kTapAvailable))) {
        effect->addChild(_tapAvailableParts, 802);
        _tapAvailableParts->stopAllActions();
        _tapAvailableParts->setVisible(false);
        PartsBase* tap = _tapAvailableParts;
        // Captures the part and not the button: the callback belongs to the part and may fire
        // without the button being there.
        tap->setAnimCallback([tap](const char*) {
            tap->stopAllActions();
            tap->setVisible(false);
        });
    }
}

// Below 1 the ready state ends at once, while at 1 or more it begins when the gauge has run its
// 0.3 s. The gauge runs opposite to the rate: 0.25 goes to 75 percent, and 1.4 is cut to 1 and
// goes to 0.
void QuestSkillPeace::setSkillRate(float rate) {
    if (!_skillGauge) return;
    if (rate < 1.0f) {
        _skillFullFlag = false;
        removeEffect();
    } else {
        // Remembered apart from the effect, so that a gauge filled during a seal or lock can still
        // show it when the overlay fades.
        _skillFullFlag = true;
    }
    rate = std::clamp(rate, 0.0f, 1.0f);
    // Also drops the closing callback of an earlier run, so a rate replaced halfway cannot
    // announce a full skill.
    _skillGauge->stopAllActions();
    _skillGauge->runAction(engine::Sequence::create(
        engine::EaseCubicActionOut::create(engine::ProgressTo::create(0.3f, (1.0f - rate) * 100.0f)),
        engine::CallFunc::create([this, rate] {
            if (rate >= 1.0f && !_sealed && !_locked) onSkillFull();
        })));
}

void QuestSkillPeace::onSkillFull() {
    if (_locked) return;
    // The visibility test makes repeated calls harmless: a full rate set again neither starts a
    // second pair of loops nor calls _skillFull twice.
    if (_effect && !_effect->isVisible()) {
        _effect->setVisible(true);
        if (engine::Node* glare = _effect->getObject("_efeGlare")) {
            glare->setVisible(true);
            glare->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::TintTo::create(0.33f, 255, 255, 255), engine::TintTo::create(0.33f, 0, 0, 0),
                engine::DelayTime::create(0.33f))));
        }
        if (engine::Node* tap = _effect->getObject("_efeTap")) {
            tap->setVisible(true);
            tap->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(0.33f, 255), engine::FadeTo::create(0.33f, 0),
                                         engine::DelayTime::create(0.33f))));
        }
        if (_tapAvailableParts) {
            _tapAvailableParts->stopAllActions();
            DispUtils::PartsRunSequenceNamed(_tapAvailableParts, "");
            _tapAvailableParts->setVisible(true);
        }
        if (_skillFull) _skillFull();
    }
    // Outside the test above, so the gauge gives way to its bright frame even when there is no
    // effect.
    if (_skillGauge) _skillGauge->setVisible(false);
    if (_gaugeFrame) _gaugeFrame->setVisible(true);
}

void QuestSkillPeace::removeEffect() {
    stopAndHideWithChildren(_effect);
    // The gauge comes back also without its frame picture: a full gauge hid it, and it would
    // stay hidden for the rest of the battle.
    if (_skillGauge) {
        _skillGauge->stopAllActions();
        _skillGauge->setVisible(true);
    }
    if (_gaugeFrame) _gaugeFrame->setVisible(false);
}

// The result tells the dispatcher whether the touch is taken. A touch on a button that is not
// ready still returns true, so it does not fall through to what lies below.
bool QuestSkillPeace::handleTouch(engine::Touch* touch) {
    if (!touch) return false;
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!getBoundingBox().containsPoint(p)) return false;
    if (!_effect || !_effect->isVisible() || !_tapEnable) return true;
    // Asked last, once the button is known to be ready, so the callback is not bothered by idle
    // taps.
    if (_tapCheck && _tapCheck()) {
        if (PartsBase* start = DispUtils::PartsLoadUI(this, kTapStart, [](PartsBase*) {})) {
            start->setGlobalZOrder(999);
            // The children get the value too, because the global order is set per node and not
            // handed down.
            for (engine::Node* child : start->getChildren())
                child->setGlobalZOrder(999);
        }
        // Hidden before the skill runs, so a second tap stops at the visibility test. The gauge
        // stays hidden until a rate below 1 brings it back through removeEffect.
        hideWithChildren(_effect);
        if (_skillExec) _skillExec();
    }
    return true;
}

void QuestSkillPeace::applySealEffect(int remain, SkillEffectType type) {
    // The first overlay stays for the whole seal. A second call just renews the number, even with
    // the other type, and the paralysis sound is not played again.
    if (!_sealParts) {
        if (type == kSeal) {
            _sealParts = DispUtils::PartsCreate(kSealLayout);
        } else if (type == kParalysis) {
            _sealParts = DispUtils::PartsCreate(kParalysisLayout);
            PelmoraSoundManager::getInstance()->playSE("12041", false);
        }
        placeBesideEffect(_effect, this, _sealParts, 803, engine::Vec2::ZERO);
    }
    setSealRemainValue(remain);
    removeEffect();
    // Under a lock the lock's overlay is the one to be seen; the seal's waits hidden in the same
    // place.
    if (_locked && _sealParts) _sealParts->setVisible(false);
    _sealed = true;
}

void QuestSkillPeace::setSealRemainValue(int remain) {
    if (_lockParts) _lockParts->setText("_txtRemainNum", "");
    // There is room for one digit: 9 is shown as such, while 10 and negative values leave the
    // field blank.
    if (_sealParts)
        _sealParts->setText("_txtRemainNum", remain >= 0 && remain <= 9 ? std::to_string(remain) : "");
}

void QuestSkillPeace::fadeOutOverlay(PartsBase* overlay, const Callback& then) {
    // Ends whatever the overlay was still playing, so it cannot work against the fades below.
    overlay->stopAllActions();
    for (const char* name : {"_back", "_back2"})
        if (engine::Node* n = overlay->getObject(name)) n->runAction(engine::FadeTo::create(0.5f, 0));
    for (const char* name : {"_deco1", "_deco2", "_deco3"})
        if (engine::Node* n = overlay->getObject(name))
            n->runAction(engine::Spawn::create(
                engine::EaseExponentialIn::create(engine::MoveBy::create(1.0f, engine::Vec2(0, -20))),
                engine::EaseExponentialIn::create(engine::FadeTo::create(1.0f, 0))));
    if (engine::Node* n = overlay->getObject("_deco4")) {
        n->setCascadeOpacityEnabled(true);
        n->runAction(
            engine::Spawn::create(engine::EaseExponentialOut::create(engine::ScaleTo::create(1.0f, 1.5f)),
                                  engine::EaseExponentialIn::create(engine::FadeTo::create(1.0f, 0))));
    }
    if (engine::Node* n = overlay->getObject("_deco5")) {
        // Opacity is not passed on to children by default; without this the parts inside would
        // stay solid while their parent fades.
        DispUtils::setCascadeOpacityEnabled(n, true);
        n->setVisible(true);
        for (engine::Node* c : n->getChildren()) {
            c->setVisible(true);
            for (engine::Node* g : c->getChildren())
                g->setVisible(true);
        }
        n->runAction(
            engine::Spawn::create(engine::EaseExponentialOut::create(engine::ScaleTo::create(1.0f, 1.5f)),
                                  engine::FadeTo::create(1.0f, 0)));
    }
    // The overlay sits in the battle layout: a button gone meanwhile is not called back, and
    // the overlay it left takes itself away.
    std::weak_ptr<bool> alive = _alive;
    // At 0.5 s a full skill shows its effect again, and at 1.5 s the closing step runs, half a
    // second after the longest fade of 1.0 s has ended.
    overlay->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this, alive] {
            if (!alive.expired() && _skillFullFlag) onSkillFull();
        }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([alive, overlay, then] {
            if (!alive.expired())
                then();
            else
                DispUtils::PartsRemove(overlay);
        })));
}

void QuestSkillPeace::removeSealEffect() {
    if (!_sealParts) return;
    fadeOutOverlay(_sealParts, [this] { deleteSealEffect(); });
    // Cleared at once and not after the fade, so a gauge that fills meanwhile can show the effect.
    _sealed = false;
}

void QuestSkillPeace::deleteSealEffect() {
    DispUtils::PartsRemove(_sealParts);
    DispUtils::PartsRemove(_lockParts);
    // Null pointers make the next seal or lock build a fresh overlay instead of using a removed
    // one.
    _sealParts = nullptr;
    _lockParts = nullptr;
    _sealed = false;
    _locked = false;
}

// Shares the seal's layout but has its own flag, which onSkillFull tests itself; while it is set
// the effect stays hidden whoever calls.
void QuestSkillPeace::applyLockffect() {
    if (!_lockParts) {
        _lockParts = DispUtils::PartsCreate(kSealLayout);
        placeBesideEffect(_effect, this, _lockParts, 803, engine::Vec2::ZERO);
    }
    setSealRemainValue(0);
    removeEffect();
    _locked = true;
}

void QuestSkillPeace::removeLockffect() {
    if (_sealed && _sealParts) _sealParts->setVisible(true);
    if (_lockParts) fadeOutOverlay(_lockParts, [this] { deleteSealEffect(); });
    // Has to be cleared before the fade's 0.5 s step, which calls onSkillFull and would be turned
    // away by the flag.
    _locked = false;
}

void QuestSkillPeace::popAttackPointValue(int value) {
    if (!_attackPointParts) return;
    _attackPointParts->setText("_txtNumber1", std::to_string(value));
    _attackPointParts->setText("_txtNumber2", std::to_string(value));
}

// Called again while the number is showing, it counts on from the last value: first 0 to 300, then
// 300 to 750. A hidden number starts anew from 0.
void QuestSkillPeace::popAttackPointEffect(int value) {
    if (!_effect || !_gaugeFrame) return;
    if (_attackPointParts) {
        if (!_attackPointParts->isVisible()) {
            popAttackPointValue(value);
            _attackPointValue = 0;
            _attackPointParts->setScale(1.0f);
            _attackPointParts->setVisible(true);
        }
        auto* first = dynamic_cast<engine::Label*>(_attackPointParts->getObject("_txtNumber1"));
        auto* second = dynamic_cast<engine::Label*>(_attackPointParts->getObject("_txtNumber2"));
        if (first && second) {
            // Undoes what an interrupted animation may have left on the labels before the new
            // count starts.
            for (engine::Label* l : {first, second}) {
                l->stopAllActions();
                l->setScale(0.8f);
                l->setOpacity(255);
            }
            auto* count = AnimNumber::create(0.2f, _attackPointValue, value);
            first->runAction(count);
            // A running action belongs to one node, so the second label counts with a copy.
            second->runAction(count->clone());
        }
        const engine::Vec2 at =
            _effect->getPosition() + engine::Vec2(0, _gaugeFrame->getContentSize().height * 0.5f);
        // Set back to the resting point first, as a jump cut off in the air would otherwise start
        // from there. Both jumps end where they begin, so the number bounces 10 high and then 2.
        _attackPointParts->setPosition(at);
        _attackPointParts->stopAllActions();
        _attackPointParts->runAction(engine::Sequence::create(engine::JumpTo::create(0.2f, at, 10, 1),
                                                              engine::JumpTo::create(0.15f, at, 2, 1)));
    }
    _attackPointValue = value;
}

PartsBase* QuestSkillPeace::clonePartsAttackPoint() {
    if (!_attackPointParts) return nullptr;
    // A copy with nowhere to go is none: the battle flies it from its parent.
    engine::Node* parent = _effect ? _effect->getParent() : nullptr;
    PartsBase* clone = parent ? DispUtils::PartsCreate(kAttackNumber) : nullptr;
    if (clone) {
        applyAttributeFont(clone, _attr);
        // Taken from the stored value, because the label may still be counting up to it, and
        // before the reset below.
        const std::string value = std::to_string(_attackPointValue);
        clone->setText("_txtNumber1", value);
        clone->setText("_txtNumber2", value);
        clone->setPosition(_attackPointParts->getPosition());
        clone->setVisible(true);
        parent->addChild(clone, 805);
    }
    // The button's own number is emptied and hidden even when no copy could be made, so the caller
    // has to cope with null.
    _attackPointValue = 0;
    popAttackPointValue(0);
    _attackPointParts->setVisible(false);
    return clone;
}

void QuestSkillPeace::popAttackPointValuePerFrame(float) {
    popAttackPointValue(_attackPointValue);
}

void QuestSkillPeace::popAttackPointEnd() {
    unschedule(schedule_selector(QuestSkillPeace::popAttackPointValuePerFrame));
    if (_attackPointParts) _attackPointParts->setVisible(false);
}

void QuestSkillPeace::popAttackPointToFade(int chainCount, int value) {
    if (!_effect) return;
    if (_attackPointParts) {
        // A count still running from popAttackPointEffect would keep writing its own numbers over
        // the final value.
        for (const char* name : {"_txtNumber1", "_txtNumber2"})
            if (engine::Node* label = _attackPointParts->getObject(name)) label->stopAllActions();
        popAttackPointValue(value);
        // popAttackPointValuePerFrame reads this field, so it must be set before the schedule
        // below starts.
        _attackPointValue = value;
        engine::LayoutAnimationManager* timeline = _attackPointParts->getAnimationManager();
        if (!timeline || !timeline->hasSequenceNamed("Default Timeline")) {
            // Without a timeline the end callback would not come, and the number would stay on
            // screen.
            popAttackPointEnd(); // nothing would ever end it
        } else {
            std::weak_ptr<bool> alive = _alive; // the number may outlast the button
            _attackPointParts->setAnimCallback([this, alive](const char*) {
                if (!alive.expired()) popAttackPointEnd();
            });
            DispUtils::PartsRunSequenceNamed(_attackPointParts, "");
            // The timeline may reset the labels: the value is shown again each frame while it runs.
            unschedule(schedule_selector(QuestSkillPeace::popAttackPointValuePerFrame));
            schedule(schedule_selector(QuestSkillPeace::popAttackPointValuePerFrame));
        }
    }
    // Tested from the highest rating down, so a chain gets the best one it reaches. With limits of
    // 5, 10 and 15 a chain of 12 is rated great, and one of 4 ends here without a picture.
    const ConfigGameState* state = ConfigGameState::getInstance();
    const char* rating = nullptr;
    if (chainCount >= state->excellentChainCount)
        rating = "ccbi/parts/quest/attackNumberEffect/AttackNumberEffectExcellent";
    else if (chainCount >= state->greatChainCount)
        rating = "ccbi/parts/quest/attackNumberEffect/AttackNumberEffectGreat";
    else if (chainCount >= state->niceChainCount)
        rating = "ccbi/parts/quest/attackNumberEffect/AttackNumberEffectNice";
    if (!rating || !_effect->getParent()) return;
    PartsBase* part = DispUtils::PartsCreate(rating);
    if (!part) return;
    // The rating removes itself when its animation ends and needs nothing from the button.
    part->setAnimCallback([part](const char*) { DispUtils::PartsRemove(part); });
    part->setPosition(_effect->getPosition());
    _effect->getParent()->addChild(part, 804);
    DispUtils::PartsRunSequenceNamed(part, "");
}

// Each entry makes a new listener and onExit removes it, so a button that leaves and returns does
// not answer one tap twice.
void QuestSkillPeace::onEnter() {
    engine::Node::onEnter();
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return handleTouch(t); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void QuestSkillPeace::onExit() {
    engine::Node::onExit();
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener = nullptr;
    if (_tapAvailableParts) _tapAvailableParts->removeFromParent();
    _tapAvailableParts = nullptr;
    // Only forgotten, not removed, as the number normally belongs to the battle layout. Until
    // setEffect builds another, the number methods skip it.
    _attackPointParts = nullptr;
    unschedule(schedule_selector(QuestSkillPeace::popAttackPointValuePerFrame));
    removeEffect();
}
