/*
 * Ties five guild scene types to the layer that shows each and the parameter class that layer
 * takes, so that the scene factory can build the screen when a scene change names the type.
 */
#include "Classes/pelmora/Scene/guild/GuildScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/navigation/GuildInvitationSearchResultLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

// The parameter class has to match what senders pass with that scene type: it travels as a plain
// SceneParameter pointer, so the compiler cannot catch a mismatch. FacilityInvestLayer, for one,
// reads its facility id from a FacilityInvestLayerParameter.
void registerGuildScreens() {
    PelmoraSceneFactory::registerLayoutScreen<FacilityInvestLayer, FacilityInvestLayerParameter>(
        SCENE_GUILD_FACILITY_INVEST);
    PelmoraSceneFactory::registerLayoutScreen<FacilityInvestRecordLayer, FacilityInvestRecordLayerParameter>(
        SCENE_GUILD_FACILITY_INVEST_RECORD);
    PelmoraSceneFactory::registerLayoutScreen<GuildInvitationSearchResultLayer,
                                              GuildInvitationSearchResultLayerParameter>(
        SCENE_GUILD_INVITATION_SEARCH_RESULT);
    PelmoraSceneFactory::registerLayoutScreen<GuildEntrySearchTopLayer, GuildEntrySearchTopLayerParameter>(
        SCENE_GUILD_ENTRY_SEARCH_TOP);
    PelmoraSceneFactory::registerLayoutScreen<GuildEntrySearchResultLayer,
                                              GuildEntrySearchResultLayerParameter>(
        SCENE_GUILD_ENTRY_SEARCH_RESULT);
}
