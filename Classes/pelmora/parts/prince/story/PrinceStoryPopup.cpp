#include "Classes/pelmora/parts/prince/story/PrinceStoryPopup.h"

#include <string>

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

PrinceStoryPopup* PrinceStoryPopup::create() {
    return engine::createAutoreleased<PrinceStoryPopup>();
}

void PrinceStoryPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // A callback may take the part off its parent, which holds it: it stays alive to the end.
    engine::RefPtr<PrinceStoryPopup> keep(this);
    button->setEnabled(false);
    const std::string name = button->getName();
    if (name == "btn_recieve") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (Callback receive = callbackOnRecieve) receive(this);
    } else if (name == "btn_close") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (Callback close = callbackOnClose) close(this);
    }
    // Taken away by its callback: nothing left to close.
    if (getParent()) hide(0);
}

void PrinceStoryPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
