/*
 * Adds a sound to the end of a press, leaving the touch handling to ScrollButton.
 */
#include "Classes/pelmora/parts/common/ScrollSoundButton.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"

ScrollSoundButton* ScrollSoundButton::create() {
    return engine::createAutoreleased<ScrollSoundButton>();
}

ScrollSoundButton::~ScrollSoundButton() = default;

void ScrollSoundButton::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Must come before the base call, which resets m_moved and would make a drag look like a
    // press.
    if (!m_moved) PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ScrollButton::onTouchEnded(touch, event);
}
