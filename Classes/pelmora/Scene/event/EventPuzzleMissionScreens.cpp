/*
 * Gives the scene factory a layer class and a parameter class for the puzzle-mission top and
 * ranking scene types, and has the exchange screen add its own entry in the same call.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"
#include "Classes/pelmora/navigation/EventPuzzleMissionRankingLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerEventPuzzleMissionScreens() {
    PelmoraSceneFactory::registerLayoutScreen<EventPuzzleMissionTopLayer,
                                              EventPuzzleMissionTopLayerParameter>(SCENE_PUZZLE_MISSION_TOP);
    PelmoraSceneFactory::registerLayoutScreen<EventPuzzleMissionRankingLayer,
                                              EventPuzzleMissionRankingLayerParameter>(
        SCENE_PUZZLE_MISSION_RANKING);
    // The exchange screen's entry is made by a function of its own, so a change to it does not
    // belong here.
    registerEventPuzzleMissionExchangeScreen();
}
