/*
 * Registers two screen builders with the scene factory, one per scene type. Each builder creates
 * its layer from the row's layout path, passes on the scene parameter cast to that layer's own
 * parameter type, and returns the layer through opened(). The map screen also registers a second
 * callback, which tells from the parameter whether the country map opened it.
 */
#include "Classes/pelmora/Scene/quest/QuestMapScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerQuestMapScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_QUEST_MAP_DETAIL,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            QuestMapLayer* layer = QuestMapLayer::createWithSpriteBuilderFile(row.layoutPath);
            // A missing parameter, or one of another type, arrives at the layer as null.
            if (layer) layer->setSceneParameter(dynamic_cast<QuestMapLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        },
        [](SceneParameter* p) {
            auto* parameter = dynamic_cast<QuestMapLayerParameter*>(p);
            return parameter && parameter->_fromCountryMap;
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_QUEST_LIST, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            // The class loader is registered before the layout is read.
            LayoutClassLoaderLibrary::getInstance()->changeRegisterCustomClassLoader(
                "QuestListLayer", BaseNodeLoader<QuestListLayer>::loader());
            QuestListLayer* layer = QuestListLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<QuestListLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
}
