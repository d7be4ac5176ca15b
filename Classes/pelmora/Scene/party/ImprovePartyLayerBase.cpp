/*
 * Starts the shared music, shows the menus and the caption, and turns a way out into a stored
 * action. A menu choice or back goes through leave(), which stores the action and closes the
 * caption; notifyCaptionEndComplete() then runs it. The stored action also answers isLeaving(), so
 * pressedBack() does nothing once an exit is under way.
 */
#include "Classes/pelmora/Scene/party/ImprovePartyLayerBase.h"

#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

template <class Derived> void ImprovePartyLayerBase<Derived>::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

template <class Derived> void ImprovePartyLayerBase<Derived>::showMenusAndCaption(int sceneType) {
    auto toScene = [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, toScene);
    showStatusBar(true, 0.5f, 0.2f, toScene, true);
    setCaption(sceneType, true, this);
}

template <class Derived> void ImprovePartyLayerBase<Derived>::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

template <class Derived> void ImprovePartyLayerBase<Derived>::leave(std::function<void()> action) {
    // Set, it also marks the screen as leaving: no action is ever empty.
    _captionEndAction = action ? std::move(action) : [] {};
    if (caption) {
        hideCaption();
        return;
    }
    // Without a caption nothing reports its end: act in the next frame.
    scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "partyCaptionEnd");
}

template <class Derived> void ImprovePartyLayerBase<Derived>::closePopupOrBack() {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

template <class Derived> void ImprovePartyLayerBase<Derived>::pressedBack(Caption*) {
    if (isLeaving() || static_cast<const Derived&>(*this).requestPending()) return;
    if (caption && !caption->getButtonEnable()) return;
    // Switched off before the caption starts to close, so a second tap is turned away by the check
    // above.
    if (caption) caption->setButtonEnable(false);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

template <class Derived> void ImprovePartyLayerBase<Derived>::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

template <class Derived> void ImprovePartyLayerBase<Derived>::notifyCaptionEndComplete(Caption*) {
    // The action stays stored after it has run, so isLeaving() remains true while the scene
    // changes.
    if (_captionEndAction) _captionEndAction();
}

// The bodies are in a .cpp, so a further screen needs its own line here and an extern line in the
// header, or it will not link. The screen's full type must be included too, for the call to
// requestPending().
template class ImprovePartyLayerBase<ImprovePartyLayer>;
template class ImprovePartyLayerBase<ImprovePartyDetailLayer>;
