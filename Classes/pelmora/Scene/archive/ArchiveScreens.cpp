#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerArchiveScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_ARCHIVE_PRINCE_SELECT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<ArchivePrinceSelectLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<ArchivePrinceSelectLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_MEMOPI_DETAIL,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<MemopiDetailLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<MemopiDetailLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_MEMOPI_SCENARIO_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<MemopiScenarioTopLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<MemopiScenarioTopLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
