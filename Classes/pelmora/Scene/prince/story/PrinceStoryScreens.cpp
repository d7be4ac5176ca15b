/*
 * Registers with the scene factory how each prince story screen is opened, keyed by scene type.
 * Screens that need no special steps use registerLayoutScreen, with a parameter type where they
 * take one; the others give a function that builds the layer, hands it its parameter and returns
 * it through opened. Registration only stores these recipes: no layer is built until its scene is
 * asked for.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryDetailLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerPrinceStoryScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_PRINCE_STORY,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = PelmoraSceneFactory::screenAt<PrincePrinceStoryLayer>(
                manager.readSpriteBuilder(row.layoutPath), row);
            // The cast gives null for a missing parameter or one of another type, and setParameter
            // is still called then, so the layer must cope with null.
            if (layer) layer->setParameter(dynamic_cast<PrincePrinceStoryLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_PRINCE_STORY_DETAIL,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            // This layer builds itself from its own file, so the manager, the row and the
            // parameter are not used.
            return PelmoraSceneFactory::opened(PrinceStoryDetailLayer::createFromFile());
        });
    PelmoraSceneFactory::registerLayoutScreen<PrincePrinceStoryListLayer>(SCENE_PRINCE_PRINCE_STORY_LIST);
    // The event and situation story lists keep their search in the history's parameter; each
    // takes only its own screen and its own parameter.
    PelmoraSceneFactory::registerLayoutScreen<PrinceEventStoryLayer, PrinceEventStoryLayerParameter>(
        SCENE_PRINCE_EVENT_STORY);
    PelmoraSceneFactory::registerLayoutScreen<PrinceSituationStoryLayer, PrinceSituationStoryLayerParameter>(
        SCENE_PRINCE_SITUATION_STORY);
    // An event's story groups; the reader comes back without a parameter.
    PelmoraSceneFactory::registerLayoutScreen<PrinceEventStoryDetailLayer,
                                              PrinceEventStoryDetailLayerParameter>(
        SCENE_PRINCE_EVENT_STORY_DETAIL);
    // The main and side story chapter lists: one screen told which of the two it is.
    for (int type : {static_cast<int>(SCENE_PRINCE_MAIN_DETAIL), static_cast<int>(SCENE_PRINCE_SIDE_DETAIL)})
        PelmoraSceneFactory::registerScreen(
            type,
            [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
                // The function captures nothing, so the loop's type is not available in here;
                // which of the two lists is wanted has to come from the row.
                auto* layer = PelmoraSceneFactory::screenAt<PrinceMainDetailLayer>(
                    manager.readSpriteBuilder(row.layoutPath), row);
                if (layer) {
                    // Main and side chapters share the class, and this value is what tells them
                    // apart.
                    layer->setSceneType(row.type);
                    layer->setSceneParameter(dynamic_cast<PrinceMainDetailLayerParameter*>(parameter));
                }
                // Also reached with a null layer when the layout did not yield this screen; only
                // the two setters are skipped.
                return PelmoraSceneFactory::opened(layer);
            });
}
