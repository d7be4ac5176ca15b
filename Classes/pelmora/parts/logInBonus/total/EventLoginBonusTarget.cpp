/*
 * Presents an event's target reward as a small state machine driven by taps and timeline ends.
 * onEnter sets the picture, voice and name and starts the "start" timeline, and its end sets
 * _ready. From then on doNext picks the step from _endPlayed, _messageStarted and
 * _messageFinished: the "end" timeline if needed, then the message, then runEnd. The message label
 * reports back through a callback that sets _messageFinished.
 */
#include "Classes/pelmora/parts/logInBonus/total/EventLoginBonusTarget.h"

#include <string_view>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

EventLoginBonusTarget::~EventLoginBonusTarget() {
    // Stops the voice begun in onEnter, so that it does not outlast the node.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    memberbinding::release(_nodePrinceVoice);
    memberbinding::release(_messagePrinceName);
    memberbinding::release(_messageAreaNode);
    memberbinding::release(_princeSprite);
}

bool EventLoginBonusTarget::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("nodePrinceVoice", _nodePrinceVoice)
        PELMORA_BIND_MEMBER("messagePrinceName", _messagePrinceName)
        PELMORA_BIND_MEMBER("messageAreaNode", _messageAreaNode)
        PELMORA_BIND_MEMBER("princeSprite", _princeSprite)
    }
    return LogInBonusOpeningBase::onAssignCCBMemberVariable(target, name, node);
}

void EventLoginBonusTarget::onEnter() {
    LogInBonusOpeningBase::onEnter();
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    // The emptiness test has to come first, since front() needs an element. The later uses of
    // front() depend on this flag.
    const bool prince = !e.targetBonus.empty() && e.targetBonus.front().objectType == GameObjectType::Card;
    const MCard& card = prince ? MCardDao::selectById(e.targetBonus.front().objectId) : MCardDao::NullObject;
    if (prince) {
        // A card the table lacks has no picture to show.
        if (MCardDao::isById(card.cardId))
            loginbonus::addPrince(_princeSprite, card.cardId, 1, kSituation,
                                  PrinceImageUtil::getImageScale(card.cardId, kSituationType, 1.0f));
        // The line is looked up by the event's own cardId, voiceType and seqNo, not by the target
        // reward's card, so picture and voice are checked separately and either can be absent
        // without the other.
        if (MCardVoiceDao::isById(e.cardId, static_cast<CardVoiceType>(e.voiceType), e.seqNo)) {
            const MCardVoice& line =
                MCardVoiceDao::selectById(e.cardId, static_cast<CardVoiceType>(e.voiceType), e.seqNo);
            PelmoraSoundManager::getInstance()->playVOICE(
                MVoiceDao::selectById(line.voiceId).voiceFileId.c_str());
        }
    }
    if (_messagePrinceName) _messagePrinceName->setString(prince ? card.name : "");
    // Stays hidden until startMessage shows it.
    if (_nodePrinceVoice) _nodePrinceVoice->setVisible(false);
    runAnimationsForSequenceNamedTweenDuration("start", 0.f);
}

void EventLoginBonusTarget::onEnterTransitionDidFinish() {
    LogInBonusOpeningBase::onEnterTransitionDidFinish();
    _nextReady = true;
}

void EventLoginBonusTarget::completedAnimationSequenceNamed(const char* name) {
    LogInBonusOpeningBase::completedAnimationSequenceNamed(name);
    // A string_view must not be built from a null pointer, so a null name becomes an empty one and
    // matches neither timeline.
    const std::string_view timeline(name ? name : "");
    if (timeline == "start") {
        _ready = true;
    } else if (timeline == "end") {
        _ready = true;
        // Carries on without another tap: _endPlayed is already true, so this call goes to the
        // message branch.
        doNext();
    }
}

// With nowCount 3 and targetCount 5, the first tap plays "end", whose completion starts the
// message; a tap during typing completes the text and the next one calls runEnd. With nowCount 5
// the first tap goes straight to the message. Taps before "start" has ended are dropped.
void EventLoginBonusTarget::doNext() {
    if (!_ready) return;
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    if (e.nowCount == e.targetCount || _endPlayed) {
        if (e.message.empty() && _endCallback) {
            runEnd();
        } else if (!_messageStarted) {
            startMessage();
        } else if (!_messageFinished) {
            if (_messageLabel) _messageLabel->finish();
        } else {
            runEnd();
        }
        return;
    }
    runAnimationsForSequenceNamedTweenDuration("end", 0.f);
    // Taps are ignored while "end" plays; its completion sets the flag again.
    _ready = false;
    _endPlayed = true;
}

void EventLoginBonusTarget::startMessage() {
    _messageStarted = true;
    if (_nodePrinceVoice) _nodePrinceVoice->setVisible(true);
    if (!_messageAreaNode) {
        // With no area to write in, the message counts as finished, so the next tap reaches runEnd
        // and does not wait for a label that will never report. The same holds below when no label
        // is created.
        _messageFinished = true;
        return;
    }
    const engine::Size area = _messageAreaNode->getContentSize();
    _messageLabel = CharByCharLabel::createWithSysData(
        loginbonus::currentEvent(_logInBonusInfo).message, kFont, kFontSize, engine::Color4B(64, 38, 0, 255),
        area, PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    if (!_messageLabel) {
        _messageFinished = true;
        return;
    }
    // Anchors the label by its top left corner and puts that on the area's top left, as y grows
    // upwards: an area 120 high gives y = 120.
    _messageLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
    _messageLabel->setPosition(engine::Vec2(0.f, area.height));
    // Set before start(), so the end of even a very short text is caught.
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) { _messageFinished = true; });
    _messageAreaNode->addChild(_messageLabel);
    _messageLabel->start();
}
