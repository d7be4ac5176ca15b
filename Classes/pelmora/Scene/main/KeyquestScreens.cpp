#include "Classes/pelmora/Scene/main/KeyquestScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace {

// The screen's layout: its root gets the parameter when it is the screen class; a root of
// another layer class opens as it is, without the parameter (logged); none opens nothing.
template <class Screen, class Parameter>
engine::Layer* readScreen(const char* path, SceneParameter* parameter) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile(path, nullptr, engine::Director::getInstance()->getWinSize());
    reader->release();
    if (auto* screen = dynamic_cast<Screen*>(root)) {
        screen->setSceneParameter(dynamic_cast<Parameter*>(parameter));
        return screen;
    }
    if (root) engine::log(engine::LogLevel::Error, "%s has no screen layer at its root", path);
    return PelmoraSceneFactory::asLayer(root);
}

} // namespace

void registerKeyquestScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_KEYQUEST_AREA,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            return readScreen<KeyquestAreaLayer, KeyquestAreaLayerParameter>(row.layoutPath, parameter);
        });
    PelmoraSceneFactory::registerScreen(SCENE_KEYQUEST_QUEST_LIST, [](PelmoraSceneManager&,
                                                                      const PelmoraSceneFactory::Row& row,
                                                                      SceneParameter* parameter) {
        KeyquestQuestListLayer* layer = KeyquestQuestListLayer::createWithSpriteBuilderFile(row.layoutPath);
        if (layer) layer->setSceneParameter(dynamic_cast<QuestListLayerParameter*>(parameter));
        return static_cast<engine::Layer*>(layer);
    });
    PelmoraSceneFactory::registerScreen(
        SCENE_QUEST_WORLDMAP,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            return readScreen<WorldMapLayer, WorldMapLayerParameter>(row.layoutPath, parameter);
        },
        // A switch between the worlds shows the map without a fade.
        [](SceneParameter* parameter) {
            auto* map = dynamic_cast<WorldMapLayerParameter*>(parameter);
            return map && map->isFromWorldSwitch;
        });
    for (int type : {SCENE_QUEST_WORLD2MAP, SCENE_QUEST_WORLD3MAP})
        PelmoraSceneFactory::registerScreen(
            type,
            [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
                return readScreen<World2MapLayer, World2MapLayerParameter>(row.layoutPath, parameter);
            },
            [](SceneParameter* parameter) {
                auto* map = dynamic_cast<World2MapLayerParameter*>(parameter);
                return map && map->_fromWorldSwitch;
            });
}
