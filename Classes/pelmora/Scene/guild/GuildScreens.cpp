#include "Classes/pelmora/Scene/guild/GuildScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerGuildScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_GUILD_FACILITY_INVEST,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<FacilityInvestLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<FacilityInvestLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_GUILD_FACILITY_INVEST_RECORD,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<FacilityInvestRecordLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<FacilityInvestRecordLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
