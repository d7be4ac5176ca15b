#include "Classes/pelmora/Scene/event/AwardEventScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/event/AwardEventEndAnimLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedDetailLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {

template <class Layer, class Parameter> void registerScreen(int type) {
    PelmoraSceneFactory::registerScreen(
        type,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<Layer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<Parameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}

} // namespace

void registerAwardEventScreens() {
    registerScreen<AwardEventTopLayer, AwardEventTopLayerParameter>(SCENE_AWARD_EVENT_TOP);
    registerScreen<AwardEventEndAnimLayer, AwardEventEndAnimLayerParameter>(SCENE_AWARD_EVENT_END_ANIM);
    registerScreen<AwardEventRewardListLayer, AwardEventRewardListLayerParameter>(
        SCENE_AWARD_EVENT_REWARD_LIST);
    registerScreen<AwardEventNominatedListLayer, AwardEventNominatedListLayerParameter>(
        SCENE_AWARD_EVENT_NOMINATED_LIST);
    registerScreen<AwardEventNominatedDetailLayer, AwardEventNominatedDetailLayerParameter>(
        SCENE_AWARD_EVENT_NOMINATED_DETAIL);
}
