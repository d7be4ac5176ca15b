/*
 * Tells PelmoraSceneFactory how to build the screens of the prince training, evolution, farewell
 * and tending flow, one scene type after another. Screens made from a layout name just their layer
 * and parameter class, while the evolution result brings its own builder. Nothing is built here;
 * the factory keeps the builders for a later scene change.
 */
#include "Classes/pelmora/Scene/prince/PrinceTrainingScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionAnimLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerPrinceTrainingScreens() {
    PelmoraSceneFactory::registerLayoutScreen<PrinceTrainingTopLayer, PrinceTrainingTopLayerParameter>(
        SCENE_PRINCE_TRAINING_TOP);
    PelmoraSceneFactory::registerLayoutScreen<PrinceTraningAnimLayer, PrinceTraningAnimLayerParameter>(
        SCENE_PRINCE_TRAINING_ANIM);
    // This layer makes its scene through its own createScene, so it needs a hand-written builder.
    // The factory passes the base class SceneParameter; the dynamic_cast turns none, or one of
    // another class, into null, and createScene then receives null.
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_EVOLUTION_SHOW,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter* parameter) {
            return PelmoraSceneFactory::opened(PrinceEvolutionShowLayer::createScene(
                dynamic_cast<PrinceEvolutionShowLayerParameter*>(parameter)));
        });
    PelmoraSceneFactory::registerLayoutScreen<PrinceEvolutionAnimLayer, PrinceEvolutionAnimLayerParameter>(
        SCENE_PRINCE_EVOLUTION_ANIM);
    PelmoraSceneFactory::registerLayoutScreen<PrinceGoodbyLayer, PrinceGoodbyLayerParameter>(
        SCENE_PRINCE_GOODBY);
    PelmoraSceneFactory::registerLayoutScreen<PrinceTendingShowLayer, PrinceTendingShowLayerParameter>(
        SCENE_PRINCE_TENDING_SHOW);
}
