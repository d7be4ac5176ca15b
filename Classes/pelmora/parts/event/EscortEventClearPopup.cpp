#include "Classes/pelmora/parts/event/EscortEventClearPopup.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

void EscortEventClearPopup::setDispData(int stillId) {
    std::string text;
    if (MStillDao::isById(stillId))
        text = PelmoraFormat::format("\xE3\x80\x8E%s\xE3\x80\x8F", MStillDao::selectById(stillId).stillName);
    setText("txt_event_still_name", text);
}

void EscortEventClearPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    // Only the pressed button goes off; the other is still handled while the popup closes, and
    // its owner decides what a second answer does.
    button->setEnabled(false);
    const std::string name = button->getName();
    if (name == "btn_close") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (_onClose) _onClose();
    } else if (name == "btn_next") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (_onNext) _onNext();
    }
    hide(0);
}
