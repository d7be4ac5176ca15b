/*
 * Frames the panel mission screens with their caption: entry sets the menus, caption and music,
 * the finished transition shows the caption, and leave() stores an exit that runs when the caption
 * reports its end.
 */
#include "Classes/pelmora/Scene/missionPanel/MissionPanelLayerBase.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

void MissionPanelLayerBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto navigate = [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(SCENE_MISSION_PANEL, true, this);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void MissionPanelLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// A second call before the caption has closed replaces the stored exit, so the last one given is
// what runs.
void MissionPanelLayerBase::leave(std::function<void()> next) {
    _pendingExit = std::move(next);
    hideCaption();
}

void MissionPanelLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void MissionPanelLayerBase::notifyCaptionEndComplete(Caption*) {
    if (_pendingExit) _pendingExit();
}
