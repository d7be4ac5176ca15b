/*
 * Ties five scene types to the layer class and the parameter type that serve them, by one template
 * call each to the scene factory. The parameter type named here has to be the one passed to
 * changeScene for the same scene, as the top page does for the nominated list and the reward list.
 */
#include "Classes/pelmora/Scene/event/AwardEventScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/event/AwardEventEndAnimLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedDetailLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerAwardEventScreens() {
    PelmoraSceneFactory::registerLayoutScreen<AwardEventTopLayer, AwardEventTopLayerParameter>(
        SCENE_AWARD_EVENT_TOP);
    PelmoraSceneFactory::registerLayoutScreen<AwardEventEndAnimLayer, AwardEventEndAnimLayerParameter>(
        SCENE_AWARD_EVENT_END_ANIM);
    // The top page's reward button opens this screen, passing an
    // AwardEventRewardListLayerParameter.
    PelmoraSceneFactory::registerLayoutScreen<AwardEventRewardListLayer, AwardEventRewardListLayerParameter>(
        SCENE_AWARD_EVENT_REWARD_LIST);
    PelmoraSceneFactory::registerLayoutScreen<AwardEventNominatedListLayer,
                                              AwardEventNominatedListLayerParameter>(
        SCENE_AWARD_EVENT_NOMINATED_LIST);
    PelmoraSceneFactory::registerLayoutScreen<AwardEventNominatedDetailLayer,
                                              AwardEventNominatedDetailLayerParameter>(
        SCENE_AWARD_EVENT_NOMINATED_DETAIL);
}
