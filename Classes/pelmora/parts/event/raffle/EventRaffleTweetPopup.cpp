/*
 * Posting takes two steps: closeWithApplyAnimation plays the sound and starts the apply timeline,
 * and the end of that timeline runs the owner's callback and takes the popup off its parent.
 * Between the two, _applyClosing is set, which makes takesPresses false. Names from the layout are
 * matched here first, and those not found go on to the base classes.
 */
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

EventRaffleTweetPopup* EventRaffleTweetPopup::createFromFile() {
    return rafflepopup::create<EventRaffleTweetPopup>(kLayout);
}

EventRaffleTweetPopup::~EventRaffleTweetPopup() {
    memberbinding::release(_messageLabel);
    memberbinding::release(_promotionImage);
}

bool EventRaffleTweetPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_messageLabel", _messageLabel)
        PELMORA_BIND_MEMBER("_promotionImage", _promotionImage)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler EventRaffleTweetPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<EventRaffleTweetPopup> kButtons[] = {
        {"onClickedEditButton", &EventRaffleTweetPopup::onClickedEditButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return RaffleTweetPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventRaffleTweetPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // A popup that is entered again takes presses again, even if its last closing left the flag
    // set.
    _applyClosing = false;
}

void EventRaffleTweetPopup::onClickedEditButton(engine::Ref*, unsigned int) {
    pressed(_onEdit);
}

void EventRaffleTweetPopup::setMessage(const std::string& text) {
    // No copy of the text is kept, so a call made before the label is bound has no effect.
    if (_messageLabel) _messageLabel->setString(text);
}

std::string EventRaffleTweetPopup::getMessage() const {
    return CCINIParserManager::getInstance()->getCNLang("01901");
}

void EventRaffleTweetPopup::closeWithApplyAnimation() {
    if (!isOpen() || _applyClosing) return;
    PelmoraSoundManager::getInstance()->playSE("17019", false, 0.0f);
    // Set before the timeline starts, so that a second call returns at the guard above.
    _applyClosing = true;
    runAnimationsForSequenceNamed(kApplyTimeline, 0.0f);
}

void EventRaffleTweetPopup::completedAnimationSequenceNamed(const char* sequence) {
    PelmoraPopupBase::completedAnimationSequenceNamed(sequence);
    // The null test comes first because building a std::string from null is undefined.
    if (!sequence || std::string(sequence) != kApplyTimeline) return;
    engine::RefPtr<EventRaffleTweetPopup> self(this); // the owner's call may drop the last other reference
    // Run from a copy, so the callback may replace _onApplied while it is running.
    if (Callback applied = _onApplied) applied();
    removeFromParent();
}
