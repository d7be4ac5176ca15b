/*
 * Shows a hint and closes in two stages: the back button is switched off and hide is called, and
 * when the "end" timeline completes the opener's callback runs.
 */
#include "Classes/pelmora/parts/event/EventHintPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

EventHintPopup* EventHintPopup::create() {
    return engine::createAutoreleased<EventHintPopup>();
}

EventHintPopup* EventHintPopup::createMissionHint(const std::string& hint) {
    // Null covers both a failed load and a root of another class.
    auto* popup = dynamic_cast<EventHintPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "EventHintPopup: %s could not be read", kLayout);
        return nullptr;
    }
    popup->setTitle(CCINIParserManager::getInstance()->getCNLang("01849"));
    popup->setHint(hint);
    return popup;
}

void EventHintPopup::setTitle(const std::string& text) {
    setText("txt_title", text);
}

void EventHintPopup::setHint(const std::string& text) {
    setText("txt_hint", StrUtil::replaceLineFeed(text, 20));
}

void EventHintPopup::keyBackClicked() {
    invokeButtonEvent("btn_back");
}

void EventHintPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // Buttons other than back keep the base's handling.
    if (button->getName() != "btn_back") {
        PartsBase::btnEvent(sender, event);
        return;
    }
    // Off from the first press: a second one during "end" must not close it twice.
    if (!button->isEnabled()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    // Disabled before hide, so the check above already holds while the popup is closing.
    button->setEnabled(false);
    hide(0);
}

void EventHintPopup::completedAnimationSequenceNamed(const char* sequence) {
    // The opener may let go of it in its callback.
    engine::RefPtr<EventHintPopup> keep(this);
    // The null test must come first, as a std::string cannot be built from null. The base is
    // called after the callback, which is why the reference above is needed.
    if (sequence && std::string(sequence) == "end" && callbackOnClose) callbackOnClose(this);
    PartsBase::completedAnimationSequenceNamed(sequence);
}
