/*
 * Shows a prince on the event top and lets him change his face with a voice and fade in. The
 * layout loader hands over the nodes first; createEmotionalPrince then builds the picture inside a
 * hidden node, and fadeInPrince reveals it. The later steps do nothing while the picture is
 * missing. The community button's press handling and its two display states are here as well.
 */
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"

#include <string>

#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kLayout = "ccbi/parts/event/EventTopPrinceNode";
constexpr const char* kEntryEffect = "ccbi/parts/event/christmasEvent/escort_prince_entry";
constexpr int kGreetingVoice = 32;
constexpr CardViewSituationType kViewSituation = CardViewSituationType(2300);
} // namespace

EventTopPrinceNode* EventTopPrinceNode::createNode() {
    auto* node = dynamic_cast<EventTopPrinceNode*>(PartsBase::loadUI(kLayout));
    if (!node) engine::log(engine::LogLevel::Error, "EventTopPrinceNode: %s does not load", kLayout);
    return node;
}

bool EventTopPrinceNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // Only members meant for this object are taken. Returning true marks the name as handled, even
    // when btn_dummy turns out not to be a button and is stored as null.
    if (target != this || !name) return false;
    const std::string n(name);
    if (n == "node_prince") {
        node_prince = node;
        return true;
    }
    if (n == "btn_dummy") {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        if (!button) engine::log(engine::LogLevel::Error, "EventTopPrinceNode: btn_dummy is not a button");
        btn_dummy = button;
        return true;
    }
    return false;
}

void EventTopPrinceNode::onEnter() {
    PartsBase::onEnter();
    // Takes the dummy button's own touch listeners away, so it does not catch taps itself.
    if (btn_dummy) getEventDispatcher()->removeEventListenersForTarget(btn_dummy.get());
    // Claims no touch: the screen beneath decides what a tap on the prince does.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing applies only to a touch that onTouchBegan claims. As that returns false, touches
    // pass on to other listeners and onTouchEnded is not called for them.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool EventTopPrinceNode::onTouchBegan(engine::Touch*, engine::Event*) {
    return false;
}

void EventTopPrinceNode::onTouchEnded(engine::Touch*, engine::Event*) {}

void EventTopPrinceNode::setNodePrinceVisible(bool flag) {
    if (node_prince) node_prince->setVisible(flag);
}

void EventTopPrinceNode::createEmotionalPrince(std::int64_t cardId) {
    if (!node_prince) return;
    // Stays hidden until fadeInPrince, so the finished picture does not appear before its entry.
    node_prince->setVisible(false);
    const std::list<MVoice> voices = CardVoiceLogic::findVoice(cardId, CardVoiceType(kGreetingVoice));
    EmotionalPrince* picture = EmotionalPrince::create(kViewSituation);
    picture->setCardId(static_cast<long>(cardId));
    // The faces of all greeting voices found are registered before reload(), and the picture is
    // anchored to the face centre only after it.
    for (const MVoice& voice : voices)
        picture->addPreloadFaceId(voice.charaFaceId);
    picture->reload();
    picture->setAnchorPointToFaceCenter();
    picture->setScale(0.75f);
    picture->startBlinking();
    node_prince->addChild(picture);
    prince = picture;
}

// Picks a random voice of the given type and changes the face to match. Nothing is played here:
// the callback receives the voice id.
void EventTopPrinceNode::updatePrinceVoice(int voiceType) {
    if (!prince) return;
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(prince->getCardId(), CardVoiceType(voiceType));
    prince->setFaceId(voice.charaFaceId);
    prince->reload();
    if (callbackOnUpdateVoice) callbackOnUpdateVoice(voice.voiceId);
}

void EventTopPrinceNode::fadeInPrince(float delay, float duration) {
    if (!prince || !node_prince) return;
    node_prince->setVisible(true);
    fadeInFinishedFlg = false;
    // Cascading lets the child nodes fade along with the picture. Opacity drops to 0 before the
    // action starts, so the prince is not seen during the delay. With a delay of 0.5 and a
    // duration of 1, fadeInFinishedFlg becomes true after about 1.5 seconds.
    prince->setCascadeOpacityEnabled(true);
    prince->setOpacity(0);
    prince->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(duration),
                                 engine::CallFunc::create([this] { fadeInFinishedFlg = true; }), nullptr));
    // The entry effect is optional: if it does not load, the fade still runs.
    if (PartsBase* effect = DispUtils::PartsLoadUI(node_prince.get(), kEntryEffect, [](PartsBase*) {}))
        effect->setPositionY(prince->getPositionY());
}

void EventCommunityBtn::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // Disabled before the callback, so a second release cannot start it again. This happens ahead
    // of the name check and so applies to other buttons routed here too.
    button->setEnabled(false);
    if (button->getName() != "btn_commu") return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (communityCallback) communityCallback();
}

// The button and the not-joinable notice exclude each other, so one call settles both.
void EventCommunityBtn::setJoinValidFlg(bool flag) {
    setNodeVisible("node_community_btn", flag);
    setNodeVisible("node_not_join", !flag);
}
