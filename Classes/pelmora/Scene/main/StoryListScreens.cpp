/*
 * Registers one opener for the story list under three scene types, so the scene factory can build
 * the screen from the layout path in the matching row.
 */
#include "Classes/pelmora/Scene/main/StoryListScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerStoryListScreens() {
    auto storyList = [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
        // The loader is registered before the layout is read, because the reader needs it to turn
        // the class name in the layout into a NewStoryListLayer.
        LayoutClassLoaderLibrary::getInstance()->changeRegisterCustomClassLoader(
            "NewStoryListLayer", BaseNodeLoader<NewStoryListLayer>::loader());
        NewStoryListLayer* layer = NewStoryListLayer::createWithSpriteBuilderFile(row.layoutPath);
        if (layer) layer->setSceneParameter(dynamic_cast<NewStoryListLayerParameter*>(p));
        return PelmoraSceneFactory::opened(layer);
    };
    // The correlative and side story types open the same list.
    for (int type : {SCENE_NEW_STORY_LIST, INVALID_SCENE_NEW_CORRELATIVE_STORY, INVALID_SCENE_NEW_SIDE_STORY})
        PelmoraSceneFactory::registerScreen(type, storyList);
}
