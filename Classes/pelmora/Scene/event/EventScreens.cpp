#include "Classes/pelmora/Scene/event/EventScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"
#include "Classes/pelmora/navigation/EventCoinRewardLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerEventScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_EVENT_COIN_REWARD,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<EventCoinRewardLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<EventCoinRewardLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_SPECIAL_EFFECT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<SpecialEffectLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<SpecialEffectLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
