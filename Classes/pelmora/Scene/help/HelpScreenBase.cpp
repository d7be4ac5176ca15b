/*
 * Gives the help screens a shared way out: the action is stored, the caption is hidden, and the
 * action runs when the caption reports that it has gone.
 */
#include "Classes/pelmora/Scene/help/HelpScreenBase.h"

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

void HelpScreenBase::keyBackClicked(engine::Event*) {
    // An open popup takes the back key first; the screen is left only on a later press.
    if (hideOpenPopup()) return;
    pressedBack(nullptr);
}

void HelpScreenBase::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void HelpScreenBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void HelpScreenBase::notifyCaptionEndComplete(Caption*) {
    // Runs a copy, because the action may lead to the stored one being emptied while it is still
    // running.
    if (auto action = _captionEndAction) action();
}

PelmoraCoreLayer::SceneCallback HelpScreenBase::leaveByMenu() {
    return [this](PelmoraSceneType type) {
        leaveTo(
            [type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
}

void HelpScreenBase::leaveTo(std::function<void()> action) {
    // Stored before hiding, so the caption's end finds it.
    lockForLeave(_captionEndAction, std::move(action));
    hideCaption();
}

bool HelpScreenBase::hideOpenPopup() {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (!popup || !popup->isOpen()) return false;
    hidePopup(true);
    return true;
}
