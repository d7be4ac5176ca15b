#include "Classes/pelmora/Scene/webAnim/WebAnimScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerWebAnimScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_WEB_MOVIE,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<WebMovieLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<WebMovieLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
