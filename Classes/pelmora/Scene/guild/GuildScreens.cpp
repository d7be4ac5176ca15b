#include "Classes/pelmora/Scene/guild/GuildScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/navigation/GuildInvitationSearchResultLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {
// A screen read from its layout, handed its parameter before it enters.
template <class Layer, class Parameter> void registerGuildParameterScreen(int type) {
    PelmoraSceneFactory::registerScreen(
        type,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<Layer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<Parameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
} // namespace

void registerGuildScreens() {
    registerGuildParameterScreen<FacilityInvestLayer, FacilityInvestLayerParameter>(
        SCENE_GUILD_FACILITY_INVEST);
    registerGuildParameterScreen<FacilityInvestRecordLayer, FacilityInvestRecordLayerParameter>(
        SCENE_GUILD_FACILITY_INVEST_RECORD);
    registerGuildParameterScreen<GuildInvitationSearchResultLayer, GuildInvitationSearchResultLayerParameter>(
        SCENE_GUILD_INVITATION_SEARCH_RESULT);
    registerGuildParameterScreen<GuildEntrySearchTopLayer, GuildEntrySearchTopLayerParameter>(
        SCENE_GUILD_ENTRY_SEARCH_TOP);
    registerGuildParameterScreen<GuildEntrySearchResultLayer, GuildEntrySearchResultLayerParameter>(
        SCENE_GUILD_ENTRY_SEARCH_RESULT);
}
