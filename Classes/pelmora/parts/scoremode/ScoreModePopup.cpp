/*
 * Loads a popup from its layout, sends its buttons to the stored callbacks and takes it off the
 * screen. A button release runs in a fixed order: disable the button, play a sound, run the
 * callback, then close. close goes through the "end" timeline when the layout has one and
 * otherwise calls completedAnimationSequenceNamed itself, where the removal takes place.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModePopup.h"

#include <cstring>

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kLayoutPrefix = "ccbi/parts/scoremode/";

} // namespace

ScoreModePopup* ScoreModePopup::create() {
    return engine::createAutoreleased<ScoreModePopup>();
}

ScoreModePopup::~ScoreModePopup() = default;

engine::Node* ScoreModePopup::loadNamed(const char* className) {
    engine::Node* node = PartsBase::loadUI((std::string(kLayoutPrefix) + className).c_str());
    if (node) node->setName(nameOf(className));
    return node;
}

void ScoreModePopup::logUnreadable(const char* className) {
    engine::log(engine::LogLevel::Error, "ScoreModePopup: layout %s%s unreadable or of another class",
                kLayoutPrefix, className);
}

void ScoreModePopup::onEnter() {
    PartsBase::onEnter();
    setDispData();
}

void ScoreModePopup::close() {
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed("end"))
        hide(0);
    else
        completedAnimationSequenceNamed("end");
}

void ScoreModePopup::completedAnimationSequenceNamed(const char* sequence) {
    if (!sequence || std::strcmp(sequence, "end") != 0) return;
    removeFromParentAndCleanup(true);
}

void ScoreModePopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as well, so sliding the finger off does not cancel the
    // press. A disabled button is ignored, so a second tap does not run the callback again.
    if (!button || !button->isEnabled() || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    button->setEnabled(false);
    const std::string& name = button->getName();
    // Holds a copy, so a callback that sets a new one on this popup does not destroy the function
    // that is still running.
    Callback callback;
    const char* cue = nullptr;
    if (name == "btn_right") {
        cue = "11001";
        callback = _onRight;
    } else if (name == "btn_center") {
        cue = "11001";
        callback = _onCenter;
    } else if (name == "btn_left") {
        cue = "11002";
        callback = _onLeft;
    }
    // A button with another name has no sound or callback, but still closes the popup.
    if (cue) PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
    // The callback may change the scene or open the next popup: the popup stays alive for it.
    engine::RefPtr<ScoreModePopup> keep(this);
    if (callback) callback(this);
    close();
}
