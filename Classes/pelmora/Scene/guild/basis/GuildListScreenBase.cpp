/*
 * Gives the list screens' template its access to the request queue and the scene manager.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"

#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace guildlist {

bool requestOnItsWay() {
    HttpRequestCommon* http = HttpRequestCommon::getInstance();
    // Waiting requests count as well: 0 in flight and 1 queued still gives true.
    return http->getInFlightCount() > 0 || http->queueSize() > 0;
}

void changeTo(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

void changeToPrevious() {
    ApplicationManager::getInstance()->changePreviousScene();
}

} // namespace guildlist
