#include "Classes/pelmora/Scene/event/EventPuzzleMissionScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"
#include "Classes/pelmora/navigation/EventPuzzleMissionRankingLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerEventPuzzleMissionScreens() {
    PelmoraSceneFactory::registerScreen(SCENE_PUZZLE_MISSION_TOP, [](PelmoraSceneManager& manager,
                                                                     const PelmoraSceneFactory::Row& row,
                                                                     SceneParameter* parameter) {
        auto* layer = dynamic_cast<EventPuzzleMissionTopLayer*>(manager.readSpriteBuilder(row.layoutPath));
        if (layer) layer->setSceneParameter(dynamic_cast<EventPuzzleMissionTopLayerParameter*>(parameter));
        return static_cast<engine::Layer*>(layer);
    });
    PelmoraSceneFactory::registerScreen(
        SCENE_PUZZLE_MISSION_RANKING,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer =
                dynamic_cast<EventPuzzleMissionRankingLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer)
                layer->setSceneParameter(dynamic_cast<EventPuzzleMissionRankingLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    registerEventPuzzleMissionExchangeScreen();
}
