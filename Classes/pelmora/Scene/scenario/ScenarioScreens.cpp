/*
 * Tells the scene factory how to build four scene types: the second top through the factory's own
 * layout registration, the other three through a builder each. Those builders take the layout path
 * from the factory row, create the layer at the window size and pass the result, null included, to
 * opened.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerScenarioScreens() {
    PelmoraSceneFactory::registerLayoutScreen<ScenarioSecondLayer, ScenarioSecondLayerParameter>(
        SCENE_SCENARIO_SECOND_TOP);
    PelmoraSceneFactory::registerScreen(
        SCENE_SCENARIO_PLAY_TOP,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            // A missing parameter, or one of another type, becomes null here, and the layer is
            // still created.
            auto* play = dynamic_cast<ScenarioLayerParameter*>(parameter);
            ScenarioLayer* layer = ScenarioLayer::createWithSpriteBuilderFile(
                row.layoutPath, nullptr, PelmoraSceneFactory::windowSize(), play);
            if (layer) layer->setSceneParameter(play);
            return PelmoraSceneFactory::opened(layer);
        });
    // The chapter title: the layout of the story's design version.
    PelmoraSceneFactory::registerScreen(
        SCENE_SCENARIO,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            // The parameter is used twice: creation reads its storyId to choose the layout, and
            // the setter below keeps it for the running layer.
            auto* top = dynamic_cast<ScenarioTopLayerParameter*>(parameter);
            ScenarioTopLayer* layer = ScenarioTopLayer::createWithSpriteBuilderFile(
                row.layoutPath, nullptr, PelmoraSceneFactory::windowSize(), top);
            if (layer) layer->setSceneParameter(top);
            return PelmoraSceneFactory::opened(layer);
        });
    // The community command's screen: the chapter title's layout, with no story named.
    PelmoraSceneFactory::registerScreen(
        SCENE_COMMUNITY, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter*) {
            // With a null parameter the row's layout stays in use, since a positive storyId is
            // what would replace it.
            return PelmoraSceneFactory::opened(ScenarioTopLayer::createWithSpriteBuilderFile(
                row.layoutPath, nullptr, PelmoraSceneFactory::windowSize(), nullptr));
        });
}
