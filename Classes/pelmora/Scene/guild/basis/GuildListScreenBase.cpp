#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

void GuildListScreenBase::enterScreen(PelmoraSceneType type, bool menuSlidesListsOut) {
    const SceneCallback onMenu = [this, menuSlidesListsOut](PelmoraSceneType chosen) {
        return leave([chosen] { changeTo(chosen); }, menuSlidesListsOut);
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    setCaption(type, true, this);
    setMTopBackground(BACKGROUND_SCENE_TYPE_GUILD);
}

bool GuildListScreenBase::requestOnItsWay() const {
    HttpRequestCommon* http = HttpRequestCommon::getInstance();
    return http->getInFlightCount() > 0 || http->queueSize() > 0;
}

bool GuildListScreenBase::leave(std::function<void()> change, bool slideOut) {
    if (requestOnItsWay()) return false;
    _pendingChange = std::move(change);
    hideCaption();
    if (slideOut) slideListsOut();
    return true;
}

void GuildListScreenBase::pressedBack(Caption*) {
    if (requestOnItsWay()) return;
    playSE("11002");
    leave(changeToPrevious);
}

void GuildListScreenBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void GuildListScreenBase::notifyCaptionEndComplete(Caption*) {
    if (!_pendingChange) return;
    const std::function<void()> change = std::move(_pendingChange);
    _pendingChange = nullptr;
    change();
}

void GuildListScreenBase::fitToHeader(engine::Node* area, engine::Node* header) {
    if (!area || !header) return;
    engine::Size size = area->getContentSize();
    size.height = header->getPositionY() - area->getPositionY();
    area->setContentSize(size);
}

void GuildListScreenBase::playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

std::string GuildListScreenBase::text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void GuildListScreenBase::changeTo(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

void GuildListScreenBase::changeToPrevious() {
    ApplicationManager::getInstance()->changePreviousScene();
}
