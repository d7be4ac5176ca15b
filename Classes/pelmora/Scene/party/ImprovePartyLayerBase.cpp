#include "Classes/pelmora/Scene/party/ImprovePartyLayerBase.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

void ImprovePartyLayerBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ImprovePartyLayerBase::showMenusAndCaption(int sceneType) {
    auto toScene = [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, toScene);
    showStatusBar(true, 0.5f, 0.2f, toScene, true);
    setCaption(sceneType, true, this);
}

void ImprovePartyLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void ImprovePartyLayerBase::leave(std::function<void()> action) {
    _captionEndAction = std::move(action);
    _leaving = true;
    if (caption) {
        hideCaption();
        return;
    }
    // Without a caption nothing reports its end: act in the next frame.
    scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "partyCaptionEnd");
}

void ImprovePartyLayerBase::closePopupOrBack() {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void ImprovePartyLayerBase::pressedBack(Caption*) {
    if (_leaving || requestPending()) return;
    if (caption && !caption->getButtonEnable()) return;
    if (caption) caption->setButtonEnable(false);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void ImprovePartyLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void ImprovePartyLayerBase::notifyCaptionEndComplete(Caption*) {
    if (_captionEndAction) _captionEndAction();
}
