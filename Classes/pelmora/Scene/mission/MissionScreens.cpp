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
    PelmoraSceneFactory::registerScreen(
        SCENE_MISSION_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<MissionTopLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<MissionTopLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(SCENE_MISSION_REWARD_DETAIL, [](PelmoraSceneManager& manager,
                                                                        const PelmoraSceneFactory::Row& row,
                                                                        SceneParameter* parameter) {
        auto* layer = dynamic_cast<MissionPanelRewardDetailLayer*>(manager.readSpriteBuilder(row.layoutPath));
        if (layer) layer->setSceneParameter(dynamic_cast<MissionPanelRewardDetailLayerParameter*>(parameter));
        return static_cast<engine::Layer*>(layer);
    });
    PelmoraSceneFactory::registerScreen(
        SCENE_CELEBRATION_LAYER,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            CelebrationMissionLayer::registerLoaders();
            auto* layer = dynamic_cast<CelebrationMissionLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<CelebrationMissionLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
