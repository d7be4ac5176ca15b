#include "Classes/pelmora/Scene/event/EventScreens.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/event/EventAnimStoryRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventTopLayer.h"
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/navigation/EventAnimStoryRewardLayerParameter.h"
#include "Classes/pelmora/navigation/EventCoinRewardLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {

// A ranking event's top is its own screen (EventTopLayer, which takes this scene type as its
// own) and no row's layout names it: read by the row alone, a ranking event could never
// reach its own top. Every other event opens the common top of the row.
const char* eventTopLayout(const PelmoraSceneFactory::Row& row) {
    const MPlanEvent event = MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
    return event.planEventType == 1 ? EventTopLayer::kLayout : row.layoutPath;
}

} // namespace

void registerEventScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_EVENT_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter*) {
            return dynamic_cast<engine::Layer*>(manager.readSpriteBuilder(eventTopLayout(row)));
        });
    PelmoraSceneFactory::registerLayoutScreen<EventCoinRewardLayer, EventCoinRewardLayerParameter>(
        SCENE_EVENT_COIN_REWARD);
    PelmoraSceneFactory::registerLayoutScreen<SpecialEffectLayer, SpecialEffectLayerParameter>(
        SCENE_SPECIAL_EFFECT);
    PelmoraSceneFactory::registerLayoutScreen<EventAnimStoryRewardLayer, EventAnimStoryRewardLayerParameter>(
        SCENE_EVENT_ANIM_STORY_REWARD);
}
