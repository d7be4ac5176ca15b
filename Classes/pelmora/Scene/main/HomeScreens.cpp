#include "Classes/pelmora/Scene/main/HomeScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/scene/Director.h"

void registerHomeScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_TOP_PAGE,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            MyPageLayer* layer = MyPageLayer::createWithSpriteBuilderFile(
                row.layoutPath, nullptr, engine::Director::getInstance()->getWinSize(), nullptr);
            if (layer && parameter) layer->setSceneParameter(dynamic_cast<MyPageLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
}
