/*
 * Shows a text with two buttons and keeps itself alive while a callback runs. Any button not named
 * btn_ok is treated as copy, which leaves the popup open.
 */
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

FriendReviewPopup* FriendReviewPopup::create() {
    return engine::createAutoreleased<FriendReviewPopup>();
}

void FriendReviewPopup::setDispData(const std::string& text) {
    setText("txt_my_id", text);
}

void FriendReviewPopup::completedAnimationSequenceNamed(const char* name) {
    PartsBase::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "end") removeFromParent();
}

void FriendReviewPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    engine::RefPtr<FriendReviewPopup> keep(this);
    if (button->getName() == "btn_ok") {
        // Disabled before the callback and the closing animation, so that further taps cannot run
        // OK again while the part is still on screen.
        button->setEnabled(false);
        if (Callback f = _onOk) f(this);
        hide(0);
        return;
    }
    if (Callback f = _onCopy) f(this);
}
