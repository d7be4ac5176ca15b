#include "Classes/pelmora/Scene/main/StoryListScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerStoryListScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_NEW_STORY_LIST,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            NewStoryListLayer* layer = NewStoryListLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<NewStoryListLayerParameter*>(p));
            return static_cast<engine::Layer*>(layer);
        });
}
