#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

void GuildListScreenBase::enterScreen(PelmoraSceneType type, bool menuSlidesListsOut) {
    const SceneCallback onMenu = [this, menuSlidesListsOut](PelmoraSceneType chosen) {
        return leave([chosen] { changeTo(chosen); }, menuSlidesListsOut);
    };
    enterGuildScreen(type, onMenu);
}

bool GuildListScreenBase::requestOnItsWay() const {
    HttpRequestCommon* http = HttpRequestCommon::getInstance();
    return http->getInFlightCount() > 0 || http->queueSize() > 0;
}

bool GuildListScreenBase::closeOpenPopupByBack(std::string& closed) {
    if (!currentPopup || !currentPopup->isOpen()) {
        pressedBack(nullptr);
        return false;
    }
    closed = currentPopup->getName();
    hidePopup(true);
    return true;
}

bool GuildListScreenBase::leave(std::function<void()> change, bool slideOut) {
    if (waitsForRequests() && requestOnItsWay()) return false;
    leaveAnyway(std::move(change), slideOut);
    return true;
}

void GuildListScreenBase::leaveAnyway(std::function<void()> change, bool slideOut) {
    leaveByCaption(std::move(change));
    if (slideOut) slideListsOut();
}

void GuildListScreenBase::pressedBack(Caption*) {
    if (waitsForRequests() && requestOnItsWay()) return;
    playSE("11002");
    leave(changeToPrevious);
}

void GuildListScreenBase::changeTo(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

void GuildListScreenBase::changeToPrevious() {
    ApplicationManager::getInstance()->changePreviousScene();
}

void GuildListScreenBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    slideListsIn();
}

void GuildListScreenBase::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    fitToHeader(_listArea.get(), _headerArea.get());
}

bool GuildListScreenBase::bindAreas(const std::string& n, engine::Node* node, const char* name, int line) {
    if (n == "_headerArea") return bindNode(_headerArea, node, name, line);
    if (n == _listAreaName) return bindNode(_listArea, node, name, line);
    return false;
}
