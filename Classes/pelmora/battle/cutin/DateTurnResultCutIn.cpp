/*
 * Pops the earned points up as a number, then loads the result layout and ends when that layout's
 * timeline does. buildViews starts it all, since startAnimation is empty: the number's action
 * sequence calls showResult, and the layout then drives the ending callback and the finish. Voices
 * take a separate path: playPlayerVoice queues cues, and a timer set in onEnter plays them one
 * after another. The ending callback has to be set before the layout's timeline calls for it, or
 * that moment passes unnoticed.
 */
#include "Classes/pelmora/battle/cutin/DateTurnResultCutIn.h"

#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

DateTurnResultCutIn* DateTurnResultCutIn::create(int points, const std::function<void(int)>& onComplete) {
    return make(new DateTurnResultCutIn(points), onComplete);
}

DateTurnResultCutIn::DateTurnResultCutIn(int points) : _points(points) {
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.1f;
    m_minimumDispTime = 1.3;
}

// A second call would add another number and repeat the sound, hence the _built guard. The sound
// plays with or without points.
void DateTurnResultCutIn::buildViews() {
    if (_built) return;
    _built = true;
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    // Turns pixel heights into points: at a content scale factor of 2, s is 0.5 and the number
    // sits at y = 215. The width is already in points and needs no factor.
    const float s = 1.0f / engine::Director::getInstance()->getContentScaleFactor();
    _pointNumber = HitImageNumber::create("point");
    // With no points nothing here calls showResult, because that call sits in the number's own
    // sequence.
    if (_pointNumber && _points > 0) {
        _pointNumber->setCascadeOpacityEnabled(true);
        _pointNumber->setDatePointModeFlag(true);
        _pointNumber->setSignedMark(false);
        _pointNumber->setKerning(0);
        _pointNumber->setChainSpace(15.0f);
        // Small and transparent is the state from which createPointNumberAction fades and scales
        // up.
        _pointNumber->setScale(0.2f);
        _pointNumber->setOpacity(0);
        _pointNumber->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _pointNumber->setPosition(engine::Vec2(0.5f * w, 430 * s));
        _pointNumber->setTextAlignment(engine::TextHAlignment::CENTER);
        _pointNumber->setNumber(_points);
        addChild(_pointNumber, 2);
        _pointNumber->runAction(createPointNumberAction());
    } else {
        // Not added: it goes with the frame's pool. No points: the player's tap ends it.
        _pointNumber = nullptr;
    }
    PelmoraSoundManager::getInstance()->playSE("13025", false);
}

// The result layout comes in 0.75 s after the start (0.05 + 0.1 + 0.3 + 0.3), while the number is
// still showing. The number fades from 1.25 s and is gone at 1.45 s.
engine::FiniteTimeAction* DateTurnResultCutIn::createPointNumberAction() {
    return engine::Sequence::create(
        engine::DelayTime::create(0.05f), engine::FadeTo::create(0.1f, 255),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.25f)), engine::DelayTime::create(0.3f),
        engine::CallFunc::create([this] { showResult(); }), engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] {
            if (PelmoraOptionManager::getInstance()->getSkillCutIn()) playVoiceSelector();
        }),
        engine::Spawn::create(engine::FadeTo::create(0.2f, 0), engine::ScaleTo::create(0.2f, 1.5f)),
        engine::CallFunc::create([this] {
            removeEffectAction(_pointNumber);
            // Removal drops the parent's hold on the number, so the pointer must not outlive it.
            _pointNumber = nullptr;
        }));
}

std::string DateTurnResultCutIn::getVoiceText(std::int64_t cardId, CardVoiceType type) {
    return QuestTurnResultCutIn::getVoiceText(cardId, type);
}

void DateTurnResultCutIn::playPlayerVoice(std::int64_t cardId, CardVoiceType type) {
    std::string file = QuestTurnResultCutIn::getVoiceFile(cardId, type);
    if (!file.empty()) _voiceQueue.push_back(std::move(file));
}

// The load callback runs at the timeline's end, or at once when the layout fails to load. A null
// part therefore means the cut-in is already finishing.
void DateTurnResultCutIn::showResult() {
    PartsBase* part =
        DispUtils::PartsLoadUI(this, kLayoutPath, [this](PartsBase*) { timeUpActionHandle(nullptr); });
    if (!part) return;
    part->setCallFuncCcb([this](engine::Node*, PartsBase*) {
        if (_ending) _ending(this);
    });
}

void DateTurnResultCutIn::timeUpActionHandle(engine::Node*) {
    _endDelay = 0;
    finish();
}

void DateTurnResultCutIn::removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

// Called every 0.1 s and starts at most one cue per call, so queued voices follow one another
// instead of overlapping.
void DateTurnResultCutIn::handleVoiceQueue(float) {
    if (_voiceQueue.empty() || PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    // Copied, not referenced: pop_front destroys the element before the cue is played.
    const std::string cue = _voiceQueue.front();
    _voiceQueue.pop_front();
    if (!cue.empty()) PelmoraSoundManager::getInstance()->playVOICE(cue.c_str());
}

void DateTurnResultCutIn::onEnter() {
    CutInLayer::onEnter();
    schedule([this](float dt) { handleVoiceQueue(dt); }, 0.1f, "handleVoiceQueue");
}

void DateTurnResultCutIn::onTouchEnded(engine::Touch*, engine::Event*) {
    m_touching = false;
    if (m_finishable && TimeUtil::getTime() - m_displayStartTime >= m_minimumDispTime) {
        // Cleared before finish() so that a second tap cannot finish the cut-in again.
        m_finishable = false;
        finish();
    }
}

// Reports first and disposes last, the reverse of QuestClearCutIn, so the completion callback
// still finds the layer in place.
void DateTurnResultCutIn::endAnimation() {
    runAction(engine::Sequence::create(engine::DelayTime::create(_endDelay), engine::CallFunc::create([this] {
                                           executeCompleteFunc();
                                           dispose();
                                       })));
}
