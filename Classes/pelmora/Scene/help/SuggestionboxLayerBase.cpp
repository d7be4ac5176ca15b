#include "Classes/pelmora/Scene/help/SuggestionboxLayerBase.h"

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

bool SuggestionboxLayerBase::showMenusAndCaption() {
    const bool menus = ConfigSuggestionboxTop::getInstance()->getIsVisibleMenu();
    if (menus) {
        auto onMenu = [this](PelmoraSceneType type) {
            _captionEndAction = [type] {
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
            };
            hideCaption();
            return true;
        };
        showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
        showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    }
    setCaption(SCENE_SUGGESTIONBOX_TOP, menus, this);
    return menus;
}

void SuggestionboxLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

bool SuggestionboxLayerBase::hideOpenPopup() {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (!popup || !popup->isOpen()) return false;
    hidePopup(true);
    return true;
}

void SuggestionboxLayerBase::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    _captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void SuggestionboxLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void SuggestionboxLayerBase::notifyCaptionEndComplete(Caption*) {
    if (auto action = _captionEndAction) action();
}
