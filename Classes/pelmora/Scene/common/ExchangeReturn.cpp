/*
 * Returns to an exchange screen through its entry in the scene history. The scene type selects the
 * concrete parameter class, which the cast and the copy both need.
 */
#include "Classes/pelmora/Scene/common/ExchangeReturn.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace {

template <class Parameter> void backWithKeptParameter(int sceneType) {
    ApplicationManager* app = ApplicationManager::getInstance();
    // Null when the entry has no parameter or one of another class; the screen then reopens
    // without one.
    Parameter* kept = dynamic_cast<Parameter*>(app->getSceneInfoStackById(sceneType).parameter);
    Parameter* copy = nullptr;
    if (kept) {
        // The flags are changed on a copy, so the object kept in the history stays as it was.
        copy = new Parameter(*kept);
        copy->flag = false;
        copy->resetTab = false;
    }
    app->backToParentSceneExec(SceneBuildInfo(sceneType, copy));
}

} // namespace

namespace exchangereturn {

void backToExchange(int sceneType) {
    switch (sceneType) {
    case SCENE_JEWEL_EXCHANGE:
        backWithKeptParameter<JewelExchangeLayerParameter>(sceneType);
        return;
    case SCENE_PUZZLE_MISSION_EXCHANGE:
        backWithKeptParameter<EventPuzzleMissionExchangeLayerParameter>(sceneType);
        return;
    default:
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(sceneType, nullptr));
        return;
    }
}

} // namespace exchangereturn
