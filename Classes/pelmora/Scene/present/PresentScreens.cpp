/*
 * Ties the two present scene types to their layers in the scene factory; both take a
 * PresentSceneParameter, so either scene can be handed the same kind of parameter.
 */
#include "Classes/pelmora/Scene/present/PresentScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerPresentScreens() {
    PelmoraSceneFactory::registerLayoutScreen<PresentTopLayer, PresentSceneParameter>(SCENE_PRESENT_TOP);
    PelmoraSceneFactory::registerLayoutScreen<PresentHistoryLayer, PresentSceneParameter>(
        SCENE_PRESENT_HISTORY);
}
