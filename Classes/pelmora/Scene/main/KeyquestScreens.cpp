/*
 * Tells the scene factory how to build the key quest area, the key quest's quest list and the
 * world maps. Three of the registrations rely on a generic layout builder that pairs a layer with
 * its parameter type, while the quest list has its own builder. The world maps also pass a test on
 * their scene parameter, which the factory can ask when it opens them.
 */
#include "Classes/pelmora/Scene/main/KeyquestScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerKeyquestScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_KEYQUEST_AREA,
        PelmoraSceneFactory::layoutScreen<KeyquestAreaLayer, KeyquestAreaLayerParameter>());
    PelmoraSceneFactory::registerScreen(SCENE_KEYQUEST_QUEST_LIST, [](PelmoraSceneManager&,
                                                                      const PelmoraSceneFactory::Row& row,
                                                                      SceneParameter* parameter) {
        KeyquestQuestListLayer* layer = KeyquestQuestListLayer::createWithSpriteBuilderFile(row.layoutPath);
        // The cast gives null for a parameter of another type, so the layer then gets null instead
        // of a wrongly typed object.
        if (layer) layer->setSceneParameter(dynamic_cast<QuestListLayerParameter*>(parameter));
        return PelmoraSceneFactory::opened(layer);
    });
    PelmoraSceneFactory::registerScreen(
        SCENE_QUEST_WORLDMAP, PelmoraSceneFactory::layoutScreen<WorldMapLayer, WorldMapLayerParameter>(),
        // A switch between the worlds shows the map without a fade.
        [](SceneParameter* parameter) {
            auto* map = dynamic_cast<WorldMapLayerParameter*>(parameter);
            return map && map->isFromWorldSwitch;
        });
    // Both scene types share one layer class and one parameter class.
    for (int type : {SCENE_QUEST_WORLD2MAP, SCENE_QUEST_WORLD3MAP})
        PelmoraSceneFactory::registerScreen(
            type, PelmoraSceneFactory::layoutScreen<World2MapLayer, World2MapLayerParameter>(),
            [](SceneParameter* parameter) {
                auto* map = dynamic_cast<World2MapLayerParameter*>(parameter);
                return map && map->_fromWorldSwitch;
            });
}
