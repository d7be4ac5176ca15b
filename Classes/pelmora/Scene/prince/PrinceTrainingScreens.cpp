#include "Classes/pelmora/Scene/prince/PrinceTrainingScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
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
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_TRAINING_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceTrainingTopLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceTrainingTopLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_TRAINING_ANIM,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceTraningAnimLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceTraningAnimLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_EVOLUTION_SHOW,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter* parameter) {
            return static_cast<engine::Layer*>(PrinceEvolutionShowLayer::createScene(
                dynamic_cast<PrinceEvolutionShowLayerParameter*>(parameter)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_EVOLUTION_ANIM,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceEvolutionAnimLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceEvolutionAnimLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_GOODBY,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceGoodbyLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceGoodbyLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_TENDING_SHOW,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceTendingShowLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceTendingShowLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
