/*
 * Registers the builders that turn the mission scene types into layers. Two screens need nothing
 * but their layer and parameter types, while the celebration screen brings a builder of its own.
 * That builder registers its loaders, reads the layout, hands over the parameter and returns the
 * opened layer, in this order.
 */
#include "Classes/pelmora/Scene/mission/MissionScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/mission/CelebrationMissionLayer.h"
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"
#include "Classes/pelmora/navigation/CelebrationMissionLayerParameter.h"
#include "Classes/pelmora/navigation/MissionPanelRewardDetailLayerParameter.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerMissionScreens() {
    PelmoraSceneFactory::registerLayoutScreen<MissionTopLayer, MissionTopLayerParameter>(SCENE_MISSION_TOP);
    PelmoraSceneFactory::registerLayoutScreen<MissionPanelRewardDetailLayer,
                                              MissionPanelRewardDetailLayerParameter>(
        SCENE_MISSION_REWARD_DETAIL);
    PelmoraSceneFactory::registerScreen(
        SCENE_CELEBRATION_LAYER,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            // The loaders come first, so that readSpriteBuilder already knows the layer's classes
            // when it reads the layout.
            CelebrationMissionLayer::registerLoaders();
            auto* layer = PelmoraSceneFactory::screenAt<CelebrationMissionLayer>(
                manager.readSpriteBuilder(row.layoutPath), row);
            // The cast gives null both for a missing parameter and for one of another type, so
            // setSceneParameter can be called with null here.
            if (layer) layer->setSceneParameter(dynamic_cast<CelebrationMissionLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
}
