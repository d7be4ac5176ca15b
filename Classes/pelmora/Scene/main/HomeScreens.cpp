/*
 * Registers a builder for the home scene: it creates the layer from the row's layout at window
 * size, hands it the scene parameter if there is one, and returns it through the factory.
 */
#include "Classes/pelmora/Scene/main/HomeScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerHomeScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_TOP_PAGE,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            MyPageLayer* layer = MyPageLayer::createWithSpriteBuilderFile(
                row.layoutPath, nullptr, PelmoraSceneFactory::windowSize(), nullptr);
            // The cast yields null for a parameter of another type.
            if (layer && parameter) layer->setSceneParameter(dynamic_cast<MyPageLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
}
